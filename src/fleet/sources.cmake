list(APPEND FORMS_SOURCES
  src/fleet/RecAutomezzo.h
  src/fleet/RecAutomezzo.cpp
  src/fleet/Flotta.h
  src/fleet/Flotta.cpp
  src/fleet/Disponibili.h
  src/fleet/Disponibili.cpp
  src/fleet/ExpFlotta.h
  src/fleet/ExpFlotta.cpp
  src/fleet/TrovaFlotta.h
  src/fleet/TrovaFlotta.cpp
  src/fleet/SchedaAutomezzo.h
  src/fleet/SchedaAutomezzo.cpp
)
