trivanta_test(test_contratti GUI contracts/test_contratti.cpp)
