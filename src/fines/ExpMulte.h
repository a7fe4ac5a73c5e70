#pragma once
#include "common/output/EsportazioneExcel.h"

// Every fine in a grid, exported to "Multe.xls".
class TfrmExpMulte : public TEsportazioneExcel {
    Q_OBJECT
public:
    explicit TfrmExpMulte(QWidget *owner = nullptr);

public Q_SLOTS:
    void cmdGuidaClick() override;
};

extern TfrmExpMulte *frmExpMulte;
