trivanta_test(test_contracts GUI contracts/test_contratti.cpp)
