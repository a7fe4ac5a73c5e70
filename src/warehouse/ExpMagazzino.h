#pragma once
#include "common/Navigazione.h"

class TfrmExpMagazzino : public TDialogo {
public:
    explicit TfrmExpMagazzino(QWidget *owner = nullptr);
};

extern TfrmExpMagazzino *frmExpMagazzino;
