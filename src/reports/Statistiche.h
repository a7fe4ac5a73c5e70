#pragma once
#include "common/Navigazione.h"

class TfrmStatistiche : public TModulo {
public:
    explicit TfrmStatistiche(QWidget *owner = nullptr);
};

extern TfrmStatistiche *frmStatistiche;
