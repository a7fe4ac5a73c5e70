#pragma once
#include "documents/DialogoDati.h"

#include <QComboBox>

// The transport data of the transport document on screen, kept in its hidden labels.
class TfrmDatiTrasporto : public TDialogoDati {
    Q_OBJECT
public:
    explicit TfrmDatiTrasporto(QWidget *owner = nullptr);
    QLineEdit *txtVettore, *txtDestinazione, *txtCausale, *txtAspetto, *txtOraPartenza, *txtOraConsegna;
    QComboBox *txtPorto;
    ClickLabel *impOraPartenza, *impOraConsegna;
};

extern TfrmDatiTrasporto *frmDatiTrasporto;
