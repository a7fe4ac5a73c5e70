trivanta_test(test_fleet GUI fleet/test_flotta.cpp)
