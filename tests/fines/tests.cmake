trivanta_test(test_fines GUI fines/test_multe.cpp fines/test_elenchi_multe.cpp fines/test_importa_contratti.cpp
              fines/ArchivioMulte.h)
