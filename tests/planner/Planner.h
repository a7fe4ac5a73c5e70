#pragma once
// Planner fixtures: vehicles in the fleet archive, planner files laid out byte
// by byte, and the road from the main menu to an open planner.
#include "common/storage/FileIntero.h"
#include "fleet/RecAutomezzo.h"
#include "planner/MenuDisponibili.h"
#include "planner/Planning.h"
#include "planner/ArchivioPlanning.h"
#include "platform/system/FileIo.h"
#include "support/Schede.h"
#include "support/TestEnv.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <map>

inline void ArchiviaVeicoli(const std::vector<ValoriScheda> &veicoli)
{
    ArchiviaSchede<TRecAutomezzo>(ArchivioFlotta(), veicoli);
}

// Byte offset of day slot k (1..366) in a planner record.
constexpr int OffsetSlot(int k) { return 184 + 51 * (k - 1); }

// Writes a text as a record field: the length byte, then the text.
inline void MettiCampo(QByteArray &record, int offset, const QByteArray &testo)
{
    record[offset] = char(testo.size());
    record.replace(offset + 1, testo.size(), testo);
}

// The text of the field at the offset.
inline QByteArray LeggiCampo(const QByteArray &bytes, int offset)
{
    return bytes.mid(offset + 1, static_cast<unsigned char>(bytes[offset]));
}

// A planner record with texts in some slots and a header.
inline QByteArray RecordPlanning(const std::map<int, QByteArray> &slot, const QByteArray &targa = "AB123CD")
{
    QByteArray r(18850, '\0');
    MettiCampo(r, 0, "Autovettura");
    MettiCampo(r, 51, "Fiat");
    MettiCampo(r, 102, "Panda");
    MettiCampo(r, 153, targa);
    for (const auto &[k, testo] : slot)
        MettiCampo(r, OffsetSlot(k), testo);
    return r;
}


// A store's writes, where the caller holds the year: the journal, the year
// as cambia makes it from the one stored now, and the seal.
inline void RegistraTenuto(const QString &file, const std::function<void(QByteArray &)> &cambia)
{
    const QByteArray prima = ReadBytes(file);
    QByteArray b = prima;
    cambia(b);
    GiornaleAnno g = GiornaleAnno::Leggi(file, 18850, false);
    g.Registra(g.Valuta(prima), b.left(18850), std::nullopt);
    EXPECT_TRUE(WriteFileAtomic(file, b));
    g.Sigilla();
}

// Another workstation reads the year and stores it as cambia makes it from
// the record read, through the planner's own store.
inline void ArchiviaAltrove(const QString &file, const std::function<void(QByteArray &)> &cambia)
{
    TRecPlanning r;
    LetturaPlanning letto;
    LeggiPlanning(file, r, &letto);
    QByteArray b = BytesOf(r).toByteArray();
    if (letto.record.size() >= b.size())
        b = letto.record;
    cambia(b);
    const UnionePlanning u = UnisciPlanning(file, RecordFrom<TRecPlanning>(b), letto, {}, {});
    EXPECT_EQ(u.esito, EsitoUnione::Scritto);
}
