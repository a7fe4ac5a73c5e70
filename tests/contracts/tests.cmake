trivanta_test(test_contracts GUI USES rates shell SOURCES
              contracts/test_contratti.cpp contracts/test_elenchi_contratti.cpp
              contracts/test_contratto_rtf.cpp contracts/test_stampa_contratto.cpp contracts/ApriContratto.h)
