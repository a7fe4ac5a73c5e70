#pragma once
#include "shell/Navigazione.h"
#include <QPushButton>

class TfrmMagazzino : public TModulo {
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget *owner = nullptr);
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
    QPushButton *cmdFile;

public Q_SLOTS:
    void cmdFileClick();
};

extern TfrmMagazzino *frmMagazzino;
