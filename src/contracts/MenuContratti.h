/*
 * Declares the menu between the two kinds of contract; the slots choose the destination, and the
 * two overrides supply its help title and text.
 */
#pragma once
#include "common/forms/Navigazione.h"

#include <QPushButton>

class TfrmMenuContratti : public TSubMenu {
    Q_OBJECT
public:
    explicit TfrmMenuContratti(QWidget *owner = nullptr);
    QPushButton *btnContrattoNCC;
    QPushButton *btnContrattoNSC;

public Q_SLOTS:
    void btnContrattoNSCClick();
    void btnContrattoNCCClick();

protected:
    QString TitoloGuida() const override;
    QString TestoGuida() const override;
};

extern TfrmMenuContratti *frmMenuContratti;
