trivanta_test(test_bookings GUI bookings/test_prenotazioni.cpp)
trivanta_test(test_riepiloghi_prenotazioni GUI bookings/test_riepiloghi.cpp bookings/ArchivioPrenotazioni.h)
trivanta_test(test_trova_prenotazioni GUI bookings/test_trova_prenotazioni.cpp bookings/ArchivioPrenotazioni.h)
trivanta_test(test_exp_prenotazioni GUI bookings/test_exp_prenotazioni.cpp bookings/ArchivioPrenotazioni.h
              fleet/CelleCalc.h)
trivanta_test(test_scheda_prenotazione GUI bookings/test_scheda_prenotazione.cpp bookings/ArchivioPrenotazioni.h)
trivanta_test(test_listino GUI bookings/test_listino.cpp)
