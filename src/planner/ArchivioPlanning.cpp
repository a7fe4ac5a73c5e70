#include "planner/ArchivioPlanning.h"
#include "common/storage/FileIntero.h"
#include "common/storage/Record.h"
#include "common/text/Testo.h"

#include <algorithm>
#include <cstdint>

DEFINE_RECORD_FIELDS(TRecPlanning, TRECPLANNING_FIELDS)

namespace {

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

// The offset of the first field the bytes do not hold whole; the record's
// size when they hold every field.
qsizetype PrimoNonIntero(QByteArrayView tutto)
{
    for (const FieldInfo &f : TRecPlanning::Fields())
        if (!LettoIntero(f, tutto))
            return qsizetype(f.offset);
    return kDimensione;
}

} // namespace

EsitoPlanning LeggiPlanning(const QString &path, TRecPlanning &r, LetturaPlanning *letto)
{
    // The files beside it first: what a store makes meanwhile is then asked
    // about, never missed unnoticed.
    StoriaAnno storia = StoriaAnno::Leggi(path, true);
    const QByteArray tutto = LeggiFileIntero(path, true);
    storia.Letto(tutto);
    if (letto)
        *letto = {tutto.first(std::min(tutto.size(), kDimensione)), storia};
    if (tutto.isEmpty())
        return EsitoPlanning::Vuoto;
    r = PrimoRecord(tutto);
    return tutto.size() >= kDimensione ? EsitoPlanning::Intero : EsitoPlanning::Troncato;
}

UnionePlanning UnisciPlanning(const QString &path, const TRecPlanning &r, const LetturaPlanning &letto,
                              const SceltePlanning &scelte, QByteArrayView avvisato)
{
    const TRecPlanning prima = PrimoRecord(letto.record);
    UnionePlanning u;
    StoriaAnno storia;
    const auto unisci = [&](QByteArray &tutto) {
        // Cut inside its record since it was read: the user is told, and its
        // copy kept, outside the hold before it is written over.
        if (!tutto.isEmpty() && tutto.size() < kDimensione && tutto != letto.record && tutto != avvisato) {
            u.danneggiato = tutto;
            u.esito = EsitoUnione::Danneggiato;
            return false;
        }
        storia = StoriaAnno::Leggi(path, false);
        storia.Letto(tutto);
        const StoriaAnno::Confronto confronto = storia.Confronta(path, letto.storia, tutto, kDimensione);
        const qsizetype cieco = confronto.ciechiDa;
        u.annoCambiato = confronto.annoCambiato;
        u.incerto = confronto.incerto;
        // A new year's first store: it is not blind.
        const bool primo = letto.storia.Nuovo(letto.record) && storia.Nuovo(tutto);
        TRecPlanning unito = PrimoRecord(tutto);
        for (const FieldInfo &f : TRecPlanning::Fields()) {
            const QString mio = f.get(&r), ora = f.get(&unito), letta = f.get(&prima);
            if (LettoIntero(f, tutto)) {
                // Only a text shown here whole may have been lost elsewhere: one
                // read cut here is never this workstation's own.
                const QString oraT = Trim(ora), lettaT = Trim(letta);
                // What a blind store can leave of a text: nothing, or its
                // beginning. Any other text was stored by one that read it.
                const bool lasciabile = oraT != lettaT && !lettaT.isEmpty() && LettoIntero(f, letto.record)
                                        && (oraT.isEmpty() || lettaT.startsWith(oraT));
                const bool perso = lasciabile && qsizetype(f.offset) >= cieco;
                const bool incerto = lasciabile && !perso && confronto.incerto;
                if (mio == ora || (mio == letta && !perso && !incerto))
                    continue;
                // Changed here, where a store since may have lost it: this
                // workstation's own text goes, unasked.
                if (ora != letta && !(mio != letta && (perso || incerto))) {
                    const auto scelta = scelte.find(f.offset);
                    if (scelta == scelte.end() || scelta->second.archiviato != ora) {
                        (perso ? u.persi : incerto ? u.incerti : u.contese).push_back({&f, ora, mio});
                        continue;
                    }
                    if (!scelta->second.proprio)
                        continue;
                }
            }
            const auto *da = reinterpret_cast<const char *>(&r) + f.offset;
            std::copy(da, da + 1 + f.capacity, reinterpret_cast<char *>(&unito) + f.offset);
        }
        if (!u.contese.empty() || !u.persi.empty() || !u.incerti.empty())
            return false;
        std::optional<qsizetype> ciecoDa;
        if (!primo)
            if (const qsizetype da = std::max(PrimoNonIntero(tutto), PrimoNonIntero(letto.record)); da < kDimensione)
                ciecoDa = da;
        const QByteArray nuovo = BytesOf(unito).toByteArray() + tutto.mid(kDimensione);
        storia.Registra(path, tutto, nuovo, primo, confronto, ciecoDa);
        tutto = nuovo;
        u.scritto = unito;
        u.letto = {BytesOf(unito).toByteArray(), storia};
        return true;
    };
    if (CambiaFileIntero(path, unisci, [&](const QByteArray &anno) {
            storia.Conferma(path, anno);
            u.letto.storia = storia;
        }))
        u.esito = EsitoUnione::Scritto;
    return u;
}
