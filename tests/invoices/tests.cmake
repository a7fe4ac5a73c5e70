trivanta_test(test_invoices GUI invoices/test_aliquote.cpp)
trivanta_test(test_fatture GUI invoices/test_fatture.cpp)
