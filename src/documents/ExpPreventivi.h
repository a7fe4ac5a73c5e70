#pragma once
#include "common/Navigazione.h"

class TfrmExpPreventivi : public TDialogo {
public:
    explicit TfrmExpPreventivi(QWidget *owner = nullptr);
};

extern TfrmExpPreventivi *frmExpPreventivi;
