#include "common/forms/CambiataAltrove.h"
#include "common/controls/Layout.h"
#include "platform/Ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <algorithm>

namespace {

// The bytes of a field that hold its text (length byte and text); empty past
// the end of the record given.
QByteArrayView BytesCampo(QByteArrayView record, const FieldInfo &f)
{
    const auto inizio = qsizetype(f.offset);
    if (inizio >= record.size())
        return {};
    const int lunghezza = std::min(int(uint8_t(record[inizio])), f.capacity);
    return record.sliced(inizio, std::min(qsizetype(1 + lunghezza), record.size() - inizio));
}

QString TestoCampo(QByteArrayView bytes, const FieldInfo &f)
{
    if (bytes.isEmpty())
        return {};
    // The text read from a whole field, zeros after what the record held.
    QByteArray campo(f.capacity + 1, '\0');
    std::copy(bytes.begin(), bytes.end(), campo.begin());
    campo[0] = char(bytes.size() - 1);
    return ShortStringRef{reinterpret_cast<uint8_t *>(campo.data()), f.capacity}.get();
}

// Two field texts alike, a field cut short as empty as a missing one.
bool Uguali(QByteArrayView a, QByteArrayView b) { return (a.size() <= 1 && b.size() <= 1) || a == b; }

// A caption as it reads in a sentence: no colon or full stop after it.
QString Didascalia(const QLabel *l)
{
    QString t = l->text().simplified();
    while (t.endsWith(u':') || t.endsWith(u'.'))
        t.chop(1);
    return t.trimmed();
}

// A field of a grid of numbered rows (the lines of an invoice or a document):
// the caption above it in its column and the number at the start of its row.
QString DidascaliaGriglia(const QWidget *controllo)
{
    for (const QWidget *w = controllo; w && !w->isWindow(); w = w->parentWidget()) {
        auto *griglia = qobject_cast<QGridLayout *>(w->parentWidget()->layout());
        const int i = griglia ? griglia->indexOf(w) : -1;
        if (i < 0)
            continue;
        int riga = 0, colonna = 0, righe = 0, colonne = 0;
        griglia->getItemPosition(i, &riga, &colonna, &righe, &colonne);
        const auto etichetta = [griglia](int r, int c) -> const QLabel * {
            const QLayoutItem *item = griglia->itemAtPosition(r, c);
            return item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
        };
        const QLabel *testa = nullptr;
        for (int r = riga - 1; r >= 0 && !testa; --r)
            testa = etichetta(r, colonna);
        const QLabel *numero = colonna > 0 ? etichetta(riga, 0) : nullptr;
        bool numerata = false;
        if (numero)
            Didascalia(numero).toInt(&numerata);
        if (!testa || !numerata)
            return {};
        return Didascalia(testa) + QStringLiteral(" della riga ") + Didascalia(numero);
    }
    return {};
}

// The fields the question lists; the rest are counted.
constexpr int kCampiElencati = 10;

// The changed fields one a line, each by its name with its stored and shown
// values; past ten fields, the rest counted.
QString ElencoCambiati(const std::vector<CampoCambiato> &cambiati, const std::function<QString(const FieldInfo &)> &nome)
{
    QStringList righe;
    for (const CampoCambiato &c : cambiati) {
        if (righe.size() == kCampiElencati) {
            righe << QStringLiteral("e altri %1 campi.").arg(cambiati.size() - kCampiElencati);
            break;
        }
        righe << RigaCambiata(c, nome);
    }
    return righe.join(QStringLiteral("\n\r"));
}

// The question's text with its closing words.
QString Domanda(const std::vector<CampoCambiato> &cambiati, const std::function<QString(const FieldInfo &)> &nome,
                const QString &chiusa)
{
    return QStringLiteral("Attenzione: dopo che è stata aperta, la scheda corrente è stata modificata in archivio da "
                          "un'altra postazione di lavoro.\n\r\n\r")
           + ElencoCambiati(cambiati, nome) + QStringLiteral("\n\r\n\r") + chiusa;
}

} // namespace

std::vector<CampoCambiato> CampiCambiati(const FieldList &campi, QByteArrayView mostrati, QByteArrayView archiviati,
                                         const std::vector<const FieldInfo *> &esclusi,
                                         std::optional<QByteArrayView> ora)
{
    std::vector<CampoCambiato> cambiati;
    for (const FieldInfo &f : campi) {
        if (std::ranges::find(esclusi, &f) != esclusi.end())
            continue;
        const QByteArrayView m = BytesCampo(mostrati, f), a = BytesCampo(archiviati, f);
        if (Uguali(m, a))
            continue;
        if (!ora) {
            cambiati.push_back({&f, TestoCampo(a, f), TestoCampo(m, f)});
            continue;
        }
        // Storing what is stored already replaces nothing.
        const QByteArrayView o = BytesCampo(*ora, f);
        if (!Uguali(o, a))
            cambiati.push_back({&f, TestoCampo(a, f), TestoCampo(o, f)});
    }
    return cambiati;
}

QString NomeCampo(const QWidget *controllo, const FieldInfo &campo)
{
    QString didascalia = DidascaliaCampo(controllo);
    if (didascalia.isEmpty() && controllo)
        didascalia = DidascaliaGriglia(controllo);
    return didascalia.isEmpty() ? campo.name : didascalia;
}

QString RigaCambiata(const CampoCambiato &c, const std::function<QString(const FieldInfo &)> &nome)
{
    return QStringLiteral("%1: in archivio \"%2\", mostrato \"%3\"").arg(nome(*c.campo), c.archiviato, c.mostrato);
}

QString DomandaCambiataAltrove(const std::vector<CampoCambiato> &cambiati,
                               const std::function<QString(const FieldInfo &)> &nome)
{
    return Domanda(cambiati, nome, QStringLiteral("Salvarla comunque e sostituire quelle modifiche?"));
}

bool SostituireCambiateAltrove(const std::vector<CampoCambiato> &cambiati,
                               const std::function<QString(const FieldInfo &)> &nome)
{
    return MessageDlg(DomandaCambiataAltrove(cambiati, nome), TMsgDlgType::mtConfirmation, mbYes | mbNo | mbDefaultNo)
           == mrYes;
}

std::optional<bool> SostituireCambiateAltroveOAnnulla(const std::vector<CampoCambiato> &cambiati,
                                                      const std::function<QString(const FieldInfo &)> &nome)
{
    const QString chiusa = QStringLiteral("Sostituire quelle modifiche con quanto è mostrato?\n\r\n\r"
                                          "Sì: sostituisce quelle modifiche e salva la scheda corrente.\n\r"
                                          "No: lascia quelle modifiche in archivio e salva le altre della scheda "
                                          "corrente.\n\r"
                                          "Annulla: non salva nulla.");
    const int r = MessageDlg(Domanda(cambiati, nome, chiusa), TMsgDlgType::mtConfirmation,
                             mbYes | mbNo | mbCancel | mbDefaultNo);
    if (r != mrYes && r != mrNo)
        return std::nullopt;
    return r == mrYes;
}
