# With the rate picker's tests, which write into the contract forms.
trivanta_test(test_contracts GUI USES bookings customers fleet rates SOURCES contracts/Avvio.cpp
              contracts/test_elenchi_contratti.cpp contracts/test_numero_contratto.cpp
              contracts/test_contratto_rtf.cpp contracts/test_stampa_contratto.cpp contracts/ApriContratto.h
              rates/test_trova_tariffa.cpp)
