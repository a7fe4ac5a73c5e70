list(APPEND FORMS_SOURCES
  src/bookings/Prenotazioni.h
  src/bookings/Prenotazioni.cpp
  src/bookings/TrovaPrenotazioni.h
  src/bookings/TrovaPrenotazioni.cpp
  src/bookings/ExpPrenotazioni.h
  src/bookings/ExpPrenotazioni.cpp
  src/bookings/RiepAnnualePren.h
  src/bookings/RiepAnnualePren.cpp
  src/bookings/RiepMensilePren.h
  src/bookings/RiepMensilePren.cpp
  src/bookings/RiepGiornalieroPren.h
  src/bookings/RiepGiornalieroPren.cpp
)
