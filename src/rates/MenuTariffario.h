/*
 * Declares the rate card menu: two command buttons, a web link and an exit, plus the guide title
 * and text it supplies by overriding TSubMenu's virtual methods.
 */
#pragma once
#include "common/forms/Navigazione.h"

#include <QPushButton>

class TfrmMenuTariffario : public TSubMenu {
    Q_OBJECT
public:
    explicit TfrmMenuTariffario(QWidget *owner = nullptr);
    ClickLabel *imgEmail, *lnkWeb, *icoTariffario01, *icoMagazzino;
    QPushButton *btnTariffario, *btnMagazzino;

public Q_SLOTS:
    void btnTariffarioClick();
    void btnMagazzinoClick();
    void imgEsciClick() override;
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

protected:
    QString TitoloGuida() const override;
    QString TestoGuida() const override;
};

extern TfrmMenuTariffario *frmMenuTariffario;
