/*
 * Checks a VAT number by its last digit and names the issuing office when it is right. The button
 * first tests the length and keeps the dialog open for a correction. With 11 characters it gives
 * the verdict of ControlloPartitaIva, and the dialog closes.
 */
#include "shell/PartitaIva.h"
#include "common/text/Testo.h"
#include "shell/UfficiIva.h"

TfrmPartitaIva *frmPartitaIva = nullptr;

bool ControlloPartitaIva(const QString &number)
{
    // Guards at(10) and digitValue() below.
    if (number.size() != 11 || !SoloCifre(number))
        return false;
    int sum = 0;
    for (int j = 1; j <= 10; ++j) {
        const int d = number.at(j - 1).digitValue();
        if (j % 2 == 1) {
            sum += d;
        } else {
            // A doubled digit counts by the sum of its own digits: 8 gives 16, so 7.
            const int q = 2 * d;
            sum += q / 10 + q % 10;
        }
    }
    // For 1234567890 the sum is 47 and the check digit 3; the outer remainder turns 10 into 0 when
    // the sum ends in 0.
    return number.at(10).digitValue() == (10 - sum % 10) % 10;
}

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : TDialogoControllo({QStringLiteral(" Controllo partita IVA"), Glifo::Documento,
                         QStringLiteral("Controllo partita IVA"),
                         QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di "
                                        "controllo."),
                         QStringLiteral("txtPartitaIva"), 11, true, false},
                        owner)
{
    txtPartitaIva = Campo();
}

void TfrmPartitaIva::btnControllaClick()
{
    const QString t = UpperAZ(txtPartitaIva->text());
    if (t.size() != 11) {
        DaCorreggere(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri "
                                    "numerici."));
        return;
    }
    if (ControlloPartitaIva(t))
        Verdetto(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                "E' stato rilasciato dall'Ufficio IVA del Comune di ")
                     + UfficioIva(Estrai(txtPartitaIva->text(), 8, 3)) + u'.',
                 TMsgDlgType::mtInformation);
    else
        Verdetto(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che "
                                "lo ha rilasciato."),
                 TMsgDlgType::mtWarning);
}
