#pragma once
#include "bookings/Prenotazioni.h"
#include "common/ListaSchede.h"

#include <functional>

// The ten filters of the booking searches, in the order of the search. The
// customer filter's caption is the one text the dialogs word differently.
struct FiltriPrenotazione {
    QLineEdit *txtDataRit, *txtDataRic, *txtVeicolo, *txtMarca, *txtModello, *txtTarga, *txtCliente,
        *txtCodFisc, *txtSedeRit, *txtSedeRic;

protected:
    // aggiungi makes one filter edit, named "txt" and the field's name, from its
    // caption and record field.
    using NuovoFiltro = std::function<QLineEdit *(const QString &etichetta, const FieldInfo &campo)>;
    void CreaFiltri(const NuovoFiltro &aggiungi, const char *etichettaCliente);
};

// The search of the bookings of the open year; a double click shows the
// booking in the booking form.
class TfrmTrovaPrenotazioni : public TCercaDi<TRecPrenotazione>, public FiltriPrenotazione {
    Q_OBJECT
public:
    explicit TfrmTrovaPrenotazioni(QWidget *owner = nullptr);

protected:
    QString RigaScheda(const TRecPrenotazione &r) const override;
    void ConsegnaScheda(const TRecPrenotazione &r, int numero) override;
    QString PercorsoArchivio() const override;
};

extern TfrmTrovaPrenotazioni *frmTrovaPrenotazioni;

// The list line of a booking: make and model, plate, customer, telephone,
// pick-up date and time, return date and time.
QString RigaElencoPrenotazioni(const TRecPrenotazione &r);
