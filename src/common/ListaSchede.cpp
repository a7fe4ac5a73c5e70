/*
 * Fills scrollable lists with lines made from archive records, searches and prints them, and hands
 * a chosen record back to a form. Records are read in parts, each gathering its lines in a
 * RigheElenco of its own; these are joined, measured and, where asked, sorted by ModelloElenco,
 * and TElenco works out rows from one common height. Each line carries its record number, so a
 * double click can read the record again and compare it with the line before delivering it. The
 * dialogs build on one another: a plain list, a search panel before it, and a choice of year
 * before that. They stack their panels in one grid cell and swap them by showing and hiding.
 */
#include "common/SchedaStampa.h"
#include "common/ListaSchede.h"
#include "common/OrdineRighe.h"
#include "common/AppDir.h"
#include "common/Archive.h"
#include "common/Attesa.h"
#include "common/ErroreElenco.h"
#include "common/TestoVeloce.h"
#include "common/Date.h"
#include "common/Tasti.h"
#include "common/SchedaForm.h"
#include "platform/Collega.h"
#include "platform/Parallelo.h"

#include <QAccessible>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Height of one printed line, in the report's units. PreparaElenco multiplies it by the number of
// lines, so it must match what a line of the body's font really takes.
constexpr double kAltezzaRiga = 12.822;
// A part of fewer lines costs more to hand to another thread than it saves.
constexpr int kRighePerParte = 1024;
const QColor kGrigioArdesia(0x70, 0x80, 0x90);

QLabel *Istruzione(QWidget *parent, const QString &testo) { return new EtichettaAcapo(testo, parent); }

// A white panel of fixed size, a little smaller than the dialog's 862 by 560, so that panels
// stacked in one grid cell cover one another exactly.
QWidget *Pannello(QWidget *parent, const QString &nome)
{
    auto *p = Named<QWidget>(parent, nome);
    p->setFixedSize(833, 529);
    // A plain child widget does not paint its Window colour unless told to; without this the white
    // set below would not show.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::white);
    p->setPalette(pal);
    return p;
}

} // namespace

// ---- the list ---------------------------------------------------------------

void RigheElenco::Riserva(std::size_t righe)
{
    // Kept for the first Aggiungi: room for the characters can only be reserved once a line's
    // length is known.
    m_attese = righe;
    m_righe.reserve(righe);
    m_chiavi.reserve(righe);
}

// Appends the text to the last block and returns where it lies. There must be at least one block;
// lines already handed out keep their offsets, since text is added at the end.
RigheElenco::Riga RigheElenco::Copia(QStringView testo, int record)
{
    BloccoTesto &testi = m_testi.back();
    // The offset is the block's size before the append. With 40 characters in the block, a text of
    // 10 gets start 40 and length 10.
    const Riga r{testi.Size(), testo.size(), record, int(m_testi.size()) - 1};
    testi.Aggiungi(testo);
    return r;
}

void RigheElenco::Aggiungi(QStringView testo, int record)
{
    // The first line stands as a sample for the others: 1000 expected lines of 80 characters
    // reserve 1000 * 80 + 4096 = 84096. The product is taken in qsizetype so that a long list does
    // not overflow an int.
    if (m_righe.empty() && m_attese > 0)
        m_testi.back().Riserva(qsizetype(m_attese) * testo.size() + 4096);
    // The key takes the index the line is about to have, so it must be made before the line is
    // pushed; afterwards Count() would be one too high.
    m_chiavi.push_back(dettaglio::ChiaveIniziale(testo, Count()));
    m_righe.push_back(Copia(testo, record));
}

RigheElenco RigheElenco::Unisci(std::vector<RigheElenco> parti)
{
    // A single part is already complete: its numbers need no shift and its last block can take
    // later lines.
    if (parti.size() == 1)
        return std::move(parti.front());
    RigheElenco tutte;
    // A new list starts with an empty block, because Copia writes into the last one. It is dropped
    // here, and a fresh one is added at the end.
    tutte.m_testi.clear();
    std::size_t righe = 0;
    for (const auto &p : parti)
        righe += p.m_righe.size();
    // Blocks are moved but lines and keys are copied one by one, so room for the total is made
    // once.
    tutte.m_righe.reserve(righe);
    tutte.m_chiavi.reserve(righe);
    // The longest lines are kept only if every part found its own.
    const bool trovate =
        std::all_of(parti.begin(), parti.end(), [](const RigheElenco &p) { return !p.m_piuLunghe.empty(); });
    for (auto &p : parti) {
        // Both shifts are read before anything of this part is added; read later they would count
        // the part's own blocks and lines.
        const int blocchi = int(tutte.m_testi.size());
        const int prime = tutte.Count();
        for (auto &b : p.m_testi)
            tutte.m_testi.push_back(std::move(b));
        for (Riga r : p.m_righe) {
            r.blocco += blocchi;
            tutte.m_righe.push_back(r);
        }
        for (auto c : p.m_chiavi) {
            c.indice += prime;
            tutte.m_chiavi.push_back(c);
        }
        if (trovate)
            for (auto &l : p.m_piuLunghe) {
                // The second member is the number of a line within its part, and needs the same
                // shift as the keys.
                for (auto &riga : l.righe)
                    riga.second += prime;
                tutte.m_piuLunghe.push_back(std::move(l));
            }
    }
    // Lines added later go into a buffer of their own.
    tutte.m_testi.emplace_back();
    return tutte;
}

// Reads an archive of fixed-size records in parts and returns the lines in archive order. The
// callback riga turns a record into a line, or returns nullopt to leave it out; it is given the
// part's number so that it can keep separate state for each part.
RigheElenco RigheElenco::DaArchivio(const QString &percorso, int dimensione, const std::function<void(int)> &tratti,
                                    const std::function<std::optional<QString>(int, const char *, int)> &riga)
{
    // Only an estimate, for the number of parts and the room to reserve. The division drops an
    // incomplete record at the end, and a missing file counts as size 0. The record size must not
    // be zero.
    const qint64 attese = QFileInfo(percorso).size() / dimensione;
    const int parti = PartiLavoro(attese, kRighePerParte);
    // The caller learns the number of parts before any record is read, in time to set up what it
    // keeps for each.
    if (tratti)
        tratti(parti);
    // One list for each part, all made beforehand: a part writes just to its own element and the
    // vector is not resized meanwhile, so no lock is needed.
    std::vector<RigheElenco> righe(static_cast<std::size_t>(parti));
    // The extra one covers the remainder of the division: 10000 records in 3 parts reserve 3334
    // lines each.
    for (auto &r : righe)
        r.Riserva(std::size_t(attese / parti + 1));
    // When a part ends, its longest lines are found within that part's own work, which spares
    // MisuraTutte a pass over the joined list.
    ScorriArchivioInParti(
        percorso, dimensione, parti,
        [&](int parte, const char *record, int numero) {
            if (const std::optional<QString> testo = riga(parte, record, numero))
                righe[std::size_t(parte)].Aggiungi(*testo, numero);
        },
        [&](int parte) { righe[std::size_t(parte)].TrovaPiuLunghe(); });
    // The parts are joined in their own order, whichever ended first.
    return Unisci(std::move(righe));
}

namespace {

// 1 for a character outside printable Latin-1 (0x20-0x7E, 0xA0-0xFF), else 0;
// without branches, as it runs over every line of a long list.
std::uint16_t fuoriLatino(char16_t c)
{
    // The subtractions wrap at 16 bits, so one comparison checks both ends of a range. For "à"
    // (0xE0) the first test gives 1, but 0xE0 - 0xA0 = 0x40 is below 0x60, so the result is 0. For
    // "€" (0x20AC) both give 1.
    const std::uint16_t u = c;
    return std::uint16_t(std::uint16_t(u - 0x20) >= 0x5F) & std::uint16_t(std::uint16_t(u - 0xA0) >= 0x60);
}

// Whether any of eight characters lies outside printable Latin-1.
bool fuoriTraOtto(const char16_t *p)
{
    // The eight results are gathered before the one test, so the loop has no branch that depends
    // on the text.
    std::uint16_t fuori = 0;
    for (int j = 0; j < 8; ++j)
        fuori |= fuoriLatino(p[j]);
    return fuori != 0;
}

#if defined(__SSE2__)
// Zero in the lanes of the characters that lie in printable ASCII (0x20-0x7E):
// there c - 0x20 <= 0x5E.
__m128i oltreAscii(__m128i c)
{
    // SSE2 has no unsigned comparison of 16-bit lanes; a saturating subtraction does the job,
    // stopping at zero for values up to the limit. 0x7E gives 0x5E and then 0; 0x7F gives 1; 0x1F
    // wraps to 0xFFFF and leaves 0xFFA1.
    return _mm_subs_epu16(_mm_sub_epi16(c, _mm_set1_epi16(0x20)), _mm_set1_epi16(0x5E));
}

// All ones in the lanes of the eight characters that lie in printable Latin-1.
__m128i dentroLatino(const char16_t *p)
{
    // The load does not need an aligned address, but all eight characters from p must be readable.
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i zero = _mm_setzero_si128();
    // Zero in printable ASCII, and where c - 0xA0 <= 0x5F.
    const __m128i ascii = oltreAscii(c);
    // Same method for the upper range: 0xFF - 0xA0 = 0x5F becomes 0, while 0x7F wraps to 0xFFDF
    // and stays above zero.
    const __m128i alto = _mm_subs_epu16(_mm_sub_epi16(c, _mm_set1_epi16(short(0xA0))), _mm_set1_epi16(0x5F));
    return _mm_or_si128(_mm_cmpeq_epi16(ascii, zero), _mm_cmpeq_epi16(alto, zero));
}

// Whether any of 32 characters lies outside printable Latin-1: one test for
// the four groups of eight.
bool fuoriTraTrentadue(const char16_t *p)
{
    // A lane stays all ones only if its character is inside the range in all four groups, so a
    // single outsider among the 32 clears it.
    const __m128i dentro = _mm_and_si128(_mm_and_si128(dentroLatino(p), dentroLatino(p + 8)),
                                         _mm_and_si128(dentroLatino(p + 16), dentroLatino(p + 24)));
    // The mask has one bit for each of the 16 bytes, two for each lane; 0xFFFF means that no lane
    // was cleared.
    return _mm_movemask_epi8(dentro) != 0xFFFF;
}
#endif

// Whether every character lies in printable ASCII (0x20-0x7E), as in most
// lines: each group of 64 is gathered and tested once.
bool SoloAscii(const char16_t *p, qsizetype n)
{
    // The three loops share this index, each taking up where the one before stopped. Of 100
    // characters, 64 go in one block, 32 in four groups of eight, and the last 4 one by one.
    // Without SSE2 the last loop does them all.
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const auto oltre = [p](qsizetype j) {
        return oltreAscii(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + j)));
    };
    // Leaving after a block of 64 keeps the cost low for a long buffer with an early outsider.
    for (; i + 64 <= n; i += 64) {
        // A lane of the combined value is zero only if it is zero in every group, so the eight
        // groups need one comparison.
        const __m128i a = _mm_or_si128(_mm_or_si128(oltre(i), oltre(i + 8)), _mm_or_si128(oltre(i + 16), oltre(i + 24)));
        const __m128i b =
            _mm_or_si128(_mm_or_si128(oltre(i + 32), oltre(i + 40)), _mm_or_si128(oltre(i + 48), oltre(i + 56)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(a, b), zero)) != 0xFFFF)
            return false;
    }
    // At most seven groups of eight are left here, gathered in one value and tested together.
    __m128i resto = zero;
    for (; i + 8 <= n; i += 8)
        resto = _mm_or_si128(resto, oltre(i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(resto, zero)) != 0xFFFF)
        return false;
#endif
    // The difference is computed as int and cut to 16 bits, so characters below 0x20 become large
    // and fail the same test.
    for (; i < n; ++i)
        if (std::uint16_t(p[i] - 0x20) > 0x5E)
            return false;
    return true;
}

// The characters of a line outside printable Latin-1, in order, into out
// (empty when there are none): fixed-pitch lines of one length with the same
// such characters are equally wide.
void FuoriLatino(QStringView testo, QString &out)
{
    // Emptied only when it holds characters: a string never filled would
    // otherwise be given storage of its own at every line.
    out.truncate(0);
    const char16_t *p = testo.utf16();
    const qsizetype n = testo.size();
    // Failing this test does not mean there is anything to collect: "città" goes on and still
    // gives an empty result, while "10 €" gives "€". An empty line leaves here.
    if (SoloAscii(p, n))
        return;
    // The characters of p[da, a) outside printable Latin-1, one by one.
    const auto raccogli = [&](qsizetype da, qsizetype a) {
        for (qsizetype j = da; j < a; ++j)
            if (fuoriLatino(p[j]))
                out += QChar(p[j]);
    };
    // Groups are tested first and searched character by character only when they hold an outsider.
    // A line of 45 characters is taken as 32, then 8, then 5.
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 32 <= n; i += 32)
        if (fuoriTraTrentadue(p + i))
            raccogli(i, i + 32);
#endif
    for (; i + 8 <= n; i += 8)
        if (fuoriTraOtto(p + i))
            raccogli(i, i + 8);
    // The fewer than eight characters left over are looked at directly.
    raccogli(i, n);
}

} // namespace

// Works on a copy of the font and turns off shaping in it. The call replaces the whole style
// strategy, so one set earlier is lost.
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

// Keeps the widest width up to date when lines come one at a time, taking the number of characters
// as the measure of width, as suits a fixed pitch. With 40 as the longest so far, a line of 39 is
// ignored, one of 40 is compared, and one of 41 starts the width afresh.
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
        // Lines of equal length in printable ASCII are equally wide in a fixed pitch, so there is
        // nothing more to look for.
        if (soloAscii) {
            l.righe.emplace_back(QString(), i);
            break;
        }
        FuoriLatino(testo, chiave);
        if (chiave.isEmpty()) {
            // One line without unusual characters speaks for all the others like it; it is
            // recorded under the empty key.
            if (latina)
                continue;
            latina = true;
            l.righe.emplace_back(QString(), i);
        } else {
            // Comparing with the line before is cheaper than a lookup in the set, and settles runs
            // of lines with the same characters.
            if (chiave == precedente)
                continue;
            // After the swap the current key is in precedente, which is why the lookup and the
            // insertion below use that name; chiave is refilled at the next line.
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
        // Each block is tested whole, from its start to its size, without going through the lines.
        return SoloAscii(b.Vista(0, b.Size()).utf16(), b.Size());
    });
    // There is one entry even when the part has no lines, so an empty vector means "not searched
    // yet"; Unisci and MisuraTutte rely on that. Lines added after this call are not considered,
    // so it must come last.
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
    // Also empty on a second call, since the results were taken out above. They must not be used
    // again: their line numbers stop being right once the list is sorted.
    if (tratti.empty()) {
        const int parti = PartiLavoro(Count(), kRighePerParte);
        tratti.resize(std::size_t(parti));
        InParallelo(parti, [&](int p) {
            // Each stretch begins where the one before ends: 10 lines in 3 stretches give 0-3, 3-6
            // and 6-10, ends excluded. The product is taken in 64 bits, and each task writes only
            // its own element.
            tratti[std::size_t(p)] = LineePiuLunghe<RigheElenco::PiuLunghe>(
                int(qint64(Count()) * p / parti), int(qint64(Count()) * (p + 1) / parti),
                [this](int i) { return Vista(i); });
        });
    }
    // A stretch knows just its own longest line, so the greatest length overall must be settled
    // before deciding which stretches matter.
    m_caratteri = 0;
    for (const auto &t : tratti)
        m_caratteri = std::max(m_caratteri, t.caratteri);
    const QFontMetrics fm(m_font);
    // Different stretches may bring the same set of characters; each set is measured once across
    // all of them.
    QSet<QString> misurate;
    m_larghezzaTesto = 0;
    for (const auto &t : tratti) {
        if (t.caratteri != m_caratteri)
            continue;
        // The first member is the key made by LineePiuLunghe, empty for a plain line; the second
        // is the number of the line that stands for that key.
        for (const auto &[fuori, riga] : t.righe) {
            if (misurate.contains(fuori))
                continue;
            misurate.insert(fuori);
            m_larghezzaTesto = std::max(m_larghezzaTesto, fm.horizontalAdvance(Vista(riga).toString()));
        }
    }
}

int ModelloElenco::rowCount(const QModelIndex &parent) const
{
    // The model is flat: an item has no children, and answering with the count here would make it
    // look like an endless tree.
    return parent.isValid() ? 0 : Count();
}

QVariant ModelloElenco::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    switch (role) {
    case Qt::DisplayRole: return Vista(index.row()).toString();
    case Qt::FontRole: return m_font;
    case Qt::ForegroundRole: return QColor(Qt::black);
    case Qt::SizeHintRole:
        // The same size for each line. TElenco finds rows by dividing by this height, so a size
        // that varied from line to line would break its arithmetic.
        return DimensioneVoce();
    default: return {};
    }
}

void ModelloElenco::Imposta(std::vector<VoceElenco> voci)
{
    RigheElenco righe;
    // The count must be announced before the first line, as Aggiungi uses it only while the list
    // is empty.
    righe.Riserva(voci.size());
    for (const auto &v : voci)
        righe.Aggiungi(v.testo, v.record);
    Imposta(std::move(righe));
}

// Takes over a whole list: the lines are moved in, measured, then sorted if the model is ordered,
// all within one reset. Views therefore drop their selection and current item.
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
        auto &posti = m_righe.m_righe;
        std::vector<RigheElenco::Riga> ordinate(posti.size());
        MettiInOrdine(
            std::move(chiavi), [&](int i) { return m_righe.Vista(posti[std::size_t(i)]); },
            PartiLavoro(Count(), kRighePerParte),
            [&](std::size_t posto, int i) { ordinate[posto] = posti[std::size_t(i)]; });
        posti = std::move(ordinate);
    }
    endResetModel();
}

// Inserts one line and returns its row. In an ordered model the lines must already be in the order
// of ConfrontaRighe, since the place is found by halving.
int ModelloElenco::Aggiungi(VoceElenco voce)
{
    auto &posti = m_righe.m_righe;
    auto it = posti.end();
    // The upper bound puts a new line after those equal to it, so equal lines keep the order in
    // which they arrived.
    if (m_ordinato)
        it = std::upper_bound(posti.begin(), posti.end(), QStringView(voce.testo),
                              [&](QStringView testo, const RigheElenco::Riga &r) {
                                  return ConfrontaRighe(testo, m_righe.Vista(r)) < 0;
                              });
    // Worked out now, because the insertion below invalidates the iterator.
    const int row = int(it - posti.begin());
    const int prima = m_larghezzaTesto;
    Misura(voce.testo);
    if (m_larghezzaTesto != prima) {
        // Every item grows with the widest line.
        Q_EMIT layoutAboutToBeChanged();
        Q_EMIT layoutChanged();
    }
    beginInsertRows(QModelIndex(), row, row);
    // The text goes to the end of the last block; only the small entry that points to it is
    // inserted in the middle.
    posti.insert(it, m_righe.Copia(voce.testo, voce.record));
    endInsertRows();
    return row;
}

void ModelloElenco::Svuota()
{
    beginResetModel();
    m_righe = RigheElenco();
    // With no lines left this brings the longest length and the width back to zero, so the next
    // line added is measured from scratch.
    MisuraTutte();
    endResetModel();
}

// Sets a width kept apart from the measured one. The reset makes views ask for the size again, and
// also loses their selection.
void ModelloElenco::SetLarghezza(int pixels)
{
    beginResetModel();
    m_larghezza = pixels;
    endResetModel();
}

// Takes the font as given, without passing it through FaceRighe. Height and widths depend on it,
// so both are computed again after it is stored; the reset clears the selection in views.
void ModelloElenco::SetFont(const QFont &font)
{
    beginResetModel();
    m_font = font;
    m_altezza = QFontMetrics(m_font).height();
    MisuraTutte();
    endResetModel();
}

namespace {

// Paints a line of a list as the style would, with one text layout where the
// style makes three (one to place the text, one to elide it, one to draw it).
// The style paints the item without its text (panel, selection, focus frame),
// and the text is drawn where the style puts it: the item's rectangle less the
// focus margins, centred vertically on its layout's bounding box. Anything
// the style would lay out otherwise (an icon, a check box, wrapping, several
// lines, eliding, right to left, a style other than Fusion) is painted by the
// style itself.
class DelegatoRighe final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The options are filled in on a copy. The original stays as received for the cases handed
        // to the base class, which fills in its own.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = opt.widget;
        const QStyle *stile = widget ? widget->style() : QApplication::style();
        constexpr auto kAltro = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
                                | QStyleOptionViewItem::WrapText;
        // Checks all that can be known before any layout is made, so the cases left to the style
        // cost little extra.
        if (!StileFusion(stile) || !opt.showDecorationSelected || (opt.features & kAltro)
            || opt.direction != Qt::LeftToRight || (opt.state & QStyle::State_Editing) || opt.text.isEmpty()) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        // The style leaves the focus margin and one more pixel on each side of the text; the same
        // figure is needed for the text to fall in the same place.
        const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect rettangolo = opt.rect.adjusted(margine, 0, -margine, 0);
        QTextOption opzioni;
        // With this mode a line breaks only where the text itself has a break, so a second line
        // below means a text of several lines.
        opzioni.setWrapMode(QTextOption::ManualWrap);
        opzioni.setTextDirection(opt.direction);
        opzioni.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        QTextLayout layout(opt.text, opt.font);
        layout.setTextOption(opzioni);
        layout.beginLayout();
        QTextLine riga = layout.createLine();
        if (riga.isValid()) {
            riga.setLineWidth(rettangolo.width());
            riga.setPosition(QPointF(0, 0));
        }
        // A line can be created only between beginLayout and endLayout, so the attempt at a second
        // one is made here; its failure proves that the text has one line.
        const bool una = riga.isValid() && !layout.createLine().isValid();
        layout.endLayout();
        // A text wider than its rectangle is one the style might elide. Nothing has been painted
        // yet, so it can still be handed over whole.
        if (!una || riga.naturalTextWidth() > rettangolo.width()) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        // The panel first, then the text, then the focus frame over it, as the style does.
        opt.text.clear();
        // With the text and its flag removed the style paints the rest of the item; the layout
        // made above has its own copy of the text.
        opt.features &= ~QStyleOptionViewItem::HasDisplay;
        const QStyle::State stato = opt.state;
        // The focus state is taken away for this call only, otherwise the frame would be painted
        // now, under the text.
        opt.state &= ~QStyle::State_HasFocus;
        stile->drawControl(QStyle::CE_ItemViewItem, &opt, p, widget);
        opt.state = stato;

        // Chooses the colours as the state asks: disabled, or normal in an active window, or
        // inactive in a window that is not.
        QPalette::ColorGroup gruppo = (stato & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (gruppo == QPalette::Normal && !(stato & QStyle::State_Active))
            gruppo = QPalette::Inactive;
        // Only the top of this rectangle is used. For centred text 14 pixels high in an item of 20
        // it lies 3 pixels down; the left edge comes from the item's rectangle.
        const QRect posto = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment & Qt::AlignVertical_Mask,
                                                layout.boundingRect().size().toSize(), rettangolo);
        p->save();
        // Keeps the text within its own item, and within any clip already set, which setClipRegion
        // would otherwise replace.
        p->setClipRegion(p->hasClipping() ? p->clipRegion() & opt.rect : QRegion(opt.rect));
        p->setPen(opt.palette.color(gruppo, (stato & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        layout.draw(p, QPointF(rettangolo.x(), posto.top()));
        if (stato & QStyle::State_HasFocus) {
            QStyleOptionFocusRect cornice;
            // Copies just the base part of the options (state, rectangle, palette and the like);
            // the members proper to a focus frame are set below.
            cornice.QStyleOption::operator=(opt);
            cornice.rect = stile->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
            cornice.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            cornice.backgroundColor = opt.palette.color(
                (stato & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled,
                (stato & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
            stile->drawPrimitive(QStyle::PE_FrameFocusRect, &cornice, p, widget);
        }
        p->restore();
    }

private:
    // Looks through one proxy style to the style under it, and compares its name without regard to
    // case. A null style counts as not Fusion, so painting falls back to the base class.
    static bool StileFusion(const QStyle *stile)
    {
        if (const auto *proxy = qobject_cast<const QProxyStyle *>(stile))
            stile = proxy->baseStyle();
        return stile && stile->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    }
};

} // namespace

TElenco::TElenco(QWidget *parent) : QListView(parent), m_modello(new ModelloElenco(this))
{
    setModel(m_modello);
    // A view does not take ownership of its delegate; making the list its parent is what gets it
    // deleted.
    setItemDelegate(new DelegatoRighe(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
}

// The rows touched by an area given in contents coordinates, that is with the scroll offsets
// already added. With rows 15 high, an area from 31 to 62 gives rows 2 to 4.
std::pair<int, int> TElenco::RigheIn(const QRect &area) const
{
    const int altezza = m_modello->DimensioneVoce().height();
    const int n = Count();
    // No rows is expressed as first 0 and last -1, so a loop from first to last does nothing.
    if (n == 0 || altezza <= 0 || area.right() < 0 || area.top() > n * altezza)
        return {0, -1};
    // From the item where the area begins (the first when above them all)
    // to the last that begins within it.
    const int primo = std::clamp(area.top() / altezza, 0, n - 1);
    // Negative values need a case of their own: division rounds towards zero, so -3 / 15 would
    // name row 0 for an area wholly above the list.
    const int ultimo = area.bottom() < 0 ? -1 : std::min(area.bottom() / altezza, n - 1);
    return {primo, ultimo};
}

// The row at a point in contents coordinates, or -1. Only the height decides; whether the point
// lies within the row's width is for the caller to check.
int TElenco::RigaIn(const QPoint &punto) const
{
    const auto [primo, ultimo] = RigheIn(QRect(punto, QSize(1, 1)));
    return primo <= ultimo ? ultimo : -1;
}

// The item's rectangle in viewport coordinates, computed from its row alone. An index of another
// model, another column or with a parent gives an empty rectangle, which scrollTo takes as a
// reason to stop.
QRect TElenco::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != m_modello || index.column() != 0 || index.parent().isValid())
        return {};
    // Items reach at least across the viewport.
    QRect r = Cella(index.row());
    r.setWidth(std::max(r.width(), viewport()->width()));
    // The row's place is in contents coordinates; the offsets turn it into viewport coordinates.
    // indexAt does the reverse.
    return r.translated(-horizontalOffset(), -verticalOffset());
}

QModelIndex TElenco::indexAt(const QPoint &point) const
{
    const int riga = RigaIn(point + QPoint(horizontalOffset(), verticalOffset()));
    if (riga < 0)
        return {};
    const QModelIndex index = m_modello->index(riga);
    // RigheIn limits its answer to existing rows, so a point right on the lower edge still names
    // the last one: with 10 rows of 15, height 150 gives row 9, which ends at 149. The rectangle
    // has the last word.
    return visualRect(index).contains(point) ? index : QModelIndex();
}

int TElenco::horizontalOffset() const
{
    const QScrollBar *barra = horizontalScrollBar();
    // From right to left the contents begin at the bar's far end: with a maximum of 300, a value
    // of 300 means an offset of 0.
    return isRightToLeft() ? barra->maximum() - barra->value() : barra->value();
}

int TElenco::verticalOffset() const
{
    const int valore = verticalScrollBar()->value();
    // When scrolling by items the bar counts rows, so its value must be turned into pixels: 3 rows
    // of 15 make 45. scrollContentsBy converts in the same way.
    return PerVoce() ? valore * m_modello->DimensioneVoce().height() : valore;
}

// Passes over QListView's own version, which places the items one by one. Places come from row
// numbers here, so functions of QListView that depend on its layout have to be replaced as well.
void TElenco::doItemsLayout()
{
    // Nothing to place: the bars are set and the viewport painted again.
    QAbstractItemView::doItemsLayout();
}

void TElenco::currentChanged(const QModelIndex &corrente, const QModelIndex &prima)
{
    // A screen reader hears of the item by its row.
    if (QAccessible::isActive() && corrente.isValid() && hasFocus()) {
        QAccessibleEvent evento(this, QAccessible::Focus);
        evento.setChild(corrente.row());
        QAccessible::updateAccessibility(&evento);
    }
    QAbstractItemView::currentChanged(corrente, prima);
}

void TElenco::selectionChanged(const QItemSelection &scelte, const QItemSelection &lasciate)
{
    if (QAccessible::isActive()) {
        for (const auto &[righe, tipo] : {std::pair(&scelte, QAccessible::SelectionAdd),
                                          std::pair(&lasciate, QAccessible::SelectionRemove)}) {
            // The list has single selection, so the first index is enough; value(0) gives an
            // invalid index when that side is empty.
            const QModelIndex index = righe->indexes().value(0);
            if (!index.isValid())
                continue;
            QAccessibleEvent evento(this, tipo);
            evento.setChild(index.row());
            QAccessible::updateAccessibility(&evento);
        }
    }
    QAbstractItemView::selectionChanged(scelte, lasciate);
}

// Sets the ranges of the bars from the row height and the number of rows, without visiting the
// items. It must run again whenever the size, the width or the count changes.
void TElenco::updateGeometries()
{
    QScrollBar *orizzontale = horizontalScrollBar();
    QScrollBar *verticale = verticalScrollBar();
    const QSize cella = m_modello->DimensioneVoce();
    if (geometry().isEmpty() || Count() == 0) {
        orizzontale->setRange(0, 0);
        verticale->setRange(0, 0);
    } else {
        const QSize contenuto(cella.width(), Count() * cella.height());
        const QSize vista = viewport()->size();
        // The size the viewport would have with no bars shown; it does not change as bars come and
        // go, so the decision below is stable.
        const QSize massima = maximumViewportSize();
        // A bar scrolled by pixels ranges over what the contents exceed the
        // viewport by. With both bars as needed, one shown may leave the other
        // no reason to be: its range is then kept empty, so they do not take turns.
        const bool entrambeAutomatiche = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                                         && horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
        // One routine for both directions: lungo is the extent along the bar, largo the one across
        // it.
        const auto perPixel = [&](QScrollBar *barra, Qt::Orientation verso) {
            const auto lungo = [verso](QSize s) { return verso == Qt::Horizontal ? s.width() : s.height(); };
            const auto largo = [verso](QSize s) { return verso == Qt::Horizontal ? s.height() : s.width(); };
            const QScrollBar *altra = verso == Qt::Horizontal ? verticale : orizzontale;
            const int spessore = verso == Qt::Horizontal ? altra->width() : altra->height();
            barra->setSingleStep(lungo(cella));
            barra->setPageStep(lungo(vista));
            // If the contents overflow across, the other bar appears and takes its thickness from
            // this direction. Contents of 500 by 300 in 400 by 305 need the horizontal bar; with
            // 15 gone the height left is 290, so the vertical one is needed too.
            const bool altraServe = largo(contenuto) > largo(massima);
            const bool serve = lungo(contenuto) > lungo(massima) - (altraServe ? spessore : 0);
            // A negative maximum, when the contents are smaller than the viewport, is raised to 0
            // by the bar itself.
            barra->setRange(0, entrambeAutomatiche && !serve ? 0 : lungo(contenuto) - lungo(vista));
        };
        perPixel(orizzontale, Qt::Horizontal);
        if (PerVoce()) {
            // As many whole items as the viewport shows make a page.
            const int pagina = contenuto.height() <= vista.height() ? Count() + 1 : vista.height() / cella.height();
            // The page computed above divides by the row height only when the contents exceed the
            // viewport, so a height of zero does not reach the division.
            verticale->setSingleStep(1);
            verticale->setPageStep(pagina);
            // With 100 rows and 12 to a page the last value is 88, which shows rows 88 to 99. When
            // everything fits the page is one more than the count, and the resulting -1 becomes 0.
            verticale->setRange(0, Count() - pagina);
        } else {
            perPixel(verticale, Qt::Vertical);
        }
    }
    // The list view's own would go over every item.
    QAbstractItemView::updateGeometries();
    // The bars are shown or hidden now, and the viewport sized for them.
    setViewportMargins(viewportMargins());
    // A bar that is switched off must have no range either, or the contents could still be shifted
    // sideways with no bar to show it.
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        orizzontale->setRange(0, 0);
}

// Shifts what is already painted, so only the uncovered strip needs painting. The change comes in
// the bar's units, which are rows when scrolling by items.
void TElenco::scrollContentsBy(int dx, int dy)
{
    if (PerVoce())
        dy *= m_modello->DimensioneVoce().height();
    viewport()->scroll(isRightToLeft() ? -dx : dx, dy);
}

void TElenco::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const QRect r = visualRect(index);
    if (!r.isValid())
        return;
    const QRect area = viewport()->rect();
    // Nothing to move when the whole item is in view; it is just painted again.
    if (hint == EnsureVisible && area.contains(r)) {
        viewport()->update(r);
        return;
    }
    QScrollBar *barra = verticalScrollBar();
    // An item wider than the viewport fails the test above even when its height is in view. Its
    // hint then stays EnsureVisible, which no case below acts on, so the bar keeps its place.
    if (hint == EnsureVisible && r.top() < area.top())
        hint = PositionAtTop;
    else if (hint == EnsureVisible && r.bottom() > area.bottom())
        hint = PositionAtBottom;
    if (PerVoce()) {
        const int riga = index.row();
        // The items from the row up that fit in the viewport with it.
        const int sopra = std::max(1, std::min(riga + 1, area.height() / std::max(r.height(), 1)));
        // With row 20, rows of 15 and a viewport of 100, six rows fit: the bar goes to 20 for the
        // top, 15 for the bottom and 17 for the centre. The bar itself limits values outside its
        // range.
        switch (hint) {
        case PositionAtTop: barra->setValue(riga); break;
        case PositionAtBottom: barra->setValue(riga - sopra + 1); break;
        case PositionAtCenter: barra->setValue(riga - sopra / 2); break;
        default: break;
        }
        return;
    }
    // The rectangle is relative to the viewport, so its distances are added to the present value.
    // For an item from 95 to 109 in a viewport of 100, the bottom case adds 10. The minimum there
    // keeps the top in sight when an item is taller than the viewport.
    int valore = barra->value();
    if (hint == PositionAtTop)
        valore += r.top();
    else if (hint == PositionAtBottom)
        valore += std::min(r.top(), r.bottom() - area.height() + 1);
    else if (hint == PositionAtCenter)
        valore += r.top() - (area.height() - r.height()) / 2;
    barra->setValue(valore);
}

// Works out where a key would take the current item, without moving it. At either end the current
// item is returned, not an invalid index.
QModelIndex TElenco::moveCursor(CursorAction azione, Qt::KeyboardModifiers)
{
    const int n = Count();
    const QModelIndex corrente = currentIndex();
    // With no current item any key leads to the first row.
    if (!corrente.isValid())
        return n > 0 ? m_modello->index(0) : QModelIndex();
    const int riga = corrente.row();
    const int altezza = m_modello->DimensioneVoce().height();
    const int vista = viewport()->height();
    switch (azione) {
    case MoveUp:
    case MovePrevious: return riga > 0 ? m_modello->index(riga - 1) : corrente;
    case MoveDown:
    case MoveNext: return riga + 1 < n ? m_modello->index(riga + 1) : corrente;
    case MoveHome: return m_modello->index(0);
    case MoveEnd: return m_modello->index(n - 1);
    case MoveLeft:
    case MoveRight: return corrente; // one column: nothing beside
    case MovePageUp:
    case MovePageDown: break;
    }
    if (altezza <= 0)
        return corrente;
    const bool giu = azione == MovePageDown;
    // When a single row fills the viewport, a page is one row.
    if (altezza >= vista)
        return moveCursor(giu ? MoveDown : MoveUp, Qt::NoModifier);
    // A page away, then back towards the current item a pixel at a time, until
    // the item nearest to it among those met lies within a page of it.
    const int fondo = n * altezza;
    const QRect partenza = Cella(riga);
    // Of the rows the area touches, the one whose centre is nearest the starting row, or -1 if it
    // touches none.
    const auto vicina = [&](const QRect &area) {
        const auto [primo, ultimo] = RigheIn(area);
        int migliore = -1, distanza = 0;
        for (int i = primo; i <= ultimo; ++i) {
            const int d = std::abs(Cella(i).center().y() - partenza.center().y());
            if (migliore < 0 || d < distanza) {
                migliore = i;
                distanza = d;
            }
        }
        return migliore;
    };
    QRect r = partenza;
    int trovata = -1;
    // With rows of 15 and a viewport of 100, from row 2 (30 to 44) the probe starts at 129 and
    // moves up. Row 8 ends at 134, beyond the limit of 130; row 7 ends at 119 and is taken. Rows 2
    // to 7 then fit in one page.
    if (giu) {
        r.moveTop(r.top() + vista - 1);
        // Near the end the probe is cut to a thin strip on the lower edge, so that the search
        // starts from the last row and not beyond it.
        if (r.bottom() > fondo - r.height()) {
            r.setTop(fondo - 1);
            r.setBottom(fondo);
        }
        do {
            r.translate(0, -1);
            if (r.top() >= fondo)
                return corrente;
            trovata = vicina(r);
        } while (trovata < 0 || Cella(trovata).bottom() >= vista + partenza.top() || r.bottom() > fondo);
    } else {
        // The same upwards: from row 10 (150 to 164) the limit is 64. Row 4 starts at 60 and is
        // refused, row 5 starts at 75 and is taken.
        r.moveTop(r.top() - vista + 1);
        // Near the beginning the probe becomes a thin strip at the top, so that the first row can
        // be reached.
        if (r.top() < r.height()) {
            r.setTop(0);
            r.setBottom(1);
        }
        do {
            r.translate(0, 1);
            if (r.bottom() <= 0)
                return corrente;
            trovata = vicina(r);
        } while (trovata < 0 || Cella(trovata).top() <= partenza.bottom() - vista || r.top() <= 0);
    }
    return m_modello->index(trovata);
}

// Turns a rectangle in viewport coordinates into a range of rows. When it meets no row the
// selection stays empty, and the command is still carried out, so a clearing command clears.
void TElenco::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags comando)
{
    if (!selectionModel())
        return;
    const QPoint scosta(horizontalOffset(), verticalOffset());
    QItemSelection selezione;
    const auto scegli = [&](int da, int a) {
        if (da >= 0 && a >= 0)
            selezione.select(m_modello->index(std::min(da, a)), m_modello->index(std::max(da, a)));
    };
    if (state() == DragSelectingState) {
        // The rectangle is put in normal form because a drag may go upwards or to the left.
        const auto [primo, ultimo] = RigheIn(rect.normalized().translated(scosta));
        scegli(primo <= ultimo ? primo : -1, ultimo);
    } else {
        // Outside a drag only the two corners count. If one of them falls on no row the other
        // stands for both.
        const int da = RigaIn(rect.topLeft() + scosta);
        const int a = RigaIn(rect.bottomRight() + scosta);
        scegli(da >= 0 ? da : a, a >= 0 ? a : da);
    }
    selectionModel()->select(selezione, comando);
}

QRegion TElenco::visualRegionForSelection(const QItemSelection &selezione) const
{
    QRegion regione;
    const QRect vista = viewport()->rect();
    for (const QItemSelectionRange &tratto : selezione) {
        if (!tratto.isValid() || tratto.left() > 0 || tratto.right() < 0)
            continue;
        // Rows outside the viewport are left out of the region, however long the selected range
        // is.
        for (int r = tratto.top(); r <= tratto.bottom(); ++r) {
            const QRect voce = visualRect(m_modello->index(r));
            if (vista.intersects(voce))
                regione += voce;
        }
    }
    return regione;
}

void TElenco::paintEvent(QPaintEvent *evento)
{
    QAbstractItemDelegate *delegato = itemDelegate();
    if (!delegato)
        return;
    QStyleOptionViewItem opzione;
    initViewItemOption(&opzione);
    QPainter painter(viewport());
    // Only the rows that meet the area to be painted are visited, so the cost does not grow with
    // the length of the list.
    const auto [primo, ultimo] = RigheIn(evento->rect().translated(horizontalOffset(), verticalOffset()));
    const QModelIndex corrente = currentIndex();
    const QItemSelectionModel *selezioni = selectionModel();
    const bool fuoco = (hasFocus() || viewport()->hasFocus()) && corrente.isValid();
    const QStyle::State stato = opzione.state;
    const bool abilitata = stato & QStyle::State_Enabled;
    const bool alterna = alternatingRowColors();
    for (int riga = primo; riga <= ultimo; ++riga) {
        const QModelIndex index = m_modello->index(riga);
        opzione.rect = visualRect(index);
        // One options object serves all the rows; starting again from the base state keeps the
        // selection or focus of one row from passing to the next.
        opzione.state = stato;
        if (selezioni && selezioni->isSelected(index))
            opzione.state |= QStyle::State_Selected;
        if (abilitata) {
            QPalette::ColorGroup gruppo = QPalette::Normal;
            if (!(m_modello->flags(index) & Qt::ItemIsEnabled)) {
                opzione.state &= ~QStyle::State_Enabled;
                gruppo = QPalette::Disabled;
            }
            opzione.palette.setCurrentColorGroup(gruppo);
        }
        if (fuoco && corrente == index) {
            opzione.state |= QStyle::State_HasFocus;
            if (state() == EditingState)
                opzione.state |= QStyle::State_Editing;
        }
        if (alterna) {
            // Odd rows get the alternate colour, counted from the top of the list, so colours do
            // not change as it scrolls.
            opzione.features.setFlag(QStyleOptionViewItem::Alternate, riga & 1);
            // The alternate background under the item; the delegate paints the rest.
            const QStyle::State prima = opzione.state;
            // The row's background is painted as not selected; the delegate then paints the
            // selection above it, with the state restored.
            opzione.state &= ~QStyle::State_Selected;
            style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &opzione, &painter, this);
            opzione.state = prima;
        }
        delegato->paint(&painter, opzione, index);
    }
}

QStringList TElenco::Righe() const
{
    QStringList r;
    r.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        r << Testo(i);
    return r;
}

int TElenco::ItemIndex() const
{
    const QModelIndex i = currentIndex();
    // A row can be current without being selected, for instance after the selection is cleared;
    // that counts as no choice and gives -1.
    return i.isValid() && selectionModel()->isSelected(i) ? i.row() : -1;
}

// Makes a row both current and selected, as ItemIndex asks for both. An index out of range, such
// as -1, clears both.
void TElenco::SetItemIndex(int i)
{
    if (i < 0 || i >= Count()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex index = m_modello->index(i);
    setCurrentIndex(index);
    // Needed even after setCurrentIndex, which does not bring back the selection of a row that is
    // already current.
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void TElenco::Imposta(std::vector<VoceElenco> voci) { m_modello->Imposta(std::move(voci)); }

void TElenco::Imposta(RigheElenco righe) { m_modello->Imposta(std::move(righe)); }

void TElenco::Svuota() { m_modello->Svuota(); }

void TElenco::MostraBarre()
{
    // A set width lets the list scroll sideways. It resets the model, so a row must be chosen
    // after this call, not before.
    m_modello->SetLarghezza(1600);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void AggiungiVoce(TElenco *lista, const QString &testo, int record)
{
    lista->Modello()->Aggiungi({testo, record});
}

// ---- the hand-over ----------------------------------------------------------

void ConsegnaDiretta(QWidget *form, const std::vector<std::pair<QString, QString>> &valori)
{
    // All the controls are found before the first is written, so that whatever a new value sets
    // off in the form cannot come between the lookups. The two vectors go in step by index.
    std::vector<QWidget *> controlli;
    controlli.reserve(valori.size());
    for (const auto &v : valori)
        controlli.push_back(Control(form, v.first));
    for (std::size_t i = 0; i < valori.size(); ++i)
        SetControlText(controlli[i], valori[i].second);
}

// ---- the list report --------------------------------------------------------

std::unique_ptr<TfrxReport> CreaReportElenco(const QString &nome)
{
    auto r = std::make_unique<TfrxReport>();
    r->name = nome;
    r->SetOrientation(QPageLayout::Landscape);
    r->SetMargins(10, 10, 10, 10);
    // An A4 sheet on its side is 297 mm wide; less two margins of 10 it leaves 277 mm, which at 96
    // units to the inch is about 1046.9.
    const double larghezza = 277 * 96 / 25.4;

    auto *testata = r->AddBand(TfrxBand::Type::ReportTitle, QStringLiteral("ReportTitle"), 30.24);
    QFont titolo(QStringLiteral("Verdana"), 9, QFont::Bold);
    // PreparaElenco finds this object, the body and the footer by name, so the names must stay the
    // same in both functions.
    auto *t = testata->AddText(QStringLiteral("txtTitolo"), QRectF(0, 0, larghezza, 22.68),
                               QStringLiteral("Riepilogo"), titolo);
    t->fill = kGrigioArdesia;
    t->color = Qt::white;
    t->align = Qt::AlignCenter;

    auto *corpo = r->AddBand(TfrxBand::Type::MasterData, QStringLiteral("MasterData"), kAltezzaRiga + 10);
    // The whole list is one tall text in one band; it has to be allowed to break across pages.
    corpo->allowSplit = true;
    auto *b = corpo->AddText(QStringLiteral("txtRiepilogo"), QRectF(0, 0, larghezza, kAltezzaRiga), QString(),
                             QFont(QStringLiteral("Courier New"), 8));
    // A wrapped line would take two rows, while the band's height is worked out on one row for
    // each line.
    b->wordWrap = false;
    // Where Courier New is missing, a monospaced face whose lines fit 12.822 units.
    b->font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                         QStringLiteral("DejaVu Sans Mono")});

    // Printed once, after the body.
    auto *piede = r->AddBand(TfrxBand::Type::MasterData, QStringLiteral("Footer"), 26.46);
    // The text starts 7.56 down and is 18.9 high, which fills the band's 26.46. PreparaElenco
    // writes its own wording over this one.
    auto *p = piede->AddText(QStringLiteral("txtPagina"), QRectF(0, 7.56, larghezza, 18.9),
                             QStringLiteral("Stampa eseguita in data [DATE]"),
                             QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    p->fill = kGrigioArdesia;
    p->color = Qt::white;
    p->align = Qt::AlignCenter;
    return r;
}

// Fills a report made by CreaReportElenco. It replaces texts and heights without adding objects,
// so the same report can be prepared again for another print.
void PreparaElenco(TfrxReport &report, const QString &titolo, const QStringList &righe, PiedeElenco piede)
{
    const CursoreAttesa attesa;
    report.FindObject(QStringLiteral("txtTitolo"))->text = titolo;
    TfrxObject *corpo = report.FindObject(QStringLiteral("txtRiepilogo"));
    corpo->SetLines(righe);
    // The height follows the number of lines: 50 lines take 641.1, and the band below is made
    // 651.1. An empty list leaves just the band's 10.
    corpo->rect.setHeight(righe.size() * kAltezzaRiga);
    report.FindBand(QStringLiteral("MasterData"))->height = corpo->rect.height() + 10;
    // The clock is read once, so date and time belong together even around midnight.
    const QDateTime adesso = QDateTime::currentDateTime();
    QString pagina = QStringLiteral("Stampa eseguita in data ") + DataInTesto(adesso.date());
    if (piede == PiedeElenco::DataOra)
        pagina += QStringLiteral(" alle ore ") + OraInTesto(adesso.time());
    report.FindObject(QStringLiteral("txtPagina"))->text = pagina;
}

// ---- find in the list -------------------------------------------------------

void TrovaInLista(TElenco *lista, const QString &testo, QString &ricordato)
{
    const int count = lista->Count();
    if (count == 0) {
        ShowMessage(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    // The search for the next match counts from the selected row, so there must be one.
    if (lista->ItemIndex() < 0)
        lista->SetItemIndex(0);
    const QString cerca = LowerAZ(testo);
    // The same words as last time go on from the row after the selected one, others start from the
    // top. With 5 rows and row 4 selected, (4 + 1) % 5 starts again at row 0.
    const int inizio = cerca == ricordato ? (lista->ItemIndex() + 1) % count : 0;
    if (!cerca.isEmpty())
        for (int k = 0; k < count; ++k) {
            // Goes round the list once, so on a repeated search the selected row is tried last. If
            // nothing matches the selection stays where it is.
            const int i = (inizio + k) % count;
            if (LowerAZ(lista->Testo(i)).contains(cerca)) {
                lista->SetItemIndex(i);
                break;
            }
        }
    // Stored in lower case, so typing the same words in other capitals counts as the same search.
    // An empty text is stored too, and the next search starts from the top.
    ricordato = cerca;
}

// ---- the list dialog --------------------------------------------------------

TfrmElenco::TfrmElenco(const DefinizioneElenco &definizione, const TipoRecord &record, QWidget *owner)
    : TForm(owner, true), m_def(definizione), m_record(record)
{
    SetCaption(m_def.caption);
    SetClientSize(862, 560);
    SetFixedBorder();
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    // The panels of the derived dialogs go into the same cell of this grid; whichever is shown
    // takes the place of the others.
    m_pannelli = new QGridLayout(this);
    m_pannelli->setContentsMargins(0, 0, 0, 0);

    panContainer = Pannello(this, QStringLiteral("panContainer"));
    m_pannelli->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    auto *lay = new QVBoxLayout(panContainer);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->addWidget(Istruzione(panContainer, QStringLiteral(
        "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il "
        "pulsante Trova.")));
    lay->addWidget(Istruzione(panContainer, QStringLiteral(
        "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su "
        "Trova.")));
    txtTrova = MakeEdit(panContainer, QStringLiteral("txtTrova"));
    SetFontOf(txtTrova, QStringLiteral("Verdana"), 12, true);
    btnTrova = MakeButton(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    auto *trova = new QHBoxLayout;
    trova->addWidget(txtTrova, 1);
    trova->addWidget(btnTrova);
    lay->addLayout(trova);
    lstRecords = Named<TElenco>(panContainer, QStringLiteral("lstRecords"));
    // The order must be chosen before the lines arrive, as the model sorts them when they are set.
    lstRecords->SetOrdinato(m_def.ordinata);
    lay->addWidget(lstRecords, 1);
    auto *avviso = Istruzione(panContainer, QStringLiteral(
        "Per richiamare i dati di una scheda, selezionarla con un doppio clic."));
    avviso->setStyleSheet(QStringLiteral("color: crimson;"));
    lay->addWidget(avviso);
    // The label exists only for definitions that want a count, so code that writes to it must test
    // the pointer first.
    if (m_def.conteggio) {
        lblTrovate = MakeLabel(panContainer, QStringLiteral("lblTrovate"),
                               QStringLiteral("Il presente elenco contiene 0 schede."));
        lblTrovate->setStyleSheet(QStringLiteral("color: darkcyan;"));
        lblTrovate->setAlignment(Qt::AlignCenter);
        lay->addWidget(lblTrovate);
    }
    btnStampa = MakeButton(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnChiudi = MakeButton(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    comandi->addWidget(btnStampa);
    comandi->addWidget(btnChiudi);
    lay->addLayout(comandi);
    // Made once with the dialog and filled again at each print.
    frxReport = CreaReportElenco();

    InvioPoiFiltro(txtTrova, btnTrova, nullptr);
    Collega(btnTrova, &QPushButton::clicked, this, &TfrmElenco::btnTrovaClick);
    Collega(btnStampa, &QPushButton::clicked, this, &TfrmElenco::btnStampaClick);
    Collega(btnChiudi, &QPushButton::clicked, this, &TfrmElenco::btnChiudiClick);
    EscPreme(this, btnChiudi);
    Collega(lstRecords, &TElenco::doubleClicked, this, &TfrmElenco::lstRecordsDblClick);
}

QString TfrmElenco::PercorsoArchivio() const
{
    // A record type without a fixed archive needs a dialog that overrides this function, as
    // TfrmImportaAnno does.
    if (!m_record.archivio)
        throw std::logic_error("a list of a yearly archive gives its path");
    return m_record.archivio();
}

void TfrmElenco::FormShow()
{
    // Forgetting the last search makes the first Trova after opening start from the top.
    m_ricordato.clear();
    txtTrova->clear();
}

// The lines are dropped at closing, so the memory of a long list is not held while the dialog is
// out of use.
void TfrmElenco::FormClose() { lstRecords->Svuota(); }

// Fills the list with the records that accetta lets through and returns whether the reading
// succeeded. Both accetta and Riga may be at work on several parts at once, so what they write
// must be kept apart by part number.
bool TfrmElenco::ElencaInTratti(const std::function<void(int)> &tratti,
                                const std::function<bool(int, const char *, int)> &accetta)
{
    const bool letto = LetturaRiuscita([&] {
        const CursoreAttesa attesa;
        lstRecords->Imposta(RigheElenco::DaArchivio(
            PercorsoArchivio(), m_record.dimensione, tratti,
            [&](int tratto, const char *record, int numero) -> std::optional<QString> {
                // The test comes first, so a line's text is built only for records that will be
                // listed.
                if (!accetta(tratto, record, numero))
                    return std::nullopt;
                return Riga(record);
            }));
        // Done after the lines are in; the selection is empty at this point, so the reset it
        // causes loses nothing.
        lstRecords->MostraBarre();
    });
    // A partial list is never shown.
    if (!letto)
        lstRecords->Svuota();
    return letto;
}

bool TfrmElenco::Elenca(const std::function<bool(const char *)> &accetta)
{
    // The empty function means that no one needs to know the number of parts. The test is still
    // called from different parts, so it should only read what it shares.
    return ElencaInTratti({}, [&](int, const char *record, int) { return accetta(record); });
}

void TfrmElenco::btnTrovaClick() { TrovaInLista(lstRecords, txtTrova->text(), m_ricordato); }

void TfrmElenco::btnStampaClick()
{
    // The lines are taken from the list as it stands, in the order shown on screen.
    PreparaElenco(*frxReport, m_def.titoloStampa, lstRecords->Righe());
    StampaOAvvisa(*frxReport, this, ErroreStampaElenco());
}

// Reads the chosen record again by its number and compares it with the line before delivering it.
// A failed reading or a changed record gives a message and closes without delivering.
void TfrmElenco::lstRecordsDblClick()
{
    const int i = lstRecords->ItemIndex();
    if (i < 0) {
        Close();
        return;
    }
    const VoceElenco voce = lstRecords->Voce(i);
    QByteArray record;
    try {
        const ArchiveFile archivio(PercorsoArchivio(), m_record.dimensione);
        // If the archive has become shorter the number lies past its end; the record stays empty,
        // and the check below treats it as changed.
        if (voce.record <= archivio.Count())
            record = archivio.Read(voce.record);
    } catch (const EInOutError &) {
        MessageDlg(ErroreArchivio(), TMsgDlgType::mtError, mbOK);
        Close();
        return;
    }
    // Another workstation may have changed the record since the list was built.
    if (record.isEmpty() || Trim(Riga(record.constData())) != Trim(voce.testo)) {
        // The line is made again from the fresh record by the same Riga that filled the list, so
        // only changes in what the line shows are noticed.
        MessageDlg(QStringLiteral("Attenzione: la scheda selezionata è stata modificata in archivio dopo la "
                                  "compilazione dell'elenco. Ripetere la ricerca."),
                   TMsgDlgType::mtWarning, mbOK);
        Close();
        return;
    }
    // Delivered before closing, since closing empties the list. The bytes are held in a local
    // copy, and the archive object is already gone.
    Consegna(record.constData(), voce.record);
    Close();
}

void TfrmElenco::btnChiudiClick() { Close(); }

// ---- the search dialog ------------------------------------------------------

TfrmCercaSchede::TfrmCercaSchede(const DefinizioneElenco &definizione, const TipoRecord &record, QWidget *owner)
    : TfrmElenco(definizione, record, owner)
{
    // The base class has built the list's panel; it stays hidden until a search succeeds.
    panContainer->hide();
    panAvvio = Pannello(this, QStringLiteral("panAvvio"));
    Pannelli()->addWidget(panAvvio, 0, 0, Qt::AlignCenter);
    auto *lay = new QVBoxLayout(panAvvio);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->addWidget(Istruzione(panAvvio, QStringLiteral(
        "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare e "
        "premere il pulsante Cerca.")));
    lay->addWidget(Istruzione(panAvvio, QStringLiteral("Lasciare in bianco tutti gli altri campi.")));
    lay->addWidget(Istruzione(panAvvio, QStringLiteral(
        "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente.")));
    // Left empty here: the derived dialogs fill it through AggiungiFiltro.
    m_griglia = new QGridLayout;
    m_griglia->setVerticalSpacing(2);
    lay->addLayout(m_griglia);
    lay->addStretch();
    lblAttendere = MakeLabel(panAvvio, QStringLiteral("lblAttendere"),
                             QStringLiteral("Ricerca schede in corso. Attendere..."));
    lblAttendere->setStyleSheet(QStringLiteral("color: darkcyan;"));
    lblAttendere->hide();
    btnCerca = MakeButton(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
    btnAnnulla = MakeButton(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(lblAttendere);
    comandi->addStretch();
    comandi->addWidget(btnCerca);
    comandi->addWidget(btnAnnulla);
    lay->addLayout(comandi);
    lblConta = HiddenLabel(this, QStringLiteral("lblConta"), QStringLiteral("0"));
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));

    Collega(btnCerca, &QPushButton::pressed, this, &TfrmCercaSchede::btnCercaMouseDown);
    Collega(btnCerca, &QPushButton::clicked, this, &TfrmCercaSchede::btnCercaClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TfrmCercaSchede::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
}

// Adds a search field bound to a field of the record. The order of the calls decides the place in
// the grid, the Tab order and the Enter chain.
QLineEdit *TfrmCercaSchede::AggiungiFiltro(const QString &etichetta, const QString &nome, const FieldInfo &campo,
                                           bool largo)
{
    auto *edit = MakeEdit(panAvvio, nome);
    SetFontOf(edit, QStringLiteral("Verdana"), 12, true);
    auto *casella = new QWidget(panAvvio);
    auto *cl = new QVBoxLayout(casella);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(0);
    cl->addWidget(new QLabel(etichetta, casella));
    cl->addWidget(Cornice(edit));
    // Narrow filters fill two columns and a wide one takes a row of its own, closing a row left
    // half full. Narrow, wide, narrow go to row 0 column 0, row 1 across both, and row 2 column 0.
    if (largo) {
        if (m_colonna > 0) {
            ++m_riga;
            m_colonna = 0;
        }
        m_griglia->addWidget(casella, m_riga++, 0, 1, 2);
    } else {
        m_griglia->addWidget(casella, m_riga, m_colonna);
        if (++m_colonna == 2) {
            m_colonna = 0;
            ++m_riga;
        }
    }
    // Ties the new field to the one added before, so Tab follows the order of the calls.
    if (!m_filtri.empty())
        setTabOrder(m_filtri.back().edit, edit);
    m_filtri.push_back({edit, campo});
    // The Enter chain follows the filters and wraps from the last to the first.
    OnKeyDown(edit, [this, edit](int &key, QChar &ch, Qt::KeyboardModifiers) {
        if (!IsEnter(key))
            return;
        key = 0;
        ch = QChar();
        // The field is looked up when the key is pressed, not when the handler is made: filters
        // added later move the vector's contents and change what comes next. With a single filter
        // the next one is itself.
        const auto it = std::find_if(m_filtri.begin(), m_filtri.end(), [edit](const Filtro &f) { return f.edit == edit; });
        QWidget *next = it + 1 != m_filtri.end() ? (it + 1)->edit : m_filtri.front().edit;
        next->setFocus(Qt::TabFocusReason);
    });
    return edit;
}

std::vector<QLineEdit *> TfrmCercaSchede::Filtri() const
{
    std::vector<QLineEdit *> r;
    for (const auto &f : m_filtri)
        r.push_back(f.edit);
    return r;
}

void TfrmCercaSchede::FormShow()
{
    TfrmElenco::FormShow();
    // The list's panel is laid out now, while it is hidden, so that showing
    // it after a search has little left to do.
    panContainer->ensurePolished();
    panContainer->layout()->activate();
    if (!m_filtri.empty())
        m_filtri.front().edit->setFocus();
}

void TfrmCercaSchede::FormClose()
{
    TfrmElenco::FormClose();
    // The notice may have been shown by a press of the button, so it is put away for the next
    // opening.
    lblAttendere->hide();
}

// Runs on pressed, which comes before clicked, so the notice is asked for before the search
// starts.
void TfrmCercaSchede::btnCercaMouseDown() { lblAttendere->show(); }

void TfrmCercaSchede::btnCercaClick()
{
    // A filter in use, with its text prepared once instead of at each record. The pointer refers
    // to an element of m_filtri, which must not change while the search runs.
    struct Attivo {
        const FieldInfo *campo;
        TestoCercato testo;
    };
    std::vector<Attivo> attivi;
    // Taken by reference: the address of campo stored below must be that of the filter itself, not
    // of a copy that ends with the loop's turn.
    for (const auto &f : m_filtri) {
        const QString testo = f.edit->text();
        // A filter of blanks only is not in use; any other is used as typed.
        if (!Trim(testo).isEmpty())
            attivi.push_back({&f.campo, TestoCercato(testo)});
    }
    lblConta->setText(QString::number(attivi.size()));
    lblAttendere->show();
    // Painted at once, because the search keeps the event loop from painting until it is over.
    lblAttendere->repaint();
    // A record is listed when every filter in use occurs in its field.
    const bool fatto = Elenca([&](const char *record) {
        // With no filter in use there is nothing to fail, so every record is listed. The filters
        // are only read here, which suits calls from several parts.
        return std::all_of(attivi.begin(), attivi.end(),
                           [record](const Attivo &a) { return a.testo.In(*a.campo, record); });
    });
    // Hidden before the outcome is looked at; after a failed reading the search panel stays up
    // with the filters as typed.
    lblAttendere->hide();
    if (!fatto)
        return;
    if (lblTrovate)
        lblTrovate->setText(Definita().conteggioTesto + QString::number(lstRecords->Count())
                            + QStringLiteral(" schede."));
    // The panels are swapped only now that the list is full, so an unfinished list is not seen.
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
}

void TfrmCercaSchede::btnAnnullaClick() { Close(); }

// ---- the import from a yearly archive ---------------------------------------

namespace {

const QColor kBluBanda(0x42, 0x7A, 0xA8);

// A text on a blue band: the title white, the notes yellow.
QLabel *Banda(QWidget *parent, const QString &nome, const QString &testo, const QColor &colore, int pixel)
{
    auto *l = MakeLabel(parent, nome, testo);
    SetFontOf(l, QStringLiteral("Verdana"), pixel, true);
    // A label does not fill its background by itself; without this the blue of the palette would
    // not appear.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, kBluBanda);
    pal.setColor(QPalette::WindowText, colore);
    l->setPalette(pal);
    l->setContentsMargins(10, 4, 10, 4);
    l->setWordWrap(true);
    return l;
}

} // namespace

TfrmImportaAnno::TfrmImportaAnno(const DefinizioneElenco &definizione, const TipoRecord &record, QWidget *owner)
    : TfrmCercaSchede(definizione, record, owner)
{
    // Of the three panels in the cell only the choice of the year is left showing: the base
    // classes' two stay hidden until an archive is opened and searched.
    panAvvio->hide();
    panAnno = Pannello(this, QStringLiteral("panAnno"));
    Pannelli()->addWidget(panAnno, 0, 0, Qt::AlignCenter);
    auto *lay = new QVBoxLayout(panAnno);
    lay->setContentsMargins(8, 8, 8, 8);
    lblTitolo = Banda(panAnno, QStringLiteral("lblTitolo"), QString(), Qt::white, 24);
    lblTitolo->setMinimumHeight(57);
    lay->addWidget(lblTitolo);
    lay->addSpacing(16);
    lblInfo01 = Banda(panAnno, QStringLiteral("lblInfo01"), QString(), Qt::yellow, 12);
    lay->addWidget(lblInfo01);
    lay->addStretch();
    auto *anno = new QWidget(panAnno);
    anno->setObjectName(QStringLiteral("shpAnno"));
    auto *al = new QGridLayout(anno);
    lblInfoAnno = MakeLabel(anno, QStringLiteral("lblInfoAnno"), QStringLiteral("Indicare l'anno solare e premere Apri."));
    SetFontOf(lblInfoAnno, QStringLiteral("Verdana"), 12);
    txtAnno = MakeEdit(anno, QStringLiteral("txtAnno"));
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(130);
    SetFontOf(txtAnno, QStringLiteral("Verdana"), 28, true);
    btnApri = MakeButton(anno, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    btnApri->setFixedWidth(150);
    al->addWidget(lblInfoAnno, 0, 0, 1, 2);
    al->addWidget(txtAnno, 1, 0);
    al->addWidget(btnApri, 1, 1);
    lay->addWidget(anno, 0, Qt::AlignHCenter);
    lay->addStretch();
    lblInfo02 = Banda(panAnno, QStringLiteral("lblInfo02"), QString(), Qt::yellow, 12);
    lay->addWidget(lblInfo02);
    btnClose = MakeButton(panAnno, QStringLiteral("btnClose"), QStringLiteral("Chiudi"));
    btnNoCerca = MakeButton(panAnno, QStringLiteral("btnNoCerca"), QStringLiteral("Cerca"));
    btnNoCerca->setEnabled(false);
    for (QPushButton *b : {btnClose, btnNoCerca})
        b->setFixedWidth(150);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(btnClose);
    comandi->addStretch();
    comandi->addWidget(btnNoCerca);
    lay->addLayout(comandi);
    // Holds the path of the archive that was opened. PercorsoArchivio reads it back, so it is the
    // state both the search and the double click depend on.
    lblFile = HiddenLabel(panAnno, QStringLiteral("lblFile"));

    InvioPoiFiltro(txtAnno, btnApri, FiltroCifre);
    Collega(btnApri, &QPushButton::clicked, this, &TfrmImportaAnno::btnApriClick);
    Collega(btnClose, &QPushButton::clicked, this, &TfrmImportaAnno::btnCloseClick);
    EscPreme(this, btnClose);
}

// Must be called before the user can press Apri, since btnApriClick uses the function stored here
// to turn a year into a path.
void TfrmImportaAnno::ImpostaAnno(const TestiImportazione &testi)
{
    lblTitolo->setText(testi.titolo);
    lblInfo01->setText(testi.info01);
    lblInfo02->setText(testi.info02);
    m_archivio = testi.archivio;
}

// Takes the place of the record type's fixed path, so the search and the later reading of the
// chosen record use the same year's archive.
QString TfrmImportaAnno::PercorsoArchivio() const { return Trim(lblFile->text()); }

void TfrmImportaAnno::FormShow()
{
    // The base version gives the focus to the first filter; it is called first so that the year's
    // field has it in the end.
    TfrmCercaSchede::FormShow();
    txtAnno->setText(AnnoCorrente());
    txtAnno->setFocus();
}

void TfrmImportaAnno::btnApriClick()
{
    if (!AnnoAccettato(txtAnno))
        return;
    // The path is fixed at this moment: text typed later in the year's field has no effect until
    // Apri is pressed again. It must be set before a search, which reads it.
    lblFile->setText(m_archivio(Trim(txtAnno->text())));
    panAvvio->show();
    panContainer->hide();
    panAnno->hide();
    if (!Filtri().empty())
        Filtri().front()->setFocus();
}

void TfrmImportaAnno::btnCloseClick() { Close(); }
