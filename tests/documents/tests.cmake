trivanta_test(test_documents GUI USES customers warehouse SOURCES documents/Avvio.cpp
              documents/test_calcolo.cpp documents/test_campi.cpp documents/test_numero_documento.cpp
               documents/test_importa_magazzino.cpp
               documents/test_stampa_documento.cpp)
