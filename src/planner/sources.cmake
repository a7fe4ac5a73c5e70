list(APPEND FORMS_SOURCES
  src/planner/MenuDisponibili.h
  src/planner/MenuDisponibili.cpp
  src/planner/Disponibilita.h
  src/planner/Disponibilita.cpp
  src/planner/Planning.h
  src/planner/Planning.cpp
  src/planner/AnteprimaPlanning.h
  src/planner/AnteprimaPlanning.cpp
  src/planner/StampaPlanning.h
  src/planner/StampaPlanning.cpp
  src/planner/Giorno.h
  src/planner/Giorno.cpp
  src/planner/Intervallo.h
  src/planner/Intervallo.cpp
  src/planner/RiepPrenotazioni.h
  src/planner/RiepPrenotazioni.cpp
)
