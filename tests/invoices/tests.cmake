trivanta_test(test_invoices GUI invoices/test_aliquote.cpp)
