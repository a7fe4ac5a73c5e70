trivanta_test(test_bookings GUI USES customers fleet SOURCES bookings/Avvio.cpp
              bookings/test_prenotazioni.cpp bookings/test_riepiloghi.cpp
              bookings/test_trova_prenotazioni.cpp bookings/test_exp_prenotazioni.cpp
              bookings/test_scheda_prenotazione.cpp bookings/ArchivioPrenotazioni.h)
