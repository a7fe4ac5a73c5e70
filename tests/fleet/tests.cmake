trivanta_test(test_fleet GUI USES bookings contracts invoices maintenance shell SOURCES
              fleet/test_flotta.cpp fleet/test_trova.cpp fleet/test_export.cpp fleet/test_scheda.cpp
              fleet/Automezzi.h)
