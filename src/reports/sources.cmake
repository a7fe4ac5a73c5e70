list(APPEND FORMS_SOURCES
  src/reports/MenuRiepCosti.h
  src/reports/MenuRiepCosti.cpp
  src/reports/RiepCosti.h
  src/reports/RiepCosti.cpp
  src/reports/Statistiche.h
  src/reports/Statistiche.cpp
  src/reports/LetturaFatture.h
  src/reports/LetturaFatture.cpp
)
