#pragma once
#include "common/output/EsportazioneExcel.h"

// The article archive in a grid, exported to "Magazzino.xls".
class TfrmExpMagazzino : public TEsportazioneExcel {
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget *owner = nullptr);

public Q_SLOTS:
    void cmdGuidaClick() override;
};

extern TfrmExpMagazzino *frmExpMagazzino;
