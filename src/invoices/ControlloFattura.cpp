#include "invoices/ControlloFattura.h"
#include "common/Date.h"
#include "common/Numeri.h"
#include "common/Testo.h"
#include "invoices/RecFattura.h"
#include "invoices/TotaliFattura.h"
#include "platform/Collega.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QRegularExpression>

QString CampoImponibileRiga(int riga)
{
    if (riga < kRigheAliquota)
        return NomeNumerato("repImponibile", riga + 1);
    return QStringLiteral("repImponibile") + SuffissoNatura(CodiciNatura()[riga - kRigheAliquota]);
}

QString CampoRiferimentoRiga(int riga)
{
    if (riga < kRigheAliquota)
        return NomeNumerato("RepRife", riga + 1);
    return QStringLiteral("RepRife") + SuffissoNatura(CodiciNatura()[riga - kRigheAliquota]);
}

bool FormattaImportoRiepilogo(QString &testo)
{
    double x;
    if (!Trim(testo).isEmpty() && !TestoInNumero(testo, x))
        return false;
    testo = NormalizzaImporto(testo, 2, QStringLiteral("0,00"));
    return true;
}

namespace {

// Ends the run at the first failing check.
struct Fallito {
    FalloControllo fallo;
};

// ---- the 25 header checks --------------------------------------------------

// A check fails when its field is empty and, where it names another control,
// that control is ticked, filled or empty as it says.
enum class Se { Sempre, Spuntato, Compilato, Vuoto };

struct VerificaCampo {
    const char *campo;
    Se se;
    const char *altro;
    int sezione;
    const char *messaggio;
};

const VerificaCampo kControlliTesta[] = {
    {"txtTipoDocumento", Se::Sempre, nullptr, 0, "Attenzione: è obbligatorio indicare la tipologia di documento."},
    {"txtNumero", Se::Sempre, nullptr, 0,
     "Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento."},
    {"txtData", Se::Sempre, nullptr, 0, "Attenzione: è obbligatorio indicare la data di emissione del documento."},
    {"txtDivisa", Se::Sempre, nullptr, 0,
     "Attenzione: è obbligatorio indicare il tipo di valuta utilizzata per esprimere gli importi."},
    {"txtDenominazioneDitta", Se::Spuntato, "optDenominazioneDitta", 1,
     "Attenzione: è obbligatorio indicare la denominazione della Ditta emittente oppure togliere il segno di "
     "spunta dalla corrispondente casella per l'inserimento nel file XML."},
    {"txtCognomeDitta", Se::Spuntato, "optCognomeDitta", 1,
     "Attenzione: è obbligatorio indicare cognome e nome del titolare della Ditta emittente oppure togliere il "
     "segno di spunta dalla corrispondente casella per l'inserimento nel file XML."},
    {"txtIdCodiceDitta", Se::Sempre, nullptr, 1, "Attenzione: è obbligatorio indicare la partita IVA della Ditta emittente."},
    {"txtCodFiscDitta", Se::Sempre, nullptr, 1,
     "Attenzione: è obbligatorio indicare il codice fiscale della Ditta emittente."},
    {"txtRegimeFiscaleDitta", Se::Sempre, nullptr, 1,
     "Attenzione: è obbligatorio indicare il Regime Fiscale della Ditta emittente."},
    {"txtIndirizzoDitta", Se::Sempre, nullptr, 1,
     "Attenzione: è obbligatorio indicare l'indirizzo e numero civico della sede legale della Ditta emittente."},
    {"txtComuneDitta", Se::Sempre, nullptr, 1,
     "Attenzione: è obbligatorio indicare il Comune in cui è ubicata la sede legale della Ditta emittente."},
    {"txtCapDitta", Se::Sempre, nullptr, 1,
     "Attenzione: è obbligatorio indicare il CAP del Comune in cui è ubicata la sede legale della Ditta emittente."},
    {"txtProvDitta", Se::Sempre, nullptr, 1,
     "Attenzione: è obbligatorio indicare la provincia in cui è ubicata la sede legale della Ditta emittente."},
    {"txtNumeroREADitta", Se::Compilato, "txtUfficioDitta", 1,
     "Attenzione: è obbligatorio indicare il Numero REA della Ditta emittente oppure cancellare la provincia ove "
     "ha sede l'Ufficio del Registro delle Imprese."},
    {"txtStatoLiquidazioneDitta", Se::Compilato, "txtUfficioDitta", 1,
     "Attenzione: è obbligatorio indicare lo Stato di Liquidazione della Ditta emittente oppure cancellare la "
     "provincia ove ha sede l'Ufficio del Registro delle Imprese."},
    {"txtDenominazioneCliente", Se::Spuntato, "chkDenominazioneCliente", 2,
     "Attenzione: è obbligatorio indicare la denominazione della Ditta del cliente oppure togliere il segno di "
     "spunta dalla corrispondente casella per l'inserimento nel file XML."},
    {"txtCognomeCliente", Se::Spuntato, "chkCognomeCliente", 2,
     "Attenzione: è obbligatorio indicare cognome e nome del cliente oppure togliere il segno di spunta dalla "
     "corrispondente casella per l'inserimento nel file XML."},
    {"txtIdCodiceCliente", Se::Vuoto, "txtCodFiscCliente", 2,
     "Attenzione: è obbligatorio indicare la partita IVA e/o il codice fiscale del cliente."},
    {"txtPaeseCliente", Se::Sempre, nullptr, 2,
     "Attenzione: è obbligatorio indicare il codice del Paese assegnante l'identifcativo fiscale del cliente."},
    {"txtCodiceDest", Se::Spuntato, "chkCodiceDest", 2,
     "Attenzione: è obbligatorio indicare il Codice Destinatario del cliente oppure togliere il segno di spunta "
     "dalla corrispondente casella per l'inserimento nel file XML."},
    {"txtPecDest", Se::Spuntato, "chkPecDest", 2,
     "Attenzione: è obbligatorio indicare l'indirizzo della PEC del cliente oppure togliere il segno di spunta "
     "dalla corrispondente casella per l'inserimento nel file XML."},
    // The recipient-code rule runs here, before check 22.
    {"txtIndirizzoCliente", Se::Sempre, nullptr, 2,
     "Attenzione: è obbligatorio indicare l'indirizzo e numero civico del cliente."},
    {"txtComuneCliente", Se::Sempre, nullptr, 2,
     "Attenzione: è obbligatorio indicare il Comune in cui risiede il cliente."},
    {"txtCapCliente", Se::Sempre, nullptr, 2,
     "Attenzione: è obbligatorio indicare il CAP del Comune in cui risiede il cliente."},
    {"txtNazioneCliente", Se::Sempre, nullptr, 2,
     "Attenzione: è obbligatorio indicare la nazione in cui risiede il cliente."},
    // The first name goes into the file beside the surname.
    {"txtNomeDitta", Se::Spuntato, "optCognomeDitta", 1,
     "Attenzione: è obbligatorio indicare il nome del titolare della Ditta emittente oppure togliere il segno di "
     "spunta dalla corrispondente casella per l'inserimento nel file XML."},
    {"txtNomeCliente", Se::Spuntato, "chkCognomeCliente", 2,
     "Attenzione: è obbligatorio indicare il nome del cliente oppure togliere il segno di spunta dalla "
     "corrispondente casella per l'inserimento nel file XML."},
};
constexpr int kRegolaCodiceDest = 21; // the rule runs before this entry
constexpr int kControlliDocumento = 4; // the document row

// ---- the forms of the texts that go into the file -------------------------

const QString kTestoFuoriFormato = QStringLiteral(
    "Attenzione: il campo evidenziato contiene il carattere \"%1\", che non può essere inserito nel file XML.");
const QString kTestoTroppoLungo = QStringLiteral(
    "Attenzione: il testo del campo evidenziato supera i %1 caratteri ammessi nel file XML.");
const QString kImportoFuoriFormato = QStringLiteral(
    "Attenzione: il valore \"%1\" del campo evidenziato deve essere indicato nella forma \"%2\".");

bool Vuoto(const QString &s) { return Trim(s).isEmpty(); }

// Latin-1 for the text fields of the format, ASCII for its codes; no control
// characters in either.
std::optional<QChar> CarattereVietato(const QString &testo, bool soloAscii)
{
    for (QChar c : testo) {
        const ushort u = c.unicode();
        if (u < 0x20 || u > (soloAscii ? 0x7E : 0xFF) || (u >= 0x7F && u < 0xA0))
            return c;
    }
    return std::nullopt;
}

struct CampoTesto {
    const char *campo;
    int sezione;
    int massimo; // characters the format takes (0: no limit)
    bool ascii;
};

const CampoTesto kTestiTesta[] = {
    {"txtNumero", 0, 20, true},
    {"txtDenominazioneDitta", 1, 80, false},
    {"txtNomeDitta", 1, 60, false},
    {"txtCognomeDitta", 1, 60, false},
    {"txtIdCodiceDitta", 1, 28, true},
    {"txtIndirizzoDitta", 1, 60, false},
    {"txtComuneDitta", 1, 60, false},
    {"txtNumeroREADitta", 1, 20, true},
    {"txtTelefonoDitta", 1, 12, true},
    {"txtEmailDitta", 1, 256, true},
    {"txtDenominazioneCliente", 2, 80, false},
    {"txtNomeCliente", 2, 60, false},
    {"txtCognomeCliente", 2, 60, false},
    {"txtIdCodiceCliente", 2, 28, true},
    {"txtPecDest", 2, 256, true},
    {"txtIndirizzoCliente", 2, 60, false},
    {"txtComuneCliente", 2, 60, false},
};

const CampoTesto kTestiAltri[] = {
    // A long reason is written in pieces of 200.
    {"txtCausale", 6, 0, false},
    {"txtBeneficiario", 6, 200, false},
    {"txtNumeroDDT", 6, 20, true},
};

// A form rule of a filled field: true when the trimmed text passes.
struct Forma {
    const char *campo;
    int sezione;
    bool (*valida)(const QString &);
    const char *messaggio;
};

bool Corrisponde(const QString &schema, const QString &testo)
{
    // Each form compiled once.
    static QHash<QString, QRegularExpression> compilate;
    auto it = compilate.constFind(schema);
    if (it == compilate.constEnd())
        it = compilate.insert(schema, QRegularExpression(QRegularExpression::anchoredPattern(schema)));
    return it->match(testo).hasMatch();
}
bool Corrisponde(const char *schema, const QString &testo) { return Corrisponde(QString::fromLatin1(schema), testo); }

bool CodiceFiscale(const QString &t) { return Corrisponde("[A-Z0-9]{11,16}", t); }
bool Cap(const QString &t) { return Corrisponde("[0-9]{5}", t); }
bool Telefono(const QString &t) { return t.size() >= 5; }
bool Provincia(const QString &t) { return Corrisponde("[A-Z]{2}", t); }
bool CodiceDestinatario(const QString &t) { return Corrisponde("[A-Z0-9]{7}", t); }
bool Indirizzo(const QString &t)
{
    // name@domain, the domain with a dot; the characters an address may hold.
    const char *parte = "[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+";
    const QString p = QString::fromLatin1(parte);
    const QString schema = p + QStringLiteral("(\\.") + p + QStringLiteral(")*@") + p + QStringLiteral("(\\.") + p
        + QStringLiteral(")+");
    return t.size() >= 7 && Corrisponde(schema, t);
}

bool Data(const QString &t) { return DataValida(t); }

const Forma kFormeTesta[] = {
    {"txtData", 0, &Data, "Attenzione: la data di emissione del documento non è valida (gg/mm/aaaa)."},
    {"txtCodFiscDitta", 1, &CodiceFiscale,
     "Attenzione: il codice fiscale della Ditta emittente deve essere composto da 11 a 16 lettere maiuscole o cifre."},
    {"txtCapDitta", 1, &Cap, "Attenzione: il CAP della Ditta emittente deve essere composto da 5 cifre."},
    {"txtTelefonoDitta", 1, &Telefono,
     "Attenzione: il numero di telefono della Ditta emittente deve essere composto da almeno 5 caratteri."},
    {"txtEmailDitta", 1, &Indirizzo,
     "Attenzione: l'indirizzo e-mail della Ditta emittente non è corretto (nome@dominio)."},
    {"txtCodFiscCliente", 2, &CodiceFiscale,
     "Attenzione: il codice fiscale del cliente deve essere composto da 11 a 16 lettere maiuscole o cifre."},
    {"txtCodiceDest", 2, &CodiceDestinatario,
     "Attenzione: il Codice Destinatario del cliente deve essere composto da 7 lettere maiuscole o cifre."},
    {"txtPecDest", 2, &Indirizzo, "Attenzione: l'indirizzo della PEC del cliente non è corretto (nome@dominio)."},
    {"txtCapCliente", 2, &Cap, "Attenzione: il CAP del cliente deve essere composto da 5 cifre."},
    {"txtProvCliente", 2, &Provincia,
     "Attenzione: la provincia del cliente deve essere indicata con la sigla di 2 lettere maiuscole."},
};

// An amount typed or imported: its text as its field's normalisation leaves it.
struct CampoImporto {
    const char *campo;
    int sezione;
    int decimali;
};

const Forma kFormeAltri[] = {
    {"txtDataDDT", 6, &Data, "Attenzione: la data del documento di trasporto non è valida (gg/mm/aaaa)."},
};

const CampoImporto kImportiTesta[] = {{"txtCapitaleSociale", 1, 2}};
const CampoImporto kImportiAltri[] = {{"txtImportoBollo", 6, 2}, {"txtImportoPagamento", 6, 2}};

class Controllo {
public:
    Controllo(const DatiFattura &d, ComandoControllo c) : m_d(d), m_comando(c) {}

    std::optional<FalloControllo> PrimaDelFile()
    {
        try {
            for (int i = 0; i < kControlliDocumento; ++i)
                if (condizione(kControlliTesta[i]))
                    fallisci(QString::fromUtf8(kControlliTesta[i].messaggio), 0,
                             QString::fromLatin1(kControlliTesta[i].campo));
            trasmittente();
        } catch (const Fallito &f) {
            return f.fallo;
        }
        return std::nullopt;
    }

    EsitoControllo Esegui()
    {
        preparaRighe();
        try {
            controlliTesta();
            linee();
            altriDati();
            completa();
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

    QString testo(const QString &campo) const { return m_d.testo(campo); }
    QString testo(const char *campo) const { return m_d.testo(QString::fromLatin1(campo)); }

    [[noreturn]] static void fallisci(const QString &messaggio, int sezione, const QString &campo, int linea = 0)
    {
        throw Fallito{{messaggio, sezione, campo, linea, false}};
    }
    [[noreturn]] static void nonNumero(const QString &messaggio) { throw Fallito{{messaggio, 0, QString(), 0, true}}; }

    void preparaRighe()
    {
        for (int r = 0; r < kRigheRiepilogo; ++r) {
            RigaRiepilogo &riga = m_esito.righe[r];
            riga.aliquota = r < kRigheAliquota;
            riga.codice = riga.aliquota ? Trim(testo(NomeNumerato("memIva", r + 1)))
                                        : CodiciNatura()[r - kRigheAliquota];
        }
    }

    // ---- header ----

    bool condizione(const VerificaCampo &c) const
    {
        if (!Vuoto(testo(c.campo)))
            return false;
        const QString altro = QString::fromLatin1(c.altro ? c.altro : "");
        switch (c.se) {
        case Se::Sempre:
            return true;
        case Se::Spuntato:
            return m_d.spuntato(altro);
        case Se::Compilato:
            return !Vuoto(testo(altro));
        case Se::Vuoto:
            return Vuoto(testo(altro));
        }
        return false;
    }

    void controlliTesta()
    {
        int i = 0;
        for (const VerificaCampo &c : kControlliTesta) {
            if (i++ == kRegolaCodiceDest && !Vuoto(testo("txtPecDest")) && m_d.spuntato(QStringLiteral("chkPecDest")))
                m_esito.codiceDestPec = true;
            if (condizione(c))
                fallisci(QString::fromUtf8(c.messaggio), c.sezione, QString::fromLatin1(c.campo));
        }
        for (const CampoTesto &t : kTestiTesta)
            controllaTesto(QString::fromLatin1(t.campo), t.sezione, t.massimo, t.ascii);
        for (const Forma &f : kFormeTesta)
            controllaForma(f);
        for (const CampoImporto &i : kImportiTesta)
            controllaImporto(QString::fromLatin1(i.campo), i.sezione, i.decimali);
    }

    void controllaForma(const Forma &f)
    {
        const QString campo = QString::fromLatin1(f.campo);
        QString t = Trim(testo(campo));
        // The PEC choice sends "0000000", whatever the field held.
        if (campo == QStringLiteral("txtCodiceDest") && m_esito.codiceDestPec)
            t = QStringLiteral("0000000");
        if (!t.isEmpty() && !f.valida(t))
            fallisci(QString::fromUtf8(f.messaggio), f.sezione, campo);
    }

    void controllaTesto(const QString &campo, int sezione, int massimo, bool ascii, int linea = 0)
    {
        const QString t = Trim(testo(campo));
        if (const auto c = CarattereVietato(t, ascii))
            fallisci(kTestoFuoriFormato.arg(*c), sezione, campo, linea);
        if (massimo > 0 && t.size() > massimo)
            fallisci(kTestoTroppoLungo.arg(massimo), sezione, campo, linea);
    }

    void controllaImporto(const QString &campo, int sezione, int decimali, int linea = 0, bool obbligatorio = false,
                          bool negativo = true)
    {
        const QString t = Trim(testo(campo));
        if (t.isEmpty() && !obbligatorio)
            return;
        const QString normale = NormalizzaImporto(t, decimali, QStringLiteral("0,00"));
        // Digits the format takes before the comma: 11 for amounts.
        const bool forma = Corrisponde(negativo ? "-?[0-9]{1,11},[0-9]+" : "[0-9]{1,11},[0-9]+", normale);
        if (t != normale || !forma)
            fallisci(kImportoFuoriFormato.arg(t, forma ? normale : QStringLiteral("0,00")), sezione, campo, linea);
    }

    // ---- lines ----

    // A configured rate: two decimals, above 0 and at most 100.
    static bool AliquotaValida(const QString &t)
    {
        double v;
        return Corrisponde("[0-9]{1,3},[0-9]{2}", t) && TestoInNumero(t, v) && v > 0 && v <= 100;
    }

    void linee()
    {
        if (Vuoto(testo("txtPrezzoTot01")))
            fallisci(QStringLiteral("Attenzione: è obbligatorio compilare la prima linea relativa ai beni e servizi "
                                    "forniti."),
                     3, QStringLiteral("txtQuant01"), 1);
        for (int n = 1; n <= kLineeFattura; ++n) {
            if (Vuoto(testo(NomeNumerato("txtPrezzoTot", n))))
                continue;
            controllaLinea(n);
            aggiungiLinea(n);
        }
    }

    void controllaLinea(int n)
    {
        const QString iva = Trim(testo(NomeNumerato("txtPercIva", n)));
        const QString esenz = Trim(testo(NomeNumerato("txtEsenz", n)));
        if (iva.isEmpty() && esenz.isEmpty())
            fallisci(QStringLiteral("Attenzione: è obbligatorio indicare la natura della non imponibilità per i beni e "
                                    "servizi a cui non si applica l'IVA."),
                     3, NomeNumerato("txtEsenz", n), n);
        if (Vuoto(testo(NomeNumerato("txtDescBene", n))))
            fallisci(QStringLiteral("Attenzione: è obbligatorio indicare la descrizione del bene o servizio fornito."), 3,
                     NomeNumerato("txtDescBene", n), n);
        if (!iva.isEmpty()) {
            if (rigaAliquota(iva) < 0)
                fallisci(QStringLiteral("Attenzione: l'aliquota IVA \"%1\" della linea %2 non è una delle aliquote IVA "
                                        "impostate per le fatture.")
                             .arg(iva)
                             .arg(n),
                         3, NomeNumerato("txtPercIva", n), n);
            if (!AliquotaValida(iva))
                fallisci(QStringLiteral("Attenzione: l'aliquota IVA \"%1\" della linea %2 non è valida: indicare un "
                                        "valore maggiore di 0 e non superiore a 100, con due decimali.")
                             .arg(iva)
                             .arg(n),
                         3, NomeNumerato("txtPercIva", n), n);
        } else if (!CodiciNatura().contains(esenz)) {
            fallisci(QStringLiteral("Attenzione: il codice natura \"%1\" della linea %2 non è ammesso: sceglierne uno "
                                    "dalla tabella delle nature IVA.")
                         .arg(esenz)
                         .arg(n),
                     3, NomeNumerato("txtEsenz", n), n);
        }
        controllaTesto(NomeNumerato("txtDescBene", n), 3, 1000, false, n);
        controllaImporto(NomeNumerato("txtQuant", n), 3, 2, n, true, false);
        controllaImporto(NomeNumerato("txtPrezzoUni", n), 3, 4, n, true);
        const QString sconto = NomeNumerato("txtPercSconto", n);
        controllaImporto(sconto, 3, 2, n);
        double s = 0;
        if (!Vuoto(testo(sconto)) && (!TestoInNumero(testo(sconto), s) || s < 0 || s > 100))
            fallisci(QStringLiteral("Attenzione: la percentuale di sconto della linea %1 deve essere compresa tra 0 e "
                                    "100.")
                         .arg(n),
                     3, sconto, n);
    }

    // The first rate row of the line's rate: equal rates count once.
    int rigaAliquota(const QString &iva) const
    {
        for (int r = 0; r < kRigheAliquota; ++r)
            if (m_esito.righe[r].codice == iva)
                return r;
        return -1;
    }

    // A line with a rate goes to its rate row, one without to its natura row.
    void aggiungiLinea(int n)
    {
        const QString iva = Trim(testo(NomeNumerato("txtPercIva", n)));
        const int r = iva.isEmpty()
            ? kRigheAliquota + int(CodiciNatura().indexOf(Trim(testo(NomeNumerato("txtEsenz", n)))))
            : rigaAliquota(iva);
        RigaRiepilogo &riga = m_esito.righe[r];
        const QString netto = testo(NomeNumerato("txtImponibile", n));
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
            controllaTesto(QString::fromLatin1(t.campo), t.sezione, t.massimo, t.ascii);
        for (const Forma &f : kFormeAltri)
            controllaForma(f);
        for (const CampoImporto &i : kImportiAltri)
            controllaImporto(QString::fromLatin1(i.campo), i.sezione, i.decimali);
        for (int r = 0; r < kRigheRiepilogo; ++r)
            controllaTesto(CampoRiferimentoRiga(r), 4, 100, false);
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
        double t = 0;
        for (const QString *s : testi)
            if (!s->isEmpty())
                t = double(Numero(*s) + static_cast<long double>(t));
        return NumeroInTesto(t);
    }

    static QString Formattato(QString t)
    {
        if (!FormattaImportoRiepilogo(t))
            nonNumero(QStringLiteral("Attenzione: il valore \"%1\" del riepilogo IVA non è un numero valido.").arg(Trim(t)));
        return t;
    }

    void completa()
    {
        auto &righe = m_esito.righe;
        // The tax from the net before its rounding.
        for (int r = 0; r < kRigheAliquota; ++r)
            if (!Vuoto(righe[r].imponibile))
                righe[r].imposta = NumeroInTesto(double(Numero(righe[r].imponibile) * Numero(righe[r].codice) / 100));
        std::vector<const QString *> imposte, imponibili;
        for (int r = 0; r < kRigheRiepilogo; ++r) {
            imponibili.push_back(&righe[r].imponibile);
            if (r < kRigheAliquota)
                imposte.push_back(&righe[r].imposta);
        }
        const QString totImposta = Somma(imposte);
        const QString totImponibile = Somma(imponibili);
        for (RigaRiepilogo &riga : righe) {
            riga.imponibileImporto = Formattato(riga.imponibile);
            riga.impostaImporto = Formattato(riga.imposta);
        }
        for (RigaRiepilogo &riga : righe) {
            riga.imponibile = riga.imponibileImporto == QStringLiteral("0,00") ? QString() : riga.imponibileImporto;
            riga.imposta = !riga.aliquota || riga.impostaImporto == QStringLiteral("0,00") ? QString() : riga.impostaImporto;
        }
        m_esito.totImponibile = Formattato(totImponibile);
        m_esito.totImposta = Formattato(totImposta);
        m_esito.completo = true;
    }

    // ---- transmitter ----

    void trasmittente()
    {
        if (testo("txtCodFiscTra").size() < 11)
            fallisci(QStringLiteral("Attenzione: il codice fiscale del soggetto trasmittente non è corretto."), 0,
                     QStringLiteral("txtCodFiscTra"));
        if (testo("txtProgressivo").size() < 5)
            fallisci(QStringLiteral("Attenzione: il Progressivo invio deve essere composto da 5 caratteri alfanumerici."),
                     0, QStringLiteral("txtProgressivo"));
    }
};

} // namespace

EsitoControllo ControllaFattura(const DatiFattura &dati, ComandoControllo comando)
{
    return Controllo(dati, comando).Esegui();
}

std::optional<FalloControllo> ControllaPrimaDelFile(const DatiFattura &dati)
{
    return Controllo(dati, ComandoControllo::ControlloDati).PrimaDelFile();
}

DatiFattura LeggiDatiFattura(const QWidget *modulo)
{
    DatiFattura d;
    for (const QLineEdit *e : modulo->findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty())
            d.testi.insert(e->objectName(), e->text());
    for (const QComboBox *c : modulo->findChildren<QComboBox *>())
        d.testi.insert(c->objectName(), c->currentText());
    for (const QLabel *l : modulo->findChildren<QLabel *>())
        if (l->objectName().startsWith(QStringLiteral("memIva")) || l->objectName() == QStringLiteral("lblTotFattura"))
            d.testi.insert(l->objectName(), l->text());
    for (const QAbstractButton *b : modulo->findChildren<QAbstractButton *>())
        if (b->isCheckable() && b->isChecked())
            d.spuntati.insert(b->objectName());
    return d;
}

void RitiraSuModifica(QWidget *modulo, QPushButton *comando)
{
    auto ritira = [comando] { comando->setEnabled(false); };
    for (QLineEdit *e : modulo->findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty() && !e->objectName().startsWith(QStringLiteral("rep")))
            Collega(e, &QLineEdit::textChanged, comando, ritira);
    for (QComboBox *c : modulo->findChildren<QComboBox *>())
        Collega(c, &QComboBox::currentTextChanged, comando, ritira);
    for (QAbstractButton *b : modulo->findChildren<QAbstractButton *>())
        if (b->isCheckable())
            Collega(b, &QAbstractButton::toggled, comando, ritira);
}
