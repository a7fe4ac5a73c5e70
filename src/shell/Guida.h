#pragma once
#include "common/controls/Moduli.h"
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QPlainTextEdit>
#include <QPushButton>

// The help window: a title and a text set by the caller, and the user guide.
class TfrmGuida : public TForm {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner = nullptr);

    ClickLabel *imgLogo;
    QLabel *lblTitolo;
    QPlainTextEdit *txtGuida;
    ClickLabel *imgPDF;
    ClickLabel *lnkWeb;
    QPushButton *btnChiudi;

public Q_SLOTS:
    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};

extern TfrmGuida *frmGuida;

// The help window as start-up hands it to common.
void ApriGuida(QWidget *owner, const QString &titolo, const QString &testo);
