#pragma once
#include "bookings/RecPrenotazione.h"
#include "common/ListaSchede.h"

// The import of a stored booking into the contract form that opened the
// dialog: the year, the filters, then a double click on a booking.
class TfrmImpPrenotazioni : public TImportaDi<TRecPrenotazione>, public FiltriPrenotazione {
    Q_OBJECT
public:
    explicit TfrmImpPrenotazioni(QWidget *owner = nullptr);

protected:
    void ConsegnaScheda(const TRecPrenotazione &r, int numero) override;
};

extern TfrmImpPrenotazioni *frmImpPrenotazioni;
