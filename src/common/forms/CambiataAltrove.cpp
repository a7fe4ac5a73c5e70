#include "common/forms/CambiataAltrove.h"
#include "common/controls/Layout.h"
#include "platform/Ui.h"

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

// The fields the question lists; the rest are counted.
constexpr int kCampiElencati = 10;

} // namespace

std::vector<CampoCambiato> CampiCambiati(const FieldList &campi, QByteArrayView mostrati, QByteArrayView archiviati,
                                         const std::vector<const FieldInfo *> &esclusi)
{
    std::vector<CampoCambiato> cambiati;
    for (const FieldInfo &f : campi) {
        if (std::ranges::find(esclusi, &f) != esclusi.end())
            continue;
        const QByteArrayView m = BytesCampo(mostrati, f), a = BytesCampo(archiviati, f);
        // A field cut short counts as empty, as a missing one does.
        const bool mVuoto = m.size() <= 1, aVuoto = a.size() <= 1;
        if (mVuoto && aVuoto)
            continue;
        if (m != a)
            cambiati.push_back({&f, TestoCampo(a, f), TestoCampo(m, f)});
    }
    return cambiati;
}

QString NomeCampo(const QWidget *controllo, const FieldInfo &campo)
{
    const QString didascalia = DidascaliaCampo(controllo);
    return didascalia.isEmpty() ? campo.name : didascalia;
}

QString DomandaCambiataAltrove(const std::vector<CampoCambiato> &cambiati,
                               const std::function<QString(const FieldInfo &)> &nome)
{
    QStringList righe;
    for (const CampoCambiato &c : cambiati) {
        if (righe.size() == kCampiElencati) {
            righe << QStringLiteral("e altri %1 campi.").arg(cambiati.size() - kCampiElencati);
            break;
        }
        righe << QStringLiteral("%1: in archivio \"%2\", mostrato \"%3\"").arg(nome(*c.campo), c.archiviato, c.mostrato);
    }
    return QStringLiteral("Attenzione: dopo che è stata aperta, la scheda corrente è stata modificata in archivio da "
                          "un'altra postazione di lavoro.\n\r\n\r")
           + righe.join(QStringLiteral("\n\r"))
           + QStringLiteral("\n\r\n\rSalvarla comunque e sostituire quelle modifiche?");
}

bool SostituireCambiateAltrove(const std::vector<CampoCambiato> &cambiati,
                               const std::function<QString(const FieldInfo &)> &nome)
{
    return MessageDlg(DomandaCambiataAltrove(cambiati, nome), TMsgDlgType::mtConfirmation, mbYes | mbNo | mbDefaultNo)
           == mrYes;
}
