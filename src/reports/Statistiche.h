#pragma once
#include "shell/Navigazione.h"

class TfrmStatistiche : public TModulo {
public:
    explicit TfrmStatistiche(QWidget *owner = nullptr);
};

extern TfrmStatistiche *frmStatistiche;
