#pragma once
#include "common/Layout.h"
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

// Paragraphs joined by an empty line (CR LF CR LF), as every help text is.
QString ParagrafiGuida(const QStringList &paragraphs);
// Opens a help window over the owner with the title and text, modally.
void MostraGuida(QWidget *owner, const QString &titolo, const QString &testo);
