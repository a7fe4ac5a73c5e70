trivanta_test(test_common common/test_testo.cpp common/test_archive.cpp common/test_ini.cpp common/test_griglia.cpp)
trivanta_test(test_aspetto GUI common/test_aspetto.cpp)
