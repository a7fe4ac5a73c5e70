trivanta_test(test_rates GUI SOURCES rates/Avvio.cpp
              rates/test_export_tariffario.cpp rates/test_scheda_tariffa.cpp rates/test_listino.cpp rates/Tariffe.h)
