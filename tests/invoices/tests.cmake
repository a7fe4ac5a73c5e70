trivanta_test(test_invoices GUI SOURCES invoices/Avvio.cpp
              invoices/test_fatture.cpp invoices/test_totali.cpp
              invoices/test_fatture_editori.cpp
              invoices/test_controllo.cpp invoices/test_fattura_xml.cpp
              invoices/test_tabelle.cpp invoices/test_elenchi_fatture.cpp
              invoices/test_importa_magazzino.cpp
              invoices/test_importa_documenti.cpp invoices/test_stampa_fattura.cpp
              invoices/test_esporta_fatture.cpp invoices/test_numero_fattura.cpp)
# The shared FatturaPA schema check, beside the checkout (or beside its
# worktree folder); empty when it is not there, and the tests that use it skip.
find_path(TRIVANTA_FATTURAPA_DIR validate.sh
          PATHS ${CMAKE_SOURCE_DIR}/../shared/fatturapa ${CMAKE_SOURCE_DIR}/../../shared/fatturapa NO_DEFAULT_PATH)
if(NOT TRIVANTA_FATTURAPA_DIR)
  set(TRIVANTA_FATTURAPA_DIR "")
endif()
target_compile_definitions(test_invoices PRIVATE TRIVANTA_FATTURAPA_DIR="${TRIVANTA_FATTURAPA_DIR}")
