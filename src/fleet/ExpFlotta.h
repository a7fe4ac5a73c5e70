#pragma once
#include "common/output/EsportazioneExcel.h"

// The vehicle archive in a grid, exported to "Flotta_Automezzi.xls".
class TfrmExpFlotta : public TEsportazioneExcel {
    Q_OBJECT
public:
    explicit TfrmExpFlotta(QWidget *owner = nullptr);

public Q_SLOTS:
    void cmdGuidaClick() override;
};

extern TfrmExpFlotta *frmExpFlotta;
