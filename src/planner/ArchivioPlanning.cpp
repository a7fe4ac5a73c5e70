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

QString Testo(const FieldInfo &f, QByteArrayView b)
{
    return LettoIntero(f, b) ? ShortStringRef{reinterpret_cast<uint8_t *>(const_cast<char *>(b.data())) + f.offset,
                                              f.capacity}
                                   .get()
                             : QString();
}

// What a store that cannot read a text can leave of it: nothing, or its beginning.
bool Lasciabile(const QString &ora, const QString &prima)
{
    const QString o = Trim(ora), p = Trim(prima);
    return o != p && !p.isEmpty() && (o.isEmpty() || p.startsWith(o));
}

// A field's bytes; of a year cut inside them, those it holds and the rest empty.
void Copia(const FieldInfo &f, QByteArrayView da, QByteArray &a)
{
    const auto o = qsizetype(f.offset), n = std::clamp<qsizetype>(da.size() - o, 0, 1 + f.capacity);
    a.replace(o, n, da.sliced(o, n));
    a.replace(o + n, 1 + f.capacity - n, QByteArray(1 + f.capacity - n, '\0'));
}

// The year as it stands: the journal's, where the year file is in a state
// no store left, with the file's other texts; and the fields whose text in
// the file looks lost against the journal (empty or cut), set back.
struct Attuale {
    QByteArray record;
    std::vector<const FieldInfo *> persi;
};
Attuale Corrente(const StatoAnno &s)
{
    if (s.esito != StatoAnno::Esterno)
        return {s.record, {}};
    Attuale a{s.giornale, {}};
    for (const FieldInfo &f : TRecPlanning::Fields()) {
        if (!LettoIntero(f, s.record))
            continue;
        const QString file = Testo(f, s.record), giornale = Testo(f, s.giornale);
        if (file == giornale)
            continue;
        if (Lasciabile(file, giornale))
            a.persi.push_back(&f);
        else
            Copia(f, s.record, a.record);
    }
    return a;
}

} // namespace

EsitoPlanning LeggiPlanning(const QString &path, TRecPlanning &r, LetturaPlanning *letto)
{
    // The year before its journal: a store writes its journal first, so the
    // journal read holds the year read.
    const QByteArray tutto = LeggiFileIntero(path, true);
    const GiornaleAnno giornale = GiornaleAnno::Leggi(path, kDimensione, true);
    const StatoAnno s = giornale.Valuta(tutto);
    const QByteArray vista = Corrente(s).record;
    if (letto)
        *letto = {vista, s.pos, s.esito == StatoAnno::Esterno, vista.isEmpty() && giornale.SenzaTracce()};
    if (vista.isEmpty())
        return EsitoPlanning::Vuoto;
    r = PrimoRecord(vista);
    return vista.size() >= kDimensione ? EsitoPlanning::Intero : EsitoPlanning::Troncato;
}

UnionePlanning UnisciPlanning(const QString &path, const TRecPlanning &r, const LetturaPlanning &letto,
                              const SceltePlanning &scelte, QByteArrayView avvisato)
{
    UnionePlanning u;
    const BloccoAccanto blocco(path);
    const QByteArray tutto = LeggiFileIntero(path);
    GiornaleAnno giornale = GiornaleAnno::Leggi(path, kDimensione, false);
    if (giornale.Successivo())
        throw EVersionePlanning(GiornaleAnno::File(path));
    const StatoAnno s = giornale.Valuta(tutto);
    // Cut, and nothing gives it back: the user is told, and its copy kept,
    // outside the hold before it is written over.
    if (s.esito == StatoAnno::SenzaGiornale && !tutto.isEmpty() && tutto.size() < kDimensione
        && tutto != letto.record && tutto != avvisato) {
        u.danneggiato = tutto;
        u.esito = EsitoUnione::Danneggiato;
        return u;
    }
    const Attuale ora = Corrente(s);
    // Whether the journal reaches back to the reading: every change since is
    // then a store's, made on purpose.
    bool collegata = false;
    if (letto.pos && s.pos)
        collegata = letto.pos->id == s.pos->id && letto.pos->n <= s.pos->n
                    && (letto.pos->impronta == s.pos->impronta
                        || (letto.pos->n < s.pos->n && giornale.Conosce(*letto.pos)));
    else if (s.pos)
        collegata = !s.trovato.isEmpty() && s.trovato == GiornaleAnno::Impronta(letto.record)
                    && (!letto.record.isEmpty() || letto.nuovo);
    else if (!letto.pos)
        collegata = s.record == letto.record;
    // A reading of a year changed outside, where no store has been made since
    // and the change is gone: what it showed of that change the journal never held.
    const bool fuori = letto.esterno && s.esito != StatoAnno::Esterno && letto.pos && s.pos && *letto.pos == *s.pos;
    const bool nuovo = tutto.isEmpty() && letto.record.isEmpty() && giornale.SenzaTracce();
    const QByteArray mio = BytesOf(r).toByteArray();
    // A year read empty was read whole, every day free, where the journal
    // began from it: a new year. Emptied or deleted, nothing of it was read.
    const QByteArray letta = letto.record.isEmpty() && collegata ? QByteArray(kDimensione, '\0') : letto.record;
    const TRecPlanning prima = PrimoRecord(letta);
    // From the year as it stands; where it is cut, from this workstation's record.
    QByteArray unito = ora.record;
    if (unito.size() < kDimensione) {
        unito = mio;
        for (const FieldInfo &f : TRecPlanning::Fields())
            if (LettoIntero(f, ora.record))
                Copia(f, ora.record, unito);
    }
    std::optional<qsizetype> cieco;
    for (const FieldInfo &f : TRecPlanning::Fields()) {
        const QString m = f.get(&r), mostrata = f.get(&prima);
        if (!LettoIntero(f, ora.record)) {
            // Given by nothing: this workstation's text, blind where it did not read it either.
            if (!nuovo && !LettoIntero(f, letto.record) && m == mostrata && !cieco)
                cieco = qsizetype(f.offset);
            continue;
        }
        if (!LettoIntero(f, letta)) {
            // Read cut here: never this workstation's own unless changed here.
            if (m != mostrata)
                Copia(f, mio, unito);
            continue;
        }
        const QString adesso = Testo(f, ora.record);
        const bool esterno = std::find(ora.persi.begin(), ora.persi.end(), &f) != ora.persi.end();
        const bool perso = esterno || ((!collegata || fuori) && Lasciabile(adesso, mostrata));
        // What the user is told is stored now: the year file's text where it looks lost.
        const QString archiviato = esterno ? Testo(f, s.record) : adesso;
        // What goes back: a day not changed here, lost outside since a reading
        // the journal reaches, as the journal has it; otherwise as shown here.
        const bool delGiornale = esterno && collegata && m == mostrata;
        if (m == mostrata && !perso)
            continue;
        if (m != mostrata && (perso || adesso == mostrata || adesso == m)) {
            Copia(f, mio, unito);
            continue;
        }
        const auto scelta = scelte.find(f.offset);
        if (scelta == scelte.end() || scelta->second.archiviato != archiviato) {
            const bool cieca = !letto.pos && qsizetype(f.offset) >= s.ciecoDa;
            (!perso ? u.contese : cieca && !esterno ? u.persi : u.incerti)
                .push_back({&f, archiviato, delGiornale ? adesso : m});
            if (perso && !cieca)
                u.incerto = Incertezza{esterno || (u.incerto && u.incerto->causa == Incertezza::Anno)
                                           ? Incertezza::Anno
                                           : Incertezza::Giornale,
                                       esterno ? path : GiornaleAnno::File(path)};
            continue;
        }
        if (scelta->second.proprio)
            Copia(f, delGiornale ? ora.record : mio, unito);
        else if (esterno)
            Copia(f, s.record, unito);
    }
    if (!u.contese.empty() || !u.persi.empty() || !u.incerti.empty())
        return u;
    const QByteArray dopo = unito + tutto.mid(kDimensione);
    u.esito = EsitoUnione::Scritto;
    u.scritto = RecordFrom<TRecPlanning>(unito);
    u.annoCambiato = s.esito == StatoAnno::Esterno;
    u.riparato = s.esito == StatoAnno::Riparato && tutto != dopo;
    if (s.esito == StatoAnno::Fidato && dopo == tutto && giornale.Integro(*s.pos)) {
        // Nothing to write: the year and its journal are as the last store left them.
        u.letto = {unito, s.pos};
        return u;
    }
    giornale.Registra(s, unito, cieco, nuovo);
    if (u.riparato && !tutto.isEmpty())
        u.copia = ConservaCopia(path, tutto);
    try {
        SostituisciTenuto(path, dopo);
    } catch (...) {
        giornale.Annulla();
        throw;
    }
    giornale.Sigilla();
    u.letto = {unito, giornale.Scritta()};
    return u;
}
