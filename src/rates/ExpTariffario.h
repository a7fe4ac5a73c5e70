#pragma once
#include "common/output/EsportazioneExcel.h"

// The rate card archive in a grid, exported to "Tariffario.xls".
class TfrmExpTariffario : public TEsportazioneExcel {
    Q_OBJECT
public:
    explicit TfrmExpTariffario(QWidget *owner = nullptr);

public Q_SLOTS:
    void cmdGuidaClick() override;
};

extern TfrmExpTariffario *frmExpTariffario;
