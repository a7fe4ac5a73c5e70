list(APPEND FORMS_SOURCES
  src/fines/RecMulta.h
  src/fines/RecMulta.cpp
  src/fines/Multe.h
  src/fines/Multe.cpp
  src/fines/ExpMulte.h
  src/fines/ExpMulte.cpp
  src/fines/Sospeso.h
  src/fines/Sospeso.cpp
  src/fines/TrovaMulte.h
  src/fines/TrovaMulte.cpp
  src/fines/StampaRicorso.h
  src/fines/StampaRicorso.cpp
  src/fines/ImpContrattiNSC.h
  src/fines/ImpContrattiNSC.cpp
)
