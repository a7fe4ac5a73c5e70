#pragma once
#include "common/Navigazione.h"

class TfrmSottoscorta : public TDialogo {
public:
    explicit TfrmSottoscorta(QWidget *owner = nullptr);
};

extern TfrmSottoscorta *frmSottoscorta;
