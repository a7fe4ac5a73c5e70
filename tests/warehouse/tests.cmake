trivanta_test(test_magazzino GUI warehouse/test_magazzino.cpp)
trivanta_test(test_giacenza GUI warehouse/test_giacenza.cpp)
trivanta_test(test_scheda_articolo GUI warehouse/test_scheda.cpp)
