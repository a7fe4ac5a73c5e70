trivanta_test(test_customers GUI USES bookings contracts documents fleet invoices shell SOURCES
              customers/test_clienti.cpp customers/test_trova.cpp customers/test_export.cpp
              customers/test_scheda.cpp customers/Archivio.h)
