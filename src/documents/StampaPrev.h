#pragma once
#include "common/Navigazione.h"

class TfrmStampaPrev : public TDialogo {
public:
    explicit TfrmStampaPrev(QWidget *owner = nullptr);
};

extern TfrmStampaPrev *frmStampaPrev;
