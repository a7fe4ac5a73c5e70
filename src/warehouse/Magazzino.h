#pragma once
#include "shell/Navigazione.h"

class TfrmMagazzino : public TModulo {
public:
    explicit TfrmMagazzino(QWidget *owner = nullptr);
};

extern TfrmMagazzino *frmMagazzino;
