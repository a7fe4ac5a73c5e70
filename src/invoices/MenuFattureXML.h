/*
 * Declares the invoice menu, a TSubMenu with two buttons and two links whose slots choose the next
 * form or open the VAT rates dialog.
 */
#pragma once
#include "common/forms/Navigazione.h"

#include <QPushButton>

class TfrmMenuFattureXML : public TSubMenu {
    Q_OBJECT
public:
    explicit TfrmMenuFattureXML(QWidget *owner = nullptr);
    QPushButton *btnFatture, *btnRiepilogo;
    /* Each picture is wired to its link's slots: imgEmail to those of lnkWeb, imgStatistiche to
       those of lnkStatistiche. */
    ClickLabel *lnkWeb, *imgEmail, *lnkStatistiche, *imgStatistiche;

public Q_SLOTS:
    void btnFattureClick();
    void btnRiepilogoClick();
    void lnkStatisticheClick();
    void lnkStatisticheMouseDown();
    void lnkStatisticheMouseUp();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

protected:
    QString TitoloGuida() const override;
    QString TestoGuida() const override;
};

extern TfrmMenuFattureXML *frmMenuFattureXML;
