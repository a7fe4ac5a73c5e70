#include "planner/ArchivioPlanning.h"
#include "common/storage/FileIntero.h"
#include "common/storage/Record.h"

#include <algorithm>
#include <cstdint>
#include <utility>

DEFINE_RECORD_FIELDS(TRecPlanning, TRECPLANNING_FIELDS)

namespace {

std::function<void()> primaDiTenere;

constexpr qsizetype kDimensione = qsizetype(sizeof(TRecPlanning));

// The first record of a file's bytes; of a file cut inside it, what was read.
TRecPlanning PrimoRecord(QByteArrayView tutto)
{
    return tutto.size() >= kDimensione ? RecordFrom<TRecPlanning>(tutto) : RecordTroncato<TRecPlanning>(tutto);
}

// Whether the bytes of a file hold a field's length byte and all of its text.
bool LettoIntero(const FieldInfo &f, QByteArrayView tutto)
{
    const auto inizio = qsizetype(f.offset);
    return inizio < tutto.size() && inizio + 1 + std::min(int(uint8_t(tutto[inizio])), f.capacity) <= tutto.size();
}

} // namespace

void SetPrimaDiTenerePlanning(std::function<void()> f) { primaDiTenere = std::move(f); }

EsitoPlanning LeggiPlanning(const QString &path, TRecPlanning &r, QByteArray *letto)
{
    const QByteArray tutto = LeggiFileIntero(path, true);
    if (letto)
        *letto = tutto.first(std::min(tutto.size(), kDimensione));
    if (tutto.isEmpty())
        return EsitoPlanning::Vuoto;
    r = PrimoRecord(tutto);
    return tutto.size() >= kDimensione ? EsitoPlanning::Intero : EsitoPlanning::Troncato;
}

EsitoUnione UnisciPlanning(const QString &path, const TRecPlanning &r, QByteArrayView letto, const SceltePlanning &scelte,
                           QByteArray &danneggiato, std::vector<CampoCambiato> &contese, TRecPlanning &scritto)
{
    const TRecPlanning prima = PrimoRecord(letto);
    if (auto f = std::exchange(primaDiTenere, {}))
        f();
    EsitoUnione esito = EsitoUnione::Contese;
    const bool scritta = CambiaFileIntero(path, [&](QByteArray &tutto) {
        // Cut inside its record since it was read: the user is told, and its
        // copy kept, outside the hold before it is written over.
        if (!tutto.isEmpty() && tutto.size() < kDimensione && tutto != letto && tutto != danneggiato) {
            danneggiato = tutto;
            esito = EsitoUnione::Danneggiato;
            return false;
        }
        TRecPlanning unito = PrimoRecord(tutto);
        contese.clear();
        for (const FieldInfo &f : TRecPlanning::Fields()) {
            const QString mio = f.get(&r), ora = f.get(&unito), letta = f.get(&prima);
            // A field not read whole is stored as shown here.
            if (LettoIntero(f, tutto)) {
                // Unchanged here, or stored as typed here: what is stored stays.
                if (mio == letta || mio == ora)
                    continue;
                if (ora != letta) {
                    const auto scelta = scelte.find(f.offset);
                    if (scelta == scelte.end() || scelta->second.archiviato != ora) {
                        contese.push_back({&f, ora, mio});
                        continue;
                    }
                    if (!scelta->second.proprio)
                        continue;
                }
            }
            const auto *da = reinterpret_cast<const char *>(&r) + f.offset;
            std::copy(da, da + 1 + f.capacity, reinterpret_cast<char *>(&unito) + f.offset);
        }
        if (!contese.empty())
            return false;
        tutto = BytesOf(unito).toByteArray() + tutto.mid(kDimensione);
        scritto = unito;
        return true;
    });
    return scritta ? EsitoUnione::Scritto : esito;
}
