/*
 * Turns what the booking form shows at the moment into a printable sheet and a confirmation
 * message. Both read the inputs through one lookup by control name, so this code needs no
 * knowledge of the form's class, only that its controls keep their names. For the sheet, a
 * template with the fixed texts is created first and then filled with a title and rows; printing
 * and preview each build a new one.
 */
#include "bookings/SchedaPrenotazione.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/text/Testo.h"

#include <functional>

namespace {

// The returned function keeps the bare form pointer, so it must not outlive the form; the callers
// here use it only within their own call. Names are plain strings the compiler can't check: after
// renaming a control, its string must be changed here too.
std::function<QString(const char *)> testoDi(QWidget *form)
{
    return [form](const char *name) { return TestoControllo(form, QString::fromLatin1(name)); };
}

// "05 Marzo 2024  -  Ora: 14:07"
QString dataOra(const std::function<QString(const char *)> &t, const char *giorno, const char *mese,
                const char *anno, const char *ore, const char *minuti)
{
    // The parts are joined as they stand, and the separators stay even when an input is blank:
    // with no hour or minutes chosen the text ends in "Ora: :".
    return t(giorno) + u' ' + t(mese) + u' ' + t(anno) + QStringLiteral("  -  Ora: ") + t(ore) + u':' + t(minuti);
}

// Adjacent literals are joined with nothing between them, so each piece but the last must end with
// its own space.
const char *const kAvvertenza =
    "La presente scheda di prenotazione veicolo ha carattere soltanto informativo e non sostituisce in alcun "
    "modo il Contratto di noleggio di autoveicolo senza conducente sottoscritto a parte dal Cliente.";

// Contains accented letters, so the bytes must remain UTF-8: CreaSchedaPrenotazione decodes the
// text with fromUtf8. A longer text also has to fit the 53 mm box set aside for it there.
const char *const kClausola =
    "Ai sensi del Regolamento UE 2016/679 (Regolamento generale sulla protezione dei dati personali), il "
    "Cliente, con la sottoscrizione della presente scheda, dichiara di essere stato informato che i dati "
    "forniti potranno essere oggetto di trattamento. Il titolare del trattamento è indicato nel Contratto di "
    "noleggio di autoveicolo senza conducente sottoscritto dal Cliente. I dati sono trattati per la "
    "conclusione e l'esecuzione dei contratti di noleggio di veicoli, per la costituzione di una banca dati "
    "della clientela per le medesime finalità e per l'attivazione dei sistemi di pagamento concordati con il "
    "locatore; il locatore potrà inoltre utilizzarli per consentire alle autorità pubbliche di notificare al "
    "Cliente i verbali di accertamento delle violazioni al Codice della Strada e le relative sanzioni. Il "
    "trattamento avviene con strumenti idonei a garantire la sicurezza e la riservatezza dei dati. Il "
    "conferimento dei dati e il consenso al loro trattamento sono facoltativi, ma necessari per la "
    "stipula del contratto. Il Cliente potrà in ogni momento ottenere l'aggiornamento, la rettifica o la "
    "cancellazione dei propri dati.";

} // namespace

// The number of rows must agree with the 15 that CreaSchedaPrenotazione asks of CreaScheda, so
// adding or removing one means changing both. The order here is the order handed to CompilaScheda,
// with the departure first and the return last.
std::vector<RigaScheda> RigheSchedaPrenotazione(QWidget *form)
{
    const auto t = testoDi(form);
    return {
        {QStringLiteral("Data partenza:"), dataOra(t, "txtGiornoRit", "txtMeseRit", "lblAnnoRit", "txtOreRit", "txtMinutiRit")},
        {QStringLiteral("Sede partenza:"), t("txtSedeRit")},
        {QStringLiteral("Tipo veicolo:"), t("txtVeicolo") + QStringLiteral("  -  Posti: ") + t("txtPosti")},
        {QStringLiteral("Marca:"), t("txtMarca")},
        {QStringLiteral("Modello:"), t("txtModello")},
        {QStringLiteral("Colore:"), t("txtColore")},
        {QStringLiteral("Alimentazione:"), t("txtAlimentazione")},
        {QStringLiteral("Targa:"), t("txtTarga")},
        {QStringLiteral("Cognome e nome cliente:"), t("txtCliente")},
        {QStringLiteral("Codice fiscale:"), t("txtCodFisc")},
        {QStringLiteral("Telefono preferenziale:"), t("txtRecapito")},
        {QStringLiteral("Tel. cellulare:"), t("txtTelCel")},
        {QStringLiteral("E-mail:"), t("txtEmail")},
        {QStringLiteral("Data rientro:"), dataOra(t, "txtGiornoRic", "txtMeseRic", "lblAnnoRic", "txtOreRic", "txtMinutiRic")},
        {QStringLiteral("Sede rientro:"), t("txtSedeRic")},
    };
}

std::unique_ptr<TfrxReport> CreaSchedaPrenotazione()
{
    auto rep = CreaScheda(15);
    // The fixed texts are all placed on this band, so the template relies on CreaScheda having
    // made one named "Page1".
    TfrxBand *pagina = rep->FindBand(QStringLiteral("Page1"));
    // AddText has no argument for the alignment, so it is set on the object the call returns.
    auto testo = [&](const char *name, const QRectF &rect, const char *text, int punti, Qt::Alignment align) {
        pagina->AddText(QString::fromLatin1(name), rect, QString::fromUtf8(text), QFont(QStringLiteral("Arial"), punti))
            ->align = align;
    };
    // The figures are left, top, width and height, so a height of 0 draws a horizontal rule. Each
    // block must end above the next: the notice runs from 176 to 185 with a rule at 187, and the
    // clause from 198 to 251 with the signature line at 256. That line starts at 113 and is 75
    // wide, ending at 188 like the full-width rules (3 + 185). Moving one block means checking
    // those below.
    pagina->AddLine(QStringLiteral("linSepara03"), RettangoloMm(3, 174, 185, 0), 0.5);
    testo("txtCampo16", RettangoloMm(3, 176, 185, 9), kAvvertenza, 9, Qt::AlignLeft | Qt::AlignVCenter);
    pagina->AddLine(QStringLiteral("linSepara04"), RettangoloMm(3, 187, 185, 0), 0.5);
    testo("txtCampo17", RettangoloMm(3, 190, 185, 6), "TRATTAMENTO DEI DATI PERSONALI", 10, Qt::AlignCenter);
    testo("txtCampo18", RettangoloMm(3, 198, 186, 53), kClausola, 9, Qt::AlignLeft | Qt::AlignTop);
    pagina->AddLine(QStringLiteral("linFirma"), RettangoloMm(113, 256, 75, 0), 0.5);
    testo("txtFirma", RettangoloMm(113, 257, 75, 6), "Firma del Cliente per accettazione.", 8,
          Qt::AlignLeft | Qt::AlignVCenter);
    return rep;
}

std::unique_ptr<TfrxReport> SchedaPrenotazione(QWidget *form)
{
    // The template comes first because CompilaScheda writes into an existing report; the caller
    // then owns the result.
    auto rep = CreaSchedaPrenotazione();
    CompilaScheda(*rep, QStringLiteral("SCHEDA PRENOTAZIONE VEICOLO"), RigheSchedaPrenotazione(form));
    return rep;
}

// The temporary report lives until the end of the full expression, so it exists for the whole call
// and is destroyed once StampaScheda returns.
void StampaSchedaPrenotazione(QWidget *form) { StampaScheda(*SchedaPrenotazione(form), form); }

// As in printing, the report is gone after this statement, so AnteprimaScheda has to be done with
// it when it returns.
void AnteprimaSchedaPrenotazione(QWidget *form) { AnteprimaScheda(*SchedaPrenotazione(form), form); }

QString OggettoConferma() { return QStringLiteral("Conferma prenotazione trivanta"); }

QString CorpoConferma(QWidget *form)
{
    const auto t = testoDi(form);
    const QString aCapo = QStringLiteral("\r\n");
    const QString punto = QStringLiteral("   \u2022 ");
    // The body is plain text, so its layout rests on the line breaks and bullet prefix alone; a
    // doubled aCapo leaves a blank line between paragraphs. Inputs are inserted unchecked, and the
    // words around them stay when one is empty: without a return place the sentence ends "presso
    // la sede di .".
    return QStringLiteral("Gentile Cliente,") + aCapo + aCapo
           + QStringLiteral("la presente è per confermare la prenotazione effettuata a nome di ") + t("txtCliente")
           + QStringLiteral(" relativa al noleggio del seguente veicolo:") + aCapo + aCapo
           + punto + QStringLiteral("Tipo: ") + t("txtVeicolo") + aCapo
           + punto + QStringLiteral("Marca e modello: ") + t("txtMarca") + u' ' + t("txtModello") + aCapo
           + punto + QStringLiteral("Targa: ") + t("txtTarga") + aCapo
           + punto + QStringLiteral("Colore: ") + t("txtColore") + aCapo
           + punto + QStringLiteral("Posti: ") + t("txtPosti") + aCapo + aCapo
           + QStringLiteral("La partenza avverrà in data ") + t("txtGiornoRit") + u' ' + t("txtMeseRit") + u' '
           + t("lblAnnoRit") + QStringLiteral(" alle ore ") + t("txtOreRit") + u':' + t("txtMinutiRit")
           + QStringLiteral(" presso la sede di ") + t("txtSedeRit")
           + QStringLiteral(" mentre il rientro è previsto in data ") + t("txtGiornoRic") + u' ' + t("txtMeseRic")
           + u' ' + t("lblAnnoRic") + QStringLiteral(" alle ore ") + t("txtOreRic") + u':' + t("txtMinutiRic")
           + QStringLiteral(" presso la sede di ") + t("txtSedeRic") + u'.' + aCapo + aCapo
           + QStringLiteral("Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti.");
}
