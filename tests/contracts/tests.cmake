trivanta_test(test_contracts GUI contracts/test_contratti.cpp contracts/test_elenchi_contratti.cpp
              contracts/test_contratto_rtf.cpp contracts/test_stampa_contratto.cpp contracts/ApriContratto.h)
