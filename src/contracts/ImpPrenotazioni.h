#pragma once
#include "bookings/RecPrenotazione.h"
#include "common/ListaSchede.h"

#include <QPointer>

// The import of a stored booking into the contract form that opened the
// dialog: the year, the filters, then a double click on a booking.
class TfrmImpPrenotazioni : public TImportaDi<TRecPrenotazione>, public FiltriPrenotazione {
    Q_OBJECT
public:
    explicit TfrmImpPrenotazioni(QWidget *owner = nullptr);

protected:
    void ConsegnaScheda(const TRecPrenotazione &r, int numero) override;

private:
    // The caller's form, which the booking goes to: the owner that opens the dialog.
    QPointer<QWidget> m_destinazione;
};

extern TfrmImpPrenotazioni *frmImpPrenotazioni;
