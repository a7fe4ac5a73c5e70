#pragma once
#include "common/output/EsportazioneExcel.h"

// The deadlines of the year open on the maintenance form in a grid, in archive
// order, exported to "Scadenzario_Manutenzioni.xls".
class TfrmExpScadenzario : public TEsportazioneExcel {
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget *owner = nullptr);

public Q_SLOTS:
    void cmdGuidaClick() override;

protected:
    QString PercorsoArchivio() const override;
};

extern TfrmExpScadenzario *frmExpScadenzario;

// The deadline grids' columns after "N.", each one record field; the export of
// the year and the summaries show the same ones.
std::vector<ColonnaEsportazione> ColonneScadenze();
