#pragma once
#include "bookings/RecPrenotazione.h"
#include "common/lists/ListaSchede.h"

// The import of a stored booking into a contract form: the year, the filters,
// then a double click chooses a booking (Scelta) for the form that opened it.
class TfrmImpPrenotazioni : public TSceltaDi<TRecPrenotazione, TImportaDi<TRecPrenotazione>>,
                            public FiltriPrenotazione {
    Q_OBJECT
public:
    explicit TfrmImpPrenotazioni(QWidget *owner = nullptr);
};

extern TfrmImpPrenotazioni *frmImpPrenotazioni;
