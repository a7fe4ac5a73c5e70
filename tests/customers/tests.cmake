trivanta_test(test_customers GUI SOURCES customers/Avvio.cpp
              customers/test_export.cpp customers/test_scheda.cpp customers/test_ricontatta.cpp customers/Archivio.h)
