list(APPEND FORMS_SOURCES
  src/rates/RecTariffa.h
  src/rates/RecTariffa.cpp
  src/rates/MenuTariffario.h
  src/rates/MenuTariffario.cpp
  src/rates/Tariffario.h
  src/rates/Tariffario.cpp
  src/rates/ExpTariffario.h
  src/rates/ExpTariffario.cpp
  src/rates/Listino.h
  src/rates/Listino.cpp
  src/rates/TrovaTariffa.h
  src/rates/TrovaTariffa.cpp
  src/rates/SchedaTariffa.h
  src/rates/SchedaTariffa.cpp
)
