trivanta_test(test_fleet GUI fleet/test_flotta.cpp)
trivanta_test(test_trova_flotta GUI fleet/test_trova.cpp fleet/Automezzi.h)
trivanta_test(test_export_flotta GUI fleet/test_export.cpp fleet/Automezzi.h)
trivanta_test(test_scheda_automezzo GUI fleet/test_scheda.cpp)
