trivanta_test(test_fines GUI USES contracts SOURCES fines/Avvio.cpp
              fines/test_elenchi_multe.cpp fines/test_importa_contratti.cpp
              fines/test_ricorso.cpp fines/ArchivioMulte.h)
