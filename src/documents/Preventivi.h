#pragma once
#include "shell/Navigazione.h"

class TfrmPreventivi : public TModulo {
public:
    explicit TfrmPreventivi(QWidget *owner = nullptr);
    QLabel *lblFile;

};

extern TfrmPreventivi *frmPreventivi;
