# With the tests of module forms that go through the shell: its main menu,
# its hooks, or forms of modules that do not use one another.
trivanta_test(test_shell GUI shell/test_crypt.cpp shell/test_login.cpp shell/test_menu.cpp shell/test_dialogs.cpp
              shell/test_schermo.cpp shell/test_ripristino.cpp shell/test_esc_invio.cpp shell/test_stampe.cpp
              shell/test_registri.cpp shell/test_guida_esporta.cpp shell/test_ganci.cpp common/test_risorse.cpp
              invoices/test_aliquote.cpp invoices/test_fatture_scheda.cpp invoices/test_comandi_fattura.cpp
              rates/test_tariffario.cpp fleet/test_flotta.cpp fleet/test_trova.cpp customers/test_clienti.cpp
              customers/test_trova.cpp planner/test_planning.cpp fines/test_multe.cpp warehouse/test_magazzino.cpp
              contracts/test_contratti.cpp documents/test_ddt.cpp documents/test_preventivi.cpp
              reports/test_statistiche.cpp documents/test_elenchi_documenti.cpp)
