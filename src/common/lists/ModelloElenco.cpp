#include "common/lists/ModelloElenco.h"
#include "common/controls/Layout.h"
#include "common/lists/MisuraRighe.h"
#include "common/lists/RigheElencoInterno.h"
#include "common/storage/Archive.h"
#include "common/text/Testo.h"
#include "platform/system/Parallelo.h"

#include <QColor>
#include <QFontMetrics>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <type_traits>

QFont FaceRighe(QFont font)
{
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

ModelloElenco::ModelloElenco(QObject *parent)
    : QAbstractListModel(parent), m_font(FontPixel(QStringLiteral("Courier New"), 12))
{
    // The hint first: it sets a strategy of its own.
    m_font.setStyleHint(QFont::TypeWriter);
    m_font = FaceRighe(m_font);
    // The face is found now, while the dialog is made, not at the first list.
    const QFontMetrics fm(m_font);
    fm.horizontalAdvance(QStringLiteral("Aa"));
    m_altezza = fm.height();
}

VoceElenco ModelloElenco::Voce(int i) const { return {Testo(i), Riga(i).record}; }

QString ModelloElenco::Testo(int i) const { return m_righe.Testo(Riga(i)); }

int ModelloElenco::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant ModelloElenco::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    switch (role) {
    case Qt::DisplayRole: return Testo(index.row());
    case Qt::FontRole: return m_font;
    case Qt::ForegroundRole: return QColor(Qt::black);
    case Qt::SizeHintRole:
        return DimensioneVoce();
    default: return {};
    }
}

void ModelloElenco::Imposta(std::vector<VoceElenco> voci)
{
    RigheElenco righe;
    righe.Riserva(voci.size());
    for (const auto &v : voci)
        righe.Aggiungi(v.testo, v.record);
    Imposta(std::move(righe));
}

void ModelloElenco::Imposta(RigheElenco righe)
{
    beginResetModel();
    m_righe = std::move(righe);
    m_righe.m_attese = 0;
    // Lines added one by one later find their place by comparison, not by key.
    auto chiavi = std::exchange(m_righe.m_chiavi, {});
    // Measured while the lines still lie in the order of their texts in memory.
    MisuraTutte();
    if (m_ordinato) {
        // The texts stay where they are; only their places are reordered.
        // Each place goes into the key of its sorted position, whose index is
        // read by then, and comes back once every place has been read: no
        // second array, whose pages a first list would fault in.
        using Riga = RigheElenco::Riga;
        static_assert(sizeof(Riga) <= sizeof(dettaglio::ChiaveRiga) && std::is_trivially_copyable_v<Riga>
                      && std::is_trivially_copyable_v<dettaglio::ChiaveRiga>);
        auto &posti = m_righe.m_righe;
        const int parti = PartiLavoro(Count(), kRighePerParte);
        const auto metti = [&](std::size_t posto, int i) {
            std::memcpy(&chiavi[posto], &posti[std::size_t(i)], sizeof(Riga));
        };
        if (m_righe.m_testi.decodificate)
            MettiInOrdine(
                chiavi, [&](int i) { return m_righe.Decodificata(posti[std::size_t(i)]); }, parti, metti);
        else
            MettiInOrdine(chiavi, [&](int i) { return m_righe.Byte(posti[std::size_t(i)]); }, parti, metti);
        // Shared among threads only where the copy is long: waking them costs
        // more than copying a short list.
        constexpr long long kRighePerCopia = 1 << 15;
        const int partiCopia = PartiLavoro(Count(), kRighePerCopia);
        InParallelo(partiCopia, [&](int parte) {
            const auto da = std::size_t(InizioTratto(Count(), parte, partiCopia));
            const auto a = std::size_t(InizioTratto(Count(), parte + 1, partiCopia));
            for (std::size_t i = da; i < a; ++i)
                std::memcpy(&posti[i], &chiavi[i], sizeof(Riga));
        });
    }
    endResetModel();
}

int ModelloElenco::Aggiungi(VoceElenco voce)
{
    auto &posti = m_righe.m_righe;
    auto it = posti.end();
    if (m_ordinato)
        it = std::upper_bound(posti.begin(), posti.end(), QStringView(voce.testo),
                              [&](QStringView testo, const RigheElenco::Riga &r) {
                                  return ConfrontaRighe(testo, m_righe.Testo(r)) < 0;
                              });
    const int row = int(it - posti.begin());
    const int prima = m_larghezzaTesto;
    Misura(voce.testo);
    if (m_larghezzaTesto != prima) {
        // Every item grows with the widest line.
        Q_EMIT layoutAboutToBeChanged();
        Q_EMIT layoutChanged();
    }
    beginInsertRows(QModelIndex(), row, row);
    posti.insert(it, m_righe.Copia(voce.testo, voce.record));
    endInsertRows();
    return row;
}

void ModelloElenco::Svuota()
{
    beginResetModel();
    m_righe = RigheElenco();
    MisuraTutte();
    endResetModel();
}

void ModelloElenco::SetLarghezza(int pixels)
{
    beginResetModel();
    m_larghezza = pixels;
    endResetModel();
}

void ModelloElenco::SetFont(const QFont &font)
{
    beginResetModel();
    m_font = font;
    m_altezza = QFontMetrics(m_font).height();
    MisuraTutte();
    endResetModel();
}

void ModelloElenco::Misura(QStringView testo)
{
    if (testo.size() < m_caratteri)
        return;
    if (testo.size() > m_caratteri) {
        m_caratteri = testo.size();
        m_larghezzaTesto = 0;
    }
    m_larghezzaTesto = std::max(m_larghezzaTesto, QFontMetrics(m_font).horizontalAdvance(testo.toString()));
}

void ModelloElenco::MisuraTutte()
{
    // One line is measured for each set of characters outside Latin-1 among
    // the longest lines (most often none, or one "€"). The lines gathered in
    // parts have found their longest already; others are looked at in
    // stretches at once.
    std::vector<PiuLunghe> tratti = std::exchange(m_righe.m_piuLunghe, {});
    if (tratti.empty()) {
        const int parti = PartiLavoro(Count(), kRighePerParte);
        tratti.resize(std::size_t(parti));
        InParallelo(parti, [&](int p) {
            tratti[std::size_t(p)] = LineePiuLunghe(
                int(qint64(Count()) * p / parti), int(qint64(Count()) * (p + 1) / parti),
                [this](int i) { return Riga(i).lunghezza; },
                [this](int i, QString &out) { m_righe.FuoriLatino(Riga(i), out); });
        });
    }
    m_caratteri = 0;
    for (const auto &t : tratti)
        m_caratteri = std::max(m_caratteri, t.caratteri);
    const QFontMetrics fm(m_font);
    QSet<QString> misurate;
    m_larghezzaTesto = 0;
    for (const auto &t : tratti) {
        if (t.caratteri != m_caratteri)
            continue;
        for (const auto &[fuori, riga] : t.righe) {
            if (misurate.contains(fuori))
                continue;
            misurate.insert(fuori);
            m_larghezzaTesto = std::max(m_larghezzaTesto, fm.horizontalAdvance(Testo(riga)));
        }
    }
}
