trivanta_test(test_fleet GUI fleet/test_flotta.cpp fleet/test_trova.cpp fleet/test_export.cpp fleet/test_scheda.cpp
              fleet/Automezzi.h)
