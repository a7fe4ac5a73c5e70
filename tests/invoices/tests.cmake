trivanta_test(test_invoices GUI invoices/test_aliquote.cpp invoices/test_fatture.cpp invoices/test_totali.cpp
              invoices/test_fatture_scheda.cpp invoices/test_fatture_editori.cpp
              invoices/test_importa_magazzino.cpp)
