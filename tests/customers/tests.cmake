trivanta_test(test_customers GUI SOURCES customers/Avvio.cpp
              customers/test_export.cpp customers/test_scheda.cpp customers/Archivio.h)
