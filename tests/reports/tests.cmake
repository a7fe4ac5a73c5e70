trivanta_test(test_reports GUI USES invoices SOURCES reports/Avvio.cpp
              reports/test_riepilogo.cpp)
