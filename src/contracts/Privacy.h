#pragma once
#include "common/Navigazione.h"

class TfrmPrivacy : public TDialogo {
public:
    explicit TfrmPrivacy(QWidget *owner = nullptr);
};

extern TfrmPrivacy *frmPrivacy;
