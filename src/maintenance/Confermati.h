#pragma once
#include "shell/Navigazione.h"

class TfrmConfermati : public TDialogo {
public:
    explicit TfrmConfermati(QWidget *owner = nullptr);
};

extern TfrmConfermati *frmConfermati;
