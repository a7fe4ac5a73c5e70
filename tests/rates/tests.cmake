trivanta_test(test_rates GUI rates/test_tariffario.cpp rates/test_trova_tariffa.cpp rates/test_export_tariffario.cpp
              rates/test_scheda_tariffa.cpp rates/Tariffe.h)
