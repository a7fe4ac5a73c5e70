list(APPEND FORMS_SOURCES
  src/customers/RecCliente.h
  src/customers/RecCliente.cpp
  src/customers/Clienti.h
  src/customers/Clienti.cpp
  src/customers/Ricontatta.h
  src/customers/Ricontatta.cpp
  src/customers/ExpClienti.h
  src/customers/ExpClienti.cpp
  src/customers/SchedaCliente.h
  src/customers/SchedaCliente.cpp
  src/customers/TrovaClienti.h
  src/customers/TrovaClienti.cpp
)
