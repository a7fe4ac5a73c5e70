trivanta_test(test_export_clienti GUI customers/test_export.cpp)
trivanta_test(test_scheda_cliente GUI customers/test_scheda.cpp)
trivanta_test(test_clienti GUI customers/test_clienti.cpp customers/test_trova.cpp customers/Archivio.h)
