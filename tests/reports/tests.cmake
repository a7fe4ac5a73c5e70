trivanta_test(test_reports GUI USES invoices shell SOURCES
              reports/test_riepilogo.cpp reports/test_statistiche.cpp)
