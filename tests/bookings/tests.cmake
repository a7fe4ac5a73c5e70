trivanta_test(test_bookings GUI bookings/test_prenotazioni.cpp)
