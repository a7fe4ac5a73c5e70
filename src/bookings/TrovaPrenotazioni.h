#pragma once
#include "bookings/RecPrenotazione.h"
#include "common/lists/ListaSchede.h"

#include <functional>

// The search of the bookings of the open year; a double click shows the
// booking in the booking form.
class TfrmTrovaPrenotazioni : public TCercaDi<TRecPrenotazione>, public FiltriPrenotazione {
    Q_OBJECT
public:
    explicit TfrmTrovaPrenotazioni(QWidget *owner = nullptr);

protected:
    void ConsegnaScheda(const TRecPrenotazione &r, int numero) override;
    std::optional<QString> PercorsoArchivio() const override;
};

extern TfrmTrovaPrenotazioni *frmTrovaPrenotazioni;
