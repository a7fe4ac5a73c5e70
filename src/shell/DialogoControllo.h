#pragma once
// The common frame of the code-check dialogs (fiscal code, VAT number, card,
// IBAN): a header picture, an instruction, one edit in large type and the
// "Controlla" and "Chiudi" buttons. They only report; nothing goes back.
#include "common/controls/Artwork.h"
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>

class TDialogoControllo : public TForm {
    Q_OBJECT
public:
    ClickLabel *imgLogo;
    QLabel *lblTitolo;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;

public Q_SLOTS:
    void FormShow() override;
    void btnChiudiClick();
    virtual void btnControllaClick() = 0;

protected:
    struct Aspetto {
        QString caption;
        Glifo glifo;
        QString intestazione;
        QString istruzione;
        QString campo;     // objectName of the edit
        int lunghezza;     // most characters typed (a longer pre-fill is shown whole)
        bool soloCifre;    // typing limited to digits
        bool maiuscole;    // typing gives the trimmed text upper-cased
    };
    TDialogoControllo(const Aspetto &a, QWidget *owner);
    QLineEdit *Campo() const { return m_campo; }
    // A text to correct: warning, focus back in the edit, the dialog stays open.
    void DaCorreggere(const QString &text);
    // A verdict: the message, then the dialog closes.
    void Verdetto(const QString &text, TMsgDlgType kind);

private:
    QLineEdit *m_campo;
};
