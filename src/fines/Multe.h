#pragma once
#include "common/Navigazione.h"
#include <QPushButton>

class TfrmMulte : public TModulo {
    Q_OBJECT
public:
    explicit TfrmMulte(QWidget *owner = nullptr);
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
    QPushButton *cmdFile;

public Q_SLOTS:
    void cmdFileClick();
};

extern TfrmMulte *frmMulte;
