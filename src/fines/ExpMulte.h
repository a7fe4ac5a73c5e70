#pragma once
#include "common/Navigazione.h"

class TfrmExpMulte : public TDialogo {
public:
    explicit TfrmExpMulte(QWidget *owner = nullptr);
};

extern TfrmExpMulte *frmExpMulte;
