/*
 * Checks an Italian codice fiscale by its last character. btnControllaClick upper-cases the text
 * and tests its length, ControlloCodFisc adds up the first 15 characters through the two tables,
 * and the answer goes to Verdetto.
 */
#include "shell/CodFisc.h"
#include "common/text/Testo.h"
#include "shell/Dialoghi.h"

TfrmCodFisc *frmCodFisc = nullptr;

namespace {

// Values of the characters "0".."Z" (codes 48 to 90) in odd and even positions;
// the seven signs between "9" and "A" count 0.
constexpr int kPrimo = '0', kUltimo = 'Z';
// Indexed by the character's code minus 48: "A" is 65, so entry 17, right after the ten digits and
// seven signs.
constexpr int kDispari[kUltimo - kPrimo + 1] = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                      // 0-9
    0, 0, 0, 0, 0, 0, 0,                                    // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, // A-P
    6, 8, 12, 14, 16, 10, 22, 25, 24, 23,                   // Q-Z
};
constexpr int kPari[kUltimo - kPrimo + 1] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
    0, 0, 0, 0, 0, 0, 0,
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
};

} // namespace

bool ControlloCodFisc(const QString &code)
{
    if (code.size() != 16)
        return false;
    int sum = 0;
    // Positions count from 1, so the first character is an odd one. Fifteen times "A" gives eight
    // odd positions at 1 and seven even ones at 0, a sum of 8.
    for (int p = 1; p <= 15; ++p) {
        const int c = code.at(p - 1).unicode();
        // Keeps the table index within 0 to 42. Lower-case letters fail here too, hence UpperAZ in
        // btnControllaClick.
        if (c < kPrimo || c > kUltimo)
            return false;
        sum += (p % 2 == 1 ? kDispari : kPari)[c - kPrimo];
    }
    // The remainder picks the letter: a sum of 8 asks for I, and 27 asks for B.
    return code.at(15) == QChar(u'A' + sum % 26);
}

TfrmCodFisc::TfrmCodFisc(QWidget *owner)
    : TDialogoControllo({QStringLiteral(" Controllo codice fiscale"), Glifo::Persona,
                         QStringLiteral("Controllo codice fiscale"),
                         QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                         QStringLiteral("txtCodFisc"), 16, false, true},
                        owner)
{
    txtCodFisc = Campo();
}

void TfrmCodFisc::btnControllaClick()
{
    const QString t = UpperAZ(txtCodFisc->text());
    if (t.size() != 16) {
        DaCorreggere(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri "
                                    "alfanumerici."));
        return;
    }
    if (ControlloCodFisc(t))
        Verdetto(QStringLiteral("Il codice fiscale digitato è VALIDO."), TMsgDlgType::mtInformation);
    else
        Verdetto(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."), TMsgDlgType::mtWarning);
}
