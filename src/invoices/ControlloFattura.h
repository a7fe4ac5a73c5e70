#pragma once
// The check of an invoice before its XML file and the VAT summary by rate and
// natura: one engine for the data check and the recalculation of the form,
// working on the invoice record.
#include "invoices/RecFattura.h"

#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// What the check and the file read of an invoice: its record as the form
// binds it, the three configured rates and the transmitter, which are not stored.
struct DatiFattura {
    TRecFattura scheda{};
    // The texts the record does not hold as they are shown (longer than their
    // field, out of its code page, blanks around them), as shown, by the field's place.
    QHash<std::size_t, QString> interi;
    std::array<QString, 3> aliquote;       // as their labels hold them, untrimmed
    QString codFiscTrasmittente, progressivoInvio; // as typed, untrimmed

    QString testo(const CampoFattura &campo) const
    {
        const auto it = interi.constFind(campo.offset);
        return it != interi.cend() ? *it : campo.Testo(scheda);
    }
    bool spuntato(const CampoFattura &campo) const { return campo.Spuntato(scheda); }
};

// The data check releases the XML file; the recalculation fills the totals.
enum class ComandoControllo { ControlloDati, Riepilogo };

// One of the 24 rows of the summary: three rates, then the 21 natura codes.
struct RigaRiepilogo {
    QString codice;     // the configured rate (trimmed) or the natura code
    bool aliquota = false;
    QString imponibile; // the cell texts: raw sums until the completion, then
    QString imposta;    // two decimals or empty for zero
    // Once completed: the two-decimal amounts, "0,00" included.
    QString imponibileImporto, impostaImporto;
    std::vector<int> linee; // the lines added into the row (1..50)
};

struct FalloControllo {
    QString messaggio;
    int sezione = 0;   // the section to show (0: none, the field is always in view)
    QString campo;     // the control to focus ("" for none)
    int linea = 0;     // an invoice line: its page is shown
    bool errore = false; // a text that is no number, not a missing field
};

struct EsitoControllo {
    std::array<RigaRiepilogo, 24> righe;
    std::vector<int> linee;              // the lines that take part, in order
    bool codiceDestPec = false;          // the recipient code became "0000000"
    bool completo = false;               // every check passed the lines; amounts final
    QString totImponibile = QStringLiteral("---"), totImposta = QStringLiteral("---");
    std::optional<FalloControllo> fallo; // the first check that failed
};

constexpr int kRigheAliquota = 3;
constexpr int kRigheRiepilogo = 24;

// Runs the checks in their order, summing the lines into the rows as each
// passes; the data check adds the transmitter checks at the end.
EsitoControllo ControllaFattura(const DatiFattura &dati, ComandoControllo comando);

// The checks the XML command repeats before its file: the document row and
// the transmitter.
std::optional<FalloControllo> ControllaPrimaDelFile(const DatiFattura &dati);

// The client's country is Italy ("IT - Italia"): its VAT number is 11 digits,
// taken as digits only; another country's identifier stays free.
bool PaeseItalia(const QString &paese);

// A summary amount to two decimals: rounded, then given its comma and two
// digits ("" gives "0,00"). False for a text that is no number.
bool FormattaImportoRiepilogo(QString &testo);

// The amount cell of a summary row (0..23), and the field of its legal reference.
QString CampoImponibileRiga(int riga);
CampoFattura RiferimentoRiga(int riga);

class QPushButton;
class QWidget;

// Every change of the invoice on the form withdraws the command: the texts
// and choices of its controls, whoever writes them; not the summary amounts.
void RitiraSuModifica(QWidget *modulo, QPushButton *comando);
