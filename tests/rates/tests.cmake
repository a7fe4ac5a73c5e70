trivanta_test(test_rates GUI USES contracts shell SOURCES
              rates/test_tariffario.cpp rates/test_trova_tariffa.cpp rates/test_export_tariffario.cpp
              rates/test_scheda_tariffa.cpp rates/Tariffe.h)
