trivanta_test(test_reports GUI reports/test_riepilogo.cpp reports/test_statistiche.cpp)
