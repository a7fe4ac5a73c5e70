# With the tests of module forms that other modules open through the shell's hooks.
trivanta_test(test_shell GUI shell/test_crypt.cpp shell/test_login.cpp shell/test_menu.cpp shell/test_dialogs.cpp
              shell/test_schermo.cpp shell/test_ripristino.cpp shell/test_esc_invio.cpp shell/test_stampe.cpp
              invoices/test_aliquote.cpp invoices/test_fatture_scheda.cpp invoices/test_comandi_fattura.cpp)
