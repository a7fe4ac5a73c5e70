#pragma once
#include "platform/Form.h"

#include <QLabel>
#include <QPushButton>

// The information window on the recipient code: pictures and a close button.
class TfrmIstruzioni : public TForm {
    Q_OBJECT
public:
    explicit TfrmIstruzioni(QWidget *owner = nullptr);
    QWidget *panContainer;
    QLabel *icoGuidaCodDest, *icoTitolo, *imgCorpo;
    QPushButton *btnChiudi;

public Q_SLOTS:
    void btnChiudiClick();
};

extern TfrmIstruzioni *frmIstruzioni;
