/*
 * Checks a payment card number typed by the user and names its type. btnControllaClick takes the
 * text from the field, ControlloCarta tests the digits and gives back the first one, and TipoCarta
 * turns that digit into a name; the outcome goes to Verdetto.
 */
#include "shell/Carta.h"
#include "common/text/Testo.h"

TfrmCarta *frmCarta = nullptr;

int ControlloCarta(const QString &number)
{
    QList<int> d;
    // Spaces and other signs are skipped but use up the 20 characters: 16 digits in groups of four
    // with spaces take 19.
    for (const QChar c : number.left(20))
        if (c >= u'0' && c <= u'9')
            d << c.digitValue();
    const int n = int(d.size());
    if (n == 0)
        return -1;
    int sum = 0;
    // Goes leftwards from the digit before the check digit, doubling the first, the third and so
    // on; a 7 becomes 14 and counts as 5. For 18, the 1 is doubled to 2.
    for (int p = n - 1; p >= 1; --p) {
        int v = d[p - 1];
        if ((n - p) % 2 == 1) {
            v *= 2;
            if (v >= 10)
                v -= 9;
        }
        sum += v;
    }
    // With a sum of 2 the last digit must be 8, so 18 passes and 1 is returned. The outer % 10
    // turns 10 into 0 when the sum ends in 0.
    return d[n - 1] == (10 - sum % 10) % 10 ? d[0] : -1;
}

namespace {

// The card type of a valid number, from its first digit and, for 3, from its
// first two characters; empty when no type belongs to it.
QString TipoCarta(int primaCifra, const QString &numero)
{
    switch (primaCifra) {
    case 3: {
        // 32 and 39 match no list and give an empty name, as does a separator in second place,
        // such as "3-".
        const QString p = Sinistra(numero, 2);
        for (const char *x : {"30", "36", "38"})
            if (p == QLatin1String(x))
                return QStringLiteral("Diner's Club / Carte Blanche");
        for (const char *x : {"34", "37"})
            if (p == QLatin1String(x))
                return QStringLiteral("American Express");
        for (const char *x : {"31", "33", "35"})
            if (p == QLatin1String(x))
                return QStringLiteral("JCB");
        return {};
    }
    case 4: return QStringLiteral("Visa");
    case 5: return QStringLiteral("MasterCard");
    case 6: return QStringLiteral("Discover");
    default: return {};
    }
}

} // namespace

TfrmCarta::TfrmCarta(QWidget *owner)
    : TDialogoControllo({QStringLiteral(" Controllo carta di credito"), Glifo::Cartellino,
                         QStringLiteral("Controllo carta di credito"),
                         QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di "
                                        "controllo."),
                         QStringLiteral("txtNumero"), 30, true, true},
                        owner)
{
    txtNumero = Campo();
}

void TfrmCarta::btnControllaClick()
{
    const QString numero = Trim(txtNumero->text());
    if (numero.isEmpty()) {
        DaCorreggere(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il "
                                    "pulsante di controllo."));
        return;
    }
    const QString errato = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                          "Non è quindi possibile fornire informazioni relative al tipo di "
                                          "carta di credito.");
    const int r = ControlloCarta(txtNumero->text());
    if (r < 0) {
        txtNumero->setFocus();
        Verdetto(errato, TMsgDlgType::mtWarning);
        return;
    }
    const QString valido = QStringLiteral("Il numero di carta di credito ") + numero
                           + QStringLiteral(" risulta valido.\r\n\r\n");
    // An empty name has two outcomes: a first digit of 2 or 3 is reported as valid but of unknown
    // type, while 0, 1, 7, 8 and 9 get the error message even though the check digit fits.
    const QString tipo = TipoCarta(r, numero);
    if (!tipo.isEmpty())
        Verdetto(valido + QStringLiteral("La carta di credito è del tipo ") + tipo + u'.',
                 TMsgDlgType::mtInformation);
    else if (r == 2 || r == 3)
        // A valid number of a type the program does not name.
        Verdetto(valido + QStringLiteral("Non è possibile determinare il tipo di carta di credito."),
                 TMsgDlgType::mtInformation);
    else
        Verdetto(errato, TMsgDlgType::mtWarning);
}
