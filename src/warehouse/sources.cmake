list(APPEND FORMS_SOURCES
  src/warehouse/Magazzino.h
  src/warehouse/Magazzino.cpp
  src/warehouse/Giacenza.h
  src/warehouse/Giacenza.cpp
  src/warehouse/Sottoscorta.h
  src/warehouse/Sottoscorta.cpp
  src/warehouse/ExpMagazzino.h
  src/warehouse/ExpMagazzino.cpp
  src/warehouse/TrovaMagazzino.h
  src/warehouse/TrovaMagazzino.cpp
  src/warehouse/DatiPneumatici.h
  src/warehouse/DatiPneumatici.cpp
  src/warehouse/ValoreTotale.h
  src/warehouse/ValoreTotale.cpp
)
