#pragma once
#include "common/output/EsportazioneExcel.h"

// The customer archive in a grid, exported to "Clienti.xls".
class TfrmExpClienti : public TEsportazioneExcel {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *owner = nullptr);

public Q_SLOTS:
    void cmdGuidaClick() override;
};

extern TfrmExpClienti *frmExpClienti;
