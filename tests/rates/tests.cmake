trivanta_test(test_rates GUI rates/test_tariffario.cpp)
trivanta_test(test_trova_tariffa GUI rates/test_trova_tariffa.cpp rates/Tariffe.h)
trivanta_test(test_export_tariffario GUI rates/test_export_tariffario.cpp rates/Tariffe.h)
trivanta_test(test_scheda_tariffa GUI rates/test_scheda_tariffa.cpp rates/Tariffe.h)
