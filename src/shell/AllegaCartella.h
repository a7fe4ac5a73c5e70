#pragma once
#include "shell/Navigazione.h"

class TfrmAllegaCartella : public TDialogo {
public:
    explicit TfrmAllegaCartella(QWidget *owner = nullptr);
};

extern TfrmAllegaCartella *frmAllegaCartella;
