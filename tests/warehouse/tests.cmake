trivanta_test(test_warehouse GUI SOURCES warehouse/Avvio.cpp
              warehouse/test_giacenza.cpp warehouse/test_scheda.cpp
               warehouse/test_elenchi_magazzino.cpp warehouse/ImportaConGiacenza.h)
