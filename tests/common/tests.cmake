trivanta_test(test_common GUI
              SOURCES
              common/test_testo.cpp common/test_archive.cpp common/test_ini.cpp
              common/test_registro_form.cpp common/test_griglia.cpp common/test_aspetto.cpp
              common/test_rtf.cpp common/test_tasti.cpp common/test_include_check.cpp common/test_module_check.cpp
              common/test_link_check.cpp
              common/test_stampa.cpp
              common/test_elenco.cpp common/test_ordine_righe.cpp
              common/test_testo_veloce.cpp common/test_dialogo_elenco.cpp
              common/test_calendario_tasti.cpp common/test_lettura_office.cpp)
target_compile_definitions(test_common PRIVATE INCLUDE_CHECK="${CMAKE_SOURCE_DIR}/scripts/include_check.sh"
                           MODULE_CHECK="${CMAKE_SOURCE_DIR}/scripts/module_check.sh"
                           LINK_CHECK="${CMAKE_SOURCE_DIR}/scripts/controllo_link.cmake"
                           CMAKE_COMMAND="${CMAKE_COMMAND}")
