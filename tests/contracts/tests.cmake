trivanta_test(test_contracts GUI contracts/test_contratti.cpp contracts/test_elenchi_contratti.cpp
              contracts/test_contratto_rtf.cpp contracts/ApriContratto.h)
