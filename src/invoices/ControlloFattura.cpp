/*
 * Validates an invoice record and builds its VAT summary in the same pass. A Controllo object runs
 * tables of header rules, then the invoice lines, the remaining data and the final rounding; the
 * data check ends with the transmitter. A failing check throws Fallito, which the two entry
 * methods catch and turn into the reported failure, so later steps may rely on what earlier ones
 * proved. Lines are summed into the 24 rows as they pass, so a failed run leaves partial sums. The
 * helpers at the edges map rows to controls and disable a command button when the form changes.
 */
#include "invoices/ControlloFattura.h"
#include "common/text/Date.h"
#include "common/controls/Numeri.h"
#include "common/text/Testo.h"
#include "invoices/RecFattura.h"
#include "invoices/TestiXml.h"
#include "invoices/TotaliFattura.h"
#include "platform/Collega.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <QRegularExpression>

// The row must be 0 to 23, as nothing checks it here. Rows 0 to 2 take the numbers 1 to 3; from
// row 3 on the name ends with the suffix of a natura code, row 3 using the first code in the list.
QString CampoImponibileRiga(int riga)
{
    if (riga < kRigheAliquota)
        return NomeNumerato("repImponibile", riga + 1);
    return QStringLiteral("repImponibile") + SuffissoNatura(CodiciNatura()[riga - kRigheAliquota]);
}

// Array fields are numbered from 1, hence the + 1 in both branches: row 2 gives element 3 of
// RifNormativo, row 3 gives element 1 of RifNatura.
CampoFattura RiferimentoRiga(int riga)
{
    if (riga < kRigheAliquota)
        return CAMPO_FATTURA(RifNormativo).Elemento(riga + 1);
    return CAMPO_FATTURA(RifNatura).Elemento(riga - kRigheAliquota + 1);
}

bool PaeseItalia(const QString &paese) { return CodiceXml(paese, 2) == QStringLiteral("IT"); }

bool FormattaImportoRiepilogo(QString &testo)
{
    double x;
    // The number itself is not used, only whether the text parses. Blank text skips the test and
    // becomes "0,00"; on failure the text is left as it was, so the caller can quote it in a
    // message.
    if (!Trim(testo).isEmpty() && !TestoInNumero(testo, x))
        return false;
    testo = NormalizzaImporto(testo, 2, QStringLiteral("0,00"));
    return true;
}

namespace {

#define C(nome) CAMPO_FATTURA(nome)

// Ends the run at the first failing check.
struct Fallito {
    FalloControllo fallo;
};

// ---- the 25 header checks --------------------------------------------------

// A check fails when its field is empty and, where it names another control,
// that control is ticked, filled or empty as it says.
enum class Se { Sempre, Spuntato, Compilato, Vuoto };

// The tested field is also the one that gets the focus on failure. The other field is read only
// when the condition is not Sempre, so those entries leave it default.
struct VerificaCampo {
    CampoFattura campo;
    Se se;
    CampoFattura altro;
    int sezione;
    const char *messaggio;
};

// Order matters: the first entry that fails is the one reported, and two constants below refer to
// positions in this table. Adding or moving an entry before them means adjusting both. The
// client's VAT number uses Vuoto, so it may be missing as long as the tax code is filled.
const VerificaCampo kControlliTesta[] = {
    {C(TipoDocumento), Se::Sempre, {}, 0, "Attenzione: è obbligatorio indicare la tipologia di documento."},
    {C(Numero), Se::Sempre, {}, 0,
     "Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento."},
    {C(Data), Se::Sempre, {}, 0, "Attenzione: è obbligatorio indicare la data di emissione del documento."},
    {C(Divisa), Se::Sempre, {}, 0,
     "Attenzione: è obbligatorio indicare il tipo di valuta utilizzata per esprimere gli importi."},
    {C(DenominazioneDitta), Se::Spuntato, C(DenominazioneDittaInXml), 1,
     "Attenzione: è obbligatorio indicare la denominazione della Ditta emittente oppure togliere il segno di "
     "spunta dalla corrispondente casella per l'inserimento nel file XML."},
    {C(CognomeDitta), Se::Spuntato, C(CognomeDittaInXml), 1,
     "Attenzione: è obbligatorio indicare cognome e nome del titolare della Ditta emittente oppure togliere il "
     "segno di spunta dalla corrispondente casella per l'inserimento nel file XML."},
    {C(IdCodiceDitta), Se::Sempre, {}, 1, "Attenzione: è obbligatorio indicare la partita IVA della Ditta emittente."},
    {C(CodFiscDitta), Se::Sempre, {}, 1,
     "Attenzione: è obbligatorio indicare il codice fiscale della Ditta emittente."},
    {C(RegimeFiscaleDitta), Se::Sempre, {}, 1,
     "Attenzione: è obbligatorio indicare il Regime Fiscale della Ditta emittente."},
    {C(IndirizzoDitta), Se::Sempre, {}, 1,
     "Attenzione: è obbligatorio indicare l'indirizzo e numero civico della sede legale della Ditta emittente."},
    {C(ComuneDitta), Se::Sempre, {}, 1,
     "Attenzione: è obbligatorio indicare il Comune in cui è ubicata la sede legale della Ditta emittente."},
    {C(CapDitta), Se::Sempre, {}, 1,
     "Attenzione: è obbligatorio indicare il CAP del Comune in cui è ubicata la sede legale della Ditta emittente."},
    {C(ProvDitta), Se::Sempre, {}, 1,
     "Attenzione: è obbligatorio indicare la provincia in cui è ubicata la sede legale della Ditta emittente."},
    {C(NumeroREADitta), Se::Compilato, C(UfficioDitta), 1,
     "Attenzione: è obbligatorio indicare il Numero REA della Ditta emittente oppure cancellare la provincia ove "
     "ha sede l'Ufficio del Registro delle Imprese."},
    {C(StatoLiquidazioneDitta), Se::Compilato, C(UfficioDitta), 1,
     "Attenzione: è obbligatorio indicare lo Stato di Liquidazione della Ditta emittente oppure cancellare la "
     "provincia ove ha sede l'Ufficio del Registro delle Imprese."},
    {C(DenominazioneCliente), Se::Spuntato, C(DenominazioneClienteInXml), 2,
     "Attenzione: è obbligatorio indicare la denominazione della Ditta del cliente oppure togliere il segno di "
     "spunta dalla corrispondente casella per l'inserimento nel file XML."},
    {C(CognomeCliente), Se::Spuntato, C(CognomeClienteInXml), 2,
     "Attenzione: è obbligatorio indicare cognome e nome del cliente oppure togliere il segno di spunta dalla "
     "corrispondente casella per l'inserimento nel file XML."},
    {C(IdCodiceCliente), Se::Vuoto, C(CodFiscCliente), 2,
     "Attenzione: è obbligatorio indicare la partita IVA e/o il codice fiscale del cliente."},
    {C(PaeseCliente), Se::Sempre, {}, 2,
     "Attenzione: è obbligatorio indicare il codice del Paese assegnante l'identifcativo fiscale del cliente."},
    {C(CodiceDest), Se::Spuntato, C(CodiceDestInXml), 2,
     "Attenzione: è obbligatorio indicare il Codice Destinatario del cliente oppure togliere il segno di spunta "
     "dalla corrispondente casella per l'inserimento nel file XML."},
    {C(PecDest), Se::Spuntato, C(PecDestInXml), 2,
     "Attenzione: è obbligatorio indicare l'indirizzo della PEC del cliente oppure togliere il segno di spunta "
     "dalla corrispondente casella per l'inserimento nel file XML."},
    // The recipient-code rule runs here, before check 22.
    {C(IndirizzoCliente), Se::Sempre, {}, 2,
     "Attenzione: è obbligatorio indicare l'indirizzo e numero civico del cliente."},
    {C(ComuneCliente), Se::Sempre, {}, 2,
     "Attenzione: è obbligatorio indicare il Comune in cui risiede il cliente."},
    {C(CapCliente), Se::Sempre, {}, 2,
     "Attenzione: è obbligatorio indicare il CAP del Comune in cui risiede il cliente."},
    {C(NazioneCliente), Se::Sempre, {}, 2,
     "Attenzione: è obbligatorio indicare la nazione in cui risiede il cliente."},
    // The first name goes into the file beside the surname.
    {C(NomeDitta), Se::Spuntato, C(CognomeDittaInXml), 1,
     "Attenzione: è obbligatorio indicare il nome del titolare della Ditta emittente oppure togliere il segno di "
     "spunta dalla corrispondente casella per l'inserimento nel file XML."},
    {C(NomeCliente), Se::Spuntato, C(CognomeClienteInXml), 2,
     "Attenzione: è obbligatorio indicare il nome del cliente oppure togliere il segno di spunta dalla "
     "corrispondente casella per l'inserimento nel file XML."},
};
// Counted from 0, so 21 is the client's address. The PEC entry, at 20, has been checked by then.
constexpr int kRegolaCodiceDest = 21; // the rule runs before this entry
// The first four entries of the table, from document type to currency, which PrimaDelFile runs on
// their own.
constexpr int kControlliDocumento = 4; // the document row

// ---- the forms of the texts that go into the file -------------------------

const QString kTestoFuoriFormato = QStringLiteral(
    "Attenzione: il campo evidenziato contiene il carattere \"%1\", che non può essere inserito nel file XML.");
const QString kTestoTroppoLungo = QStringLiteral(
    "Attenzione: il testo del campo evidenziato supera i %1 caratteri ammessi nel file XML.");
const QString kPartitaIvaItaliana = QStringLiteral(
    "Attenzione: con il Paese \"IT - Italia\" il campo \"Partita IVA italiana / ID fiscale estero\" del cliente "
    "deve contenere una partita IVA di 11 cifre.");
// The first placeholder takes the text as typed, the second the form it should have had.
const QString kImportoFuoriFormato = QStringLiteral(
    "Attenzione: il valore \"%1\" del campo evidenziato deve essere indicato nella forma \"%2\".");

bool Vuoto(const QString &s) { return Trim(s).isEmpty(); }

// Latin-1 for the text fields of the format, ASCII for its codes; no control
// characters in either.
std::optional<QChar> CarattereVietato(const QString &testo, bool soloAscii)
{
    // Stops at the first refused character, which the caller quotes in its message. Empty text
    // passes.
    for (QChar c : testo) {
        const ushort u = c.unicode();
        // ASCII fields take 0x20 to 0x7E; the others also take 0xA0 to 0xFF, with the gap from
        // 0x7F to 0x9F refused in both. So "à" (0xE0) passes in a name but not in a code, and the
        // euro sign (0x20AC) fails everywhere.
        if (u < 0x20 || u > (soloAscii ? 0x7E : 0xFF) || (u >= 0x7F && u < 0xA0))
            return c;
    }
    return std::nullopt;
}

struct CampoTesto {
    CampoFattura campo;
    int sezione;
    int massimo; // characters the format takes (0: no limit)
    bool ascii;
};

// Applied after the mandatory checks, so a field still empty here is one that may be empty, and it
// passes. Fields whose form rule already fixes characters and length, such as the CAP, are left to
// kFormeTesta.
const CampoTesto kTestiTesta[] = {
    {C(Numero), 0, 20, true},
    {C(DenominazioneDitta), 1, 80, false},
    {C(NomeDitta), 1, 60, false},
    {C(CognomeDitta), 1, 60, false},
    {C(IdCodiceDitta), 1, 28, true},
    {C(IndirizzoDitta), 1, 60, false},
    {C(ComuneDitta), 1, 60, false},
    {C(NumeroREADitta), 1, 20, true},
    {C(TelefonoDitta), 1, 12, true},
    {C(EmailDitta), 1, 256, true},
    {C(DenominazioneCliente), 2, 80, false},
    {C(NomeCliente), 2, 60, false},
    {C(CognomeCliente), 2, 60, false},
    {C(IdCodiceCliente), 2, 28, true},
    {C(PecDest), 2, 256, true},
    {C(IndirizzoCliente), 2, 60, false},
    {C(ComuneCliente), 2, 60, false},
};

const CampoTesto kTestiAltri[] = {
    // A long reason is written in pieces of 200.
    {C(Causale), 6, 0, false},
    {C(Beneficiario), 6, 200, false},
    {C(NumeroDDT), 6, 20, true},
};

// A form rule of a filled field: true when the trimmed text passes.
struct Forma {
    CampoFattura campo;
    int sezione;
    // Receives trimmed, non-empty text from controllaForma, so a rule need not deal with blanks.
    bool (*valida)(const QString &);
    const char *messaggio;
};

// Matches the whole text, not a part of it: five digits are accepted by "[0-9]{5}", six are not.
// The cache is shared by all calls and has no lock, so the checks must run on one thread.
bool Corrisponde(const QString &schema, const QString &testo)
{
    // Each form compiled once.
    static QHash<QString, QRegularExpression> compilate;
    auto it = compilate.constFind(schema);
    // insert returns an iterator to the new entry, so both paths end with a valid one to match
    // with.
    if (it == compilate.constEnd())
        it = compilate.insert(schema, QRegularExpression(QRegularExpression::anchoredPattern(schema)));
    return it->match(testo).hasMatch();
}
bool Corrisponde(const char *schema, const QString &testo) { return Corrisponde(QString::fromLatin1(schema), testo); }

// Tests characters and length only. Lower-case letters fail, since the text is not converted
// first.
bool CodiceFiscale(const QString &t) { return Corrisponde("[A-Z0-9]{11,16}", t); }
bool Cap(const QString &t) { return Corrisponde("[0-9]{5}", t); }
// Only the lower limit is here; the upper one of 12 characters is in kTestiTesta, which runs
// earlier.
bool Telefono(const QString &t) { return t.size() >= 5; }
bool Provincia(const QString &t) { return Corrisponde("[A-Z]{2}", t); }
bool CodiceDestinatario(const QString &t) { return Corrisponde("[A-Z0-9]{7}", t); }
bool Indirizzo(const QString &t)
{
    // name@domain, the domain with a dot; the characters an address may hold.
    const char *parte = "[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+";
    const QString p = QString::fromLatin1(parte);
    // Both sides of the @ are parts joined by single dots. The local side may be a single part,
    // while the closing "+" requires at least one dot in the domain. Two dots in a row fail,
    // because a part needs at least one character.
    const QString schema = p + QStringLiteral("(\\.") + p + QStringLiteral(")*@") + p + QStringLiteral("(\\.") + p
        + QStringLiteral(")+");
    // The length is a separate condition: six characters are refused even when they fit the
    // pattern.
    return t.size() >= 7 && Corrisponde(schema, t);
}

bool Data(const QString &t) { return DataValida(t); }

// Blank fields pass these rules; whether a field may be blank was settled by kControlliTesta.
const Forma kFormeTesta[] = {
    {C(Data), 0, &Data, "Attenzione: la data di emissione del documento non è valida (gg/mm/aaaa)."},
    {C(CodFiscDitta), 1, &CodiceFiscale,
     "Attenzione: il codice fiscale della Ditta emittente deve essere composto da 11 a 16 lettere maiuscole o cifre."},
    {C(CapDitta), 1, &Cap, "Attenzione: il CAP della Ditta emittente deve essere composto da 5 cifre."},
    {C(TelefonoDitta), 1, &Telefono,
     "Attenzione: il numero di telefono della Ditta emittente deve essere composto da almeno 5 caratteri."},
    {C(EmailDitta), 1, &Indirizzo,
     "Attenzione: l'indirizzo e-mail della Ditta emittente non è corretto (nome@dominio)."},
    {C(CodFiscCliente), 2, &CodiceFiscale,
     "Attenzione: il codice fiscale del cliente deve essere composto da 11 a 16 lettere maiuscole o cifre."},
    {C(CodiceDest), 2, &CodiceDestinatario,
     "Attenzione: il Codice Destinatario del cliente deve essere composto da 7 lettere maiuscole o cifre."},
    {C(PecDest), 2, &Indirizzo, "Attenzione: l'indirizzo della PEC del cliente non è corretto (nome@dominio)."},
    {C(CapCliente), 2, &Cap, "Attenzione: il CAP del cliente deve essere composto da 5 cifre."},
    {C(ProvCliente), 2, &Provincia,
     "Attenzione: la provincia del cliente deve essere indicata con la sigla di 2 lettere maiuscole."},
};

// An amount typed or imported: its text as its field's normalisation leaves it.
struct CampoImporto {
    CampoFattura campo;
    int sezione;
    int decimali;
};

const Forma kFormeAltri[] = {
    {C(DataDDT), 6, &Data, "Attenzione: la data del documento di trasporto non è valida (gg/mm/aaaa)."},
};

const CampoImporto kImportiTesta[] = {{C(CapitaleSociale), 1, 2}};
const CampoImporto kImportiAltri[] = {{C(ImportoBollo), 6, 2}, {C(ImportoPagamento), 6, 2}};

class Controllo {
public:
    // Keeps a reference to the invoice data, not a copy, so the data must outlive this object.
    // Both callers use it as a temporary within one expression.
    Controllo(const DatiFattura &d, ComandoControllo c) : m_d(d), m_comando(c) {}

    // Repeats the document row and the transmitter only. It prepares no summary rows and reads no
    // lines, so it says nothing about the rest of the invoice.
    std::optional<FalloControllo> PrimaDelFile()
    {
        try {
            for (int i = 0; i < kControlliDocumento; ++i)
                if (condizione(kControlliTesta[i]))
                    fallisci(QString::fromUtf8(kControlliTesta[i].messaggio), 0, kControlliTesta[i].campo);
            trasmittente();
        } catch (const Fallito &f) {
            return f.fallo;
        }
        return std::nullopt;
    }

    // The order is binding: the lines look up their rate in the codes set by preparaRighe, and the
    // completion needs every line already summed. On failure the result still returns, with the
    // rows as far as they got and, if the completion was not reached, totals of "---".
    EsitoControllo Esegui()
    {
        preparaRighe();
        try {
            controlliTesta();
            linee();
            altriDati();
            completa();
            // Runs after the completion, so a transmitter failure comes with completo already true
            // and final amounts in the rows. A caller of the data check must therefore look at
            // fallo too, not at completo alone.
            if (m_comando == ComandoControllo::ControlloDati)
                trasmittente();
        } catch (const Fallito &f) {
            m_esito.fallo = f.fallo;
        }
        return m_esito;
    }

private:
    const DatiFattura &m_d;
    ComandoControllo m_comando;
    EsitoControllo m_esito;

    QString testo(const CampoFattura &campo) const { return m_d.testo(campo); }
    // Field f of line n.
    static CampoFattura L(CampoFattura f, int n) { return f.Elemento(n); }

    // Does not return, so the checks can be written one after the other without testing results. A
    // line of 0 means the failure belongs to no invoice line.
    [[noreturn]] static void fallisci(const QString &messaggio, int sezione, const CampoFattura &campo, int linea = 0)
    {
        throw Fallito{{messaggio, sezione, campo.Controllo(), linea, false}};
    }
    // A control that no field binds: the transmitter.
    [[noreturn]] static void fallisci(const QString &messaggio, const QString &controllo)
    {
        throw Fallito{{messaggio, 0, controllo, 0, false}};
    }
    // For amounts that cannot be read as numbers while summing. It names no section or control and
    // sets errore, which tells it apart from a failed field check.
    [[noreturn]] static void nonNumero(const QString &messaggio) { throw Fallito{{messaggio, 0, QString(), 0, true}}; }

    void preparaRighe()
    {
        for (int r = 0; r < kRigheRiepilogo; ++r) {
            RigaRiepilogo &riga = m_esito.righe[r];
            // Rates are trimmed because the lines are compared with them after trimming. An unset
            // rate leaves an empty code, which matches no line, since only non-empty rates are
            // looked up. Natura rows start at 3, so row 3 takes code 0 of the list.
            riga.aliquota = r < kRigheAliquota;
            riga.codice = riga.aliquota ? Trim(m_d.aliquote[std::size_t(r)])
                                        : CodiciNatura()[r - kRigheAliquota];
        }
    }

    // ---- header ----

    bool condizione(const VerificaCampo &c) const
    {
        // A filled field passes whatever its condition says; the switch below only decides whether
        // an empty one is an error. An empty surname, for example, fails if its box for the XML
        // file is ticked and passes if it is not.
        if (!Vuoto(testo(c.campo)))
            return false;
        switch (c.se) {
        case Se::Sempre:
            return true;
        case Se::Spuntato:
            return m_d.spuntato(c.altro);
        case Se::Compilato:
            return !Vuoto(testo(c.altro));
        case Se::Vuoto:
            return Vuoto(testo(c.altro));
        }
        // Reached only by a value outside the enum, as the switch covers all four.
        return false;
    }

    void controlliTesta()
    {
        int i = 0;
        for (const VerificaCampo &c : kControlliTesta) {
            // The increment must stay in the first operand: && skips the others when the index
            // differs, and the count would then go wrong. The flag is set before entry 21 is
            // tested, so it stays in the result even if that entry fails.
            if (i++ == kRegolaCodiceDest && !Vuoto(testo(C(PecDest))) && m_d.spuntato(C(PecDestInXml)))
                m_esito.codiceDestPec = true;
            if (condizione(c))
                fallisci(QString::fromUtf8(c.messaggio), c.sezione, c.campo);
        }
        // Characters and lengths come before the forms, so a forbidden character is reported as
        // such and not as a malformed address.
        for (const CampoTesto &t : kTestiTesta)
            controllaTesto(t.campo, t.sezione, t.massimo, t.ascii);
        for (const Forma &f : kFormeTesta)
            controllaForma(f);
        // An empty number is accepted here because the table has already required a tax code in
        // its place. For Italy exactly 11 digits pass, without a country prefix; no check digit is
        // computed.
        const QString idCodice = Trim(testo(C(IdCodiceCliente)));
        if (!idCodice.isEmpty() && PaeseItalia(testo(C(PaeseCliente))) && !Corrisponde("[0-9]{11}", idCodice))
            fallisci(kPartitaIvaItaliana, 2, C(IdCodiceCliente));
        for (const CampoImporto &i : kImportiTesta)
            controllaImporto(i.campo, i.sezione, i.decimali);
    }

    // The recipient code is recognised by its offset in the record. The substitution depends on
    // codiceDestPec, so the table of mandatory fields must have run first; otherwise a leftover
    // text in that field would be judged instead of the seven zeros.
    void controllaForma(const Forma &f)
    {
        QString t = Trim(testo(f.campo));
        // The PEC choice sends "0000000", whatever the field held.
        if (f.campo.offset == C(CodiceDest).offset && m_esito.codiceDestPec)
            t = QStringLiteral("0000000");
        // Empty text is left alone, as optional fields come through here too.
        if (!t.isEmpty() && !f.valida(t))
            fallisci(QString::fromUtf8(f.messaggio), f.sezione, f.campo);
    }

    // Works on the trimmed text, so blanks around it neither count nor fail.
    void controllaTesto(const CampoFattura &campo, int sezione, int massimo, bool ascii, int linea = 0)
    {
        const QString t = Trim(testo(campo));
        if (const auto c = CarattereVietato(t, ascii))
            fallisci(kTestoFuoriFormato.arg(*c), sezione, campo, linea);
        // The character test above leaves only characters of one UTF-16 unit, so size() is the
        // true number of characters. Exactly the maximum still passes: 20 of 20 is fine, 21 is
        // not.
        if (massimo > 0 && t.size() > massimo)
            fallisci(kTestoTroppoLungo.arg(massimo), sezione, campo, linea);
    }

    // Accepts an amount only if it is already written in its normal form; the text is compared,
    // not corrected. With two decimals "12,5" becomes "12,50", differs, and is refused with
    // "12,50" as the form to use.
    void controllaImporto(const CampoFattura &campo, int sezione, int decimali, int linea = 0, bool obbligatorio = false,
                          bool negativo = true)
    {
        // An optional amount may be empty. A mandatory one goes on, becomes "0,00", differs from
        // the empty text and fails below.
        const QString t = Trim(testo(campo));
        if (t.isEmpty() && !obbligatorio)
            return;
        const QString normale = NormalizzaImporto(t, decimali, QStringLiteral("0,00"));
        // Digits the format takes before the comma: 11 for amounts.
        const bool forma = Corrisponde(negativo ? "-?[0-9]{1,11},[0-9]+" : "[0-9]{1,11},[0-9]+", normale);
        // If even the normal form breaks the pattern, for instance with 12 digits before the comma
        // or a minus where none is allowed, the message shows "0,00" as the model instead.
        if (t != normale || !forma)
            fallisci(kImportoFuoriFormato.arg(t, forma ? normale : QStringLiteral("0,00")), sezione, campo, linea);
    }

    // ---- lines ----

    // A configured rate: two decimals, above 0 and at most 100.
    static bool AliquotaValida(const QString &t)
    {
        double v;
        // The pattern comes first, so v is read only after a successful conversion. "22,00" and
        // "100,00" pass; "22" fails for its missing decimals, "0,00" and "100,01" for their value.
        return Corrisponde("[0-9]{1,3},[0-9]{2}", t) && TestoInNumero(t, v) && v > 0 && v <= 100;
    }

    void linee()
    {
        if (Vuoto(testo(L(C(PrezzoTot), 1))))
            fallisci(QStringLiteral("Attenzione: è obbligatorio compilare la prima linea relativa ai beni e servizi "
                                    "forniti."),
                     3, L(C(Quant), 1), 1);
        for (int n = 1; n <= kLineeFattura; ++n) {
            if (Vuoto(testo(L(C(PrezzoTot), n))))
                continue;
            controllaLinea(n);
            aggiungiLinea(n);
        }
    }

    void controllaLinea(int n)
    {
        const QString iva = Trim(testo(L(C(PercIva), n)));
        const QString esenz = Trim(testo(L(C(Esenz), n)));
        // A line needs a rate or a natura code. If both are filled the rate wins, here and in
        // aggiungiLinea, and the natura code is not examined.
        if (iva.isEmpty() && esenz.isEmpty())
            fallisci(QStringLiteral("Attenzione: è obbligatorio indicare la natura della non imponibilità per i beni e "
                                    "servizi a cui non si applica l'IVA."),
                     3, L(C(Esenz), n), n);
        if (Vuoto(testo(L(C(DescBene), n))))
            fallisci(QStringLiteral("Attenzione: è obbligatorio indicare la descrizione del bene o servizio fornito."), 3,
                     L(C(DescBene), n), n);
        if (!iva.isEmpty()) {
            // The rate must equal a configured one as text, so "22" on a line does not match a
            // configured "22,00".
            if (rigaAliquota(iva) < 0)
                fallisci(QStringLiteral("Attenzione: l'aliquota IVA \"%1\" della linea %2 non è una delle aliquote IVA "
                                        "impostate per le fatture.")
                             .arg(iva)
                             .arg(n),
                         3, L(C(PercIva), n), n);
            // Not redundant after the match above: the configured rate may itself be unusable. If
            // the settings hold "0,00", a line with "0,00" finds its row and is stopped here.
            if (!AliquotaValida(iva))
                fallisci(QStringLiteral("Attenzione: l'aliquota IVA \"%1\" della linea %2 non è valida: indicare un "
                                        "valore maggiore di 0 e non superiore a 100, con due decimali.")
                             .arg(iva)
                             .arg(n),
                         3, L(C(PercIva), n), n);
        } else if (!CodiciNatura().contains(esenz)) {
            // This test guarantees that the indexOf in aggiungiLinea finds the code; a -1 there
            // would send the line to row 2, a rate row.
            fallisci(QStringLiteral("Attenzione: il codice natura \"%1\" della linea %2 non è ammesso: sceglierne uno "
                                    "dalla tabella delle nature IVA.")
                         .arg(esenz)
                         .arg(n),
                     3, L(C(Esenz), n), n);
        }
        controllaTesto(L(C(DescBene), n), 3, 1000, false, n);
        // Quantity and unit price are mandatory. The quantity may not carry a minus sign, while
        // the price may, and has four decimals instead of two.
        controllaImporto(L(C(Quant), n), 3, 2, n, true, false);
        controllaImporto(L(C(PrezzoUni), n), 3, 4, n, true);
        const CampoFattura sconto = L(C(PercSconto), n);
        controllaImporto(sconto, 3, 2, n);
        double s = 0;
        // The form check lets a minus through, so the range is tested apart: "-5,00" and "150,00"
        // are well written but fail here. An empty discount is accepted.
        if (!Vuoto(testo(sconto)) && (!TestoInNumero(testo(sconto), s) || s < 0 || s > 100))
            fallisci(QStringLiteral("Attenzione: la percentuale di sconto della linea %1 deve essere compresa tra 0 e "
                                    "100.")
                         .arg(n),
                     3, sconto, n);
    }

    // The first rate row of the line's rate: equal rates count once.
    int rigaAliquota(const QString &iva) const
    {
        // With "22,00" configured in rows 0 and 2, lines at that rate all go to row 0 and row 2
        // stays empty. Returns -1 for a rate that is not configured.
        for (int r = 0; r < kRigheAliquota; ++r)
            if (m_esito.righe[r].codice == iva)
                return r;
        return -1;
    }

    // A line with a rate goes to its rate row, one without to its natura row.
    void aggiungiLinea(int n)
    {
        const QString iva = Trim(testo(L(C(PercIva), n)));
        // Both lookups succeed because controllaLinea has run for this line. The first natura code
        // gives 3 + 0, so row 3.
        const int r = iva.isEmpty()
            ? kRigheAliquota + int(CodiciNatura().indexOf(Trim(testo(L(C(Esenz), n)))))
            : rigaAliquota(iva);
        RigaRiepilogo &riga = m_esito.righe[r];
        const QString netto = testo(L(C(Imponibile), n));
        // The line is recorded before its amount is read, so after a number error it is already
        // listed although not summed.
        m_esito.linee.push_back(n);
        riga.linee.push_back(n);
        if (n == 1) {
            // Line 1 is copied as the totals wrote it.
            riga.imponibile = Trim(netto);
            return;
        }
        double prima = 0;
        long double importo;
        if (!Vuoto(riga.imponibile) && !TestoInNumero(riga.imponibile, prima))
            nonNumero(MessaggioNumeroNonValido({riga.linee.front(), QStringLiteral("imponibile"), Trim(riga.imponibile)}));
        if (!TestoInNumeroEsteso(netto, importo))
            nonNumero(MessaggioNumeroNonValido({n, QStringLiteral("imponibile"), Trim(netto)}));
        riga.imponibile = NumeroInTesto(double(importo + static_cast<long double>(prima)));
    }

    // ---- other data ----

    void altriDati()
    {
        for (const CampoTesto &t : kTestiAltri)
            controllaTesto(t.campo, t.sezione, t.massimo, t.ascii);
        for (const Forma &f : kFormeAltri)
            controllaForma(f);
        for (const CampoImporto &i : kImportiAltri)
            controllaImporto(i.campo, i.sezione, i.decimali);
        // Covers all 24 legal references, including those of rows that received no line.
        for (int r = 0; r < kRigheRiepilogo; ++r)
            controllaTesto(RiferimentoRiga(r), 4, 100, false);
    }

    // ---- completion ----

    static long double Numero(const QString &t)
    {
        long double v;
        if (!TestoInNumeroEsteso(t, v))
            nonNumero(QStringLiteral("Attenzione: il valore \"%1\" del riepilogo IVA non è un numero valido.").arg(Trim(t)));
        return v;
    }

    // The sum of the non-empty texts, each added in extended precision and kept as a double.
    static QString Somma(const std::vector<const QString *> &testi)
    {
        // Empty cells are skipped, so with nothing to add the result is the text of 0.
        double t = 0;
        for (const QString *s : testi)
            if (!s->isEmpty())
                t = double(Numero(*s) + static_cast<long double>(t));
        return NumeroInTesto(t);
    }

    // Takes a copy, so the caller's cell keeps its unrounded text. Blank cells come back as
    // "0,00".
    static QString Formattato(QString t)
    {
        if (!FormattaImportoRiepilogo(t))
            nonNumero(QStringLiteral("Attenzione: il valore \"%1\" del riepilogo IVA non è un numero valido.").arg(Trim(t)));
        return t;
    }

    void completa()
    {
        // Tax and totals are worked out from unrounded values and rounding comes last. A net of 50
        // at "22,00" gives 50 * 22 / 100 = 11. Two taxes of 0,004 each show as zero, yet their sum
        // of 0,008 makes a total of "0,01".
        auto &righe = m_esito.righe;
        // The tax from the net before its rounding.
        for (int r = 0; r < kRigheAliquota; ++r)
            if (!Vuoto(righe[r].imponibile))
                righe[r].imposta = NumeroInTesto(double(Numero(righe[r].imponibile) * Numero(righe[r].codice) / 100));
        // The lists hold pointers into the rows, not copies. Natura rows add to the net total
        // only, as they carry no tax.
        std::vector<const QString *> imposte, imponibili;
        for (int r = 0; r < kRigheRiepilogo; ++r) {
            imponibili.push_back(&righe[r].imponibile);
            if (r < kRigheAliquota)
                imposte.push_back(&righe[r].imposta);
        }
        // Must come before the loops below, which overwrite the same cells with rounded or empty
        // text; summed afterwards, the totals would add rounded amounts.
        const QString totImposta = Somma(imposte);
        const QString totImponibile = Somma(imponibili);
        for (RigaRiepilogo &riga : righe) {
            riga.imponibileImporto = Formattato(riga.imponibile);
            riga.impostaImporto = Formattato(riga.imposta);
        }
        // Zero amounts are blanked for display, while the fields ending in Importo keep "0,00". A
        // natura row has an empty tax cell in every case and "0,00" as its tax amount.
        for (RigaRiepilogo &riga : righe) {
            riga.imponibile = riga.imponibileImporto == QStringLiteral("0,00") ? QString() : riga.imponibileImporto;
            riga.imposta = !riga.aliquota || riga.impostaImporto == QStringLiteral("0,00") ? QString() : riga.impostaImporto;
        }
        m_esito.totImponibile = Formattato(totImponibile);
        m_esito.totImposta = Formattato(totImposta);
        // Set last, so an exception anywhere above leaves it false.
        m_esito.completo = true;
    }

    // ---- transmitter ----

    void trasmittente()
    {
        // These values are not part of the invoice record, so the failures name their controls
        // directly. Only a minimum length is tested.
        if (m_d.codFiscTrasmittente.size() < 11)
            fallisci(QStringLiteral("Attenzione: il codice fiscale del soggetto trasmittente non è corretto."),
                     QStringLiteral("txtCodFiscTra"));
        if (m_d.progressivoInvio.size() < 5)
            fallisci(QStringLiteral("Attenzione: il Progressivo invio deve essere composto da 5 caratteri alfanumerici."),
                     QStringLiteral("txtProgressivo"));
    }
};

} // namespace

EsitoControllo ControllaFattura(const DatiFattura &dati, ComandoControllo comando)
{
    return Controllo(dati, comando).Esegui();
}

std::optional<FalloControllo> ControllaPrimaDelFile(const DatiFattura &dati)
{
    // The command only satisfies the constructor; PrimaDelFile does not read it.
    return Controllo(dati, ComandoControllo::ControlloDati).PrimaDelFile();
}

void RitiraSuModifica(QWidget *modulo, QPushButton *comando)
{
    // Only disables: enabling the button again is up to the code that runs the check.
    auto ritira = [comando] { comando->setEnabled(false); };
    // The search covers nested controls but only those existing now, so call this once the form is
    // built. textChanged also fires when code sets a text, so loading a record withdraws the
    // command too. Names starting with "rep" are left out because the summary amounts use them;
    // writing the results would otherwise disable the button.
    for (QLineEdit *e : modulo->findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty() && !e->objectName().startsWith(QStringLiteral("rep")))
            Collega(e, &QLineEdit::textChanged, comando, ritira);
    for (QComboBox *c : modulo->findChildren<QComboBox *>())
        Collega(c, &QComboBox::currentTextChanged, comando, ritira);
    // Covers check boxes and radio buttons through their common base; ordinary push buttons are
    // not checkable and are skipped.
    for (QAbstractButton *b : modulo->findChildren<QAbstractButton *>())
        if (b->isCheckable())
            Collega(b, &QAbstractButton::toggled, comando, ritira);
}
