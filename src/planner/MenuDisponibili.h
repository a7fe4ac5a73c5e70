#pragma once
#include "shell/Navigazione.h"

class TfrmMenuDisponibili : public TSubMenu {
    Q_OBJECT
public:
    explicit TfrmMenuDisponibili(QWidget *owner = nullptr);

protected:
    QString TitoloGuida() const override;
    QString TestoGuida() const override;
};

extern TfrmMenuDisponibili *frmMenuDisponibili;
