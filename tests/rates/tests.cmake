trivanta_test(test_rates GUI rates/test_tariffario.cpp)
