#pragma once
#include "shell/Navigazione.h"

class TfrmExpMulte : public TDialogo {
public:
    explicit TfrmExpMulte(QWidget *owner = nullptr);
};

extern TfrmExpMulte *frmExpMulte;
