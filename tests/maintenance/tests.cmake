trivanta_test(test_maintenance GUI USES shell SOURCES
              maintenance/test_scadenzario.cpp maintenance/test_riepiloghi_scadenze.cpp
              maintenance/test_elenchi_scadenze.cpp maintenance/ArchivioScadenze.h)
