trivanta_test(test_bookings GUI USES rates shell SOURCES
              bookings/test_prenotazioni.cpp bookings/test_riepiloghi.cpp
              bookings/test_trova_prenotazioni.cpp bookings/test_exp_prenotazioni.cpp
              bookings/test_scheda_prenotazione.cpp bookings/test_listino.cpp bookings/ArchivioPrenotazioni.h)
