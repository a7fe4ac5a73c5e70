trivanta_test(test_documents GUI USES warehouse shell SOURCES
              documents/test_calcolo.cpp documents/test_preventivi.cpp documents/test_campi.cpp documents/test_ddt.cpp
               documents/test_importa_magazzino.cpp documents/test_elenchi_documenti.cpp
               documents/test_stampa_documento.cpp)
