// The widest line of a list. Lines are fixed-pitch: only the lines with the
// most characters are measured, one for each set of characters outside
// Latin-1 among them.
#include "common/ModelloElenco.h"
#include "common/RigheElencoInterno.h"
#include "common/Simd.h"
#include "platform/Parallelo.h"

#include <QFontMetrics>
#include <QSet>
#include <algorithm>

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

namespace {

// The lines with the most characters among the lines da to a - 1. Lines
// known to be all printable ASCII are not looked into: the first longest
// stands for every one.
template <class L, class F> L LineePiuLunghe(int da, int a, F &&vista, bool soloAscii = false)
{
    L l;
    for (int i = da; i < a; ++i)
        l.caratteri = std::max(l.caratteri, vista(i).size());
    QSet<QString> viste;
    bool latina = false;
    // The characters of the line at hand and of the line before: lines in a
    // row most often have the same ones (every line's "€"), and neither buffer
    // is allocated again for them.
    QString chiave, precedente;
    for (int i = da; i < a; ++i) {
        const QStringView testo = vista(i);
        if (testo.size() != l.caratteri)
            continue;
        if (soloAscii) {
            l.righe.emplace_back(QString(), i);
            break;
        }
        simd::FuoriLatino(testo, chiave);
        if (chiave.isEmpty()) {
            if (latina)
                continue;
            latina = true;
            l.righe.emplace_back(QString(), i);
        } else {
            if (chiave == precedente)
                continue;
            std::swap(chiave, precedente);
            if (viste.contains(precedente))
                continue;
            viste.insert(precedente);
            l.righe.emplace_back(precedente, i);
        }
    }
    return l;
}

} // namespace

void RigheElenco::TrovaPiuLunghe()
{
    // The blocks hold the lines' texts and nothing else: most often one pass
    // over them finds them all printable ASCII.
    const bool ascii = std::all_of(m_testi.begin(), m_testi.end(), [](const BloccoTesto &b) {
        return simd::SoloAscii(b.Vista(0, b.Size()).utf16(), b.Size());
    });
    m_piuLunghe = {
        LineePiuLunghe<PiuLunghe>(0, Count(), [this](int i) { return Vista(m_righe[std::size_t(i)]); }, ascii)};
}

void ModelloElenco::MisuraTutte()
{
    // One line is measured for each set of characters outside Latin-1 among
    // the longest lines (most often none, or one "€"). The lines gathered in
    // parts have found their longest already; others are looked at in
    // stretches at once.
    std::vector<RigheElenco::PiuLunghe> tratti = std::exchange(m_righe.m_piuLunghe, {});
    if (tratti.empty()) {
        const int parti = PartiLavoro(Count(), kRighePerParte);
        tratti.resize(std::size_t(parti));
        InParallelo(parti, [&](int p) {
            tratti[std::size_t(p)] = LineePiuLunghe<RigheElenco::PiuLunghe>(
                int(qint64(Count()) * p / parti), int(qint64(Count()) * (p + 1) / parti),
                [this](int i) { return m_righe.Vista(Riga(i)); });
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
            m_larghezzaTesto = std::max(m_larghezzaTesto, fm.horizontalAdvance(Vista(riga).toString()));
        }
    }
}
