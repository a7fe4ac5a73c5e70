#pragma once
#include "shell/Navigazione.h"

class TfrmNonConfermati : public TDialogo {
public:
    explicit TfrmNonConfermati(QWidget *owner = nullptr);
};

extern TfrmNonConfermati *frmNonConfermati;
