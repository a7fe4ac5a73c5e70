trivanta_test(test_fleet GUI USES customers SOURCES fleet/Avvio.cpp
              fleet/test_scheda.cpp fleet/test_disponibili.cpp fleet/test_export.cpp fleet/Automezzi.h)
