trivanta_test(test_maintenance GUI USES fleet SOURCES maintenance/Avvio.cpp
              maintenance/test_scadenzario.cpp maintenance/test_riepiloghi_scadenze.cpp
              maintenance/test_elenchi_scadenze.cpp maintenance/ArchivioScadenze.h)
