#pragma once
#include "common/output/EsportazioneExcel.h"

// The bookings of the open year in a grid, in archive order, exported to
// "Prenotazioni_Veicoli.xls".
class TfrmExpPrenotazioni : public TEsportazioneExcel {
    Q_OBJECT
public:
    explicit TfrmExpPrenotazioni(QWidget *owner = nullptr);

public Q_SLOTS:
    void cmdGuidaClick() override;

protected:
    QString PercorsoArchivio() const override;
};

extern TfrmExpPrenotazioni *frmExpPrenotazioni;

// The booking grids' columns after "N.", each one record field; the export of
// the year and the summaries show the same ones.
std::vector<ColonnaEsportazione> ColonnePrenotazioni();
// What every booking grid exports to.
QString FilePrenotazioni();
QString FoglioPrenotazioni();
