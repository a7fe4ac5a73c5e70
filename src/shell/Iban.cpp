/*
 * Checks an IBAN by the remainder of its digits modulo 97. The dialog's button first tests the
 * length, then ControlloIban strips the blanks and asks Modulo97, which turns letters into digits
 * through LettereInNumeri. A remainder of 1 gives the VALIDO verdict, any other the ERRATO one.
 */
#include "shell/Iban.h"
#include "common/text/Testo.h"

TfrmIban *frmIban = nullptr;

QString LettereInNumeri(const QString &text)
{
    QString r;
    for (const QChar c : text) {
        // 55 is the code of "A", 65, less 10.
        if (c >= u'A' && c <= u'Z')
            r += QString::number(c.unicode() - 55);
        else
            r += c;
    }
    return r;
}

int Modulo97(const QString &text)
{
    QString t = UpperAZ(text);
    const int iban = int(t.indexOf(QLatin1String("IBAN")));
    if (iban >= 0)
        t.remove(iban, 4);
    t = LettereInNumeri(t.mid(4) + t.left(4));
    int start = 0, count = 9, remainder = 0;
    QString carry;
    while (start < t.size()) {
        carry += t.mid(start, count);
        // 0 can never pass, as ControlloIban wants 1.
        if (!SoloCifre(carry))
            return 0;
        remainder = int(carry.toLongLong() % 97);
        start += count;
        carry = QString::number(remainder);
        // The chunk stays at nine digits with the remainder in front: 70 leaves room for seven new
        // digits, 5 for eight.
        count = 9 - int(carry.size());
    }
    return remainder;
}

bool ControlloIban(const QString &iban)
{
    QString t = iban;
    t.remove(u' ');
    return Modulo97(t) == 1;
}

TfrmIban::TfrmIban(QWidget *owner)
    : TDialogoControllo({QStringLiteral(" Controllo IBAN"), Glifo::Euro, QStringLiteral("Controllo IBAN"),
                         QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                         QStringLiteral("txtIban"), 27, false, true},
                        owner)
{
    txtIban = Campo();
}

void TfrmIban::btnControllaClick()
{
    const QString t = Trim(txtIban->text());
    if (t.size() != 27) {
        DaCorreggere(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        return;
    }
    if (ControlloIban(t))
        Verdetto(QStringLiteral("L'IBAN digitato è VALIDO."), TMsgDlgType::mtInformation);
    else
        Verdetto(QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"), TMsgDlgType::mtWarning);
}
