trivanta_test(test_warehouse GUI USES shell SOURCES
              warehouse/test_magazzino.cpp warehouse/test_giacenza.cpp warehouse/test_scheda.cpp
               warehouse/test_elenchi_magazzino.cpp warehouse/ImportaConGiacenza.h)
