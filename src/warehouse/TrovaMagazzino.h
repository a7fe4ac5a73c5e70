#pragma once
#include "common/Navigazione.h"

class TfrmTrovaMagazzino : public TDialogo {
public:
    explicit TfrmTrovaMagazzino(QWidget *owner = nullptr);
};

extern TfrmTrovaMagazzino *frmTrovaMagazzino;
