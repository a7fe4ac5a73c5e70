#pragma once
// The files a store of an earlier program leaves beside a planner year,
// written as that program writes them. cb7228e keeps the line of stores on
// the hold file's first line and the note of blind stores; 04dd146 adds a
// second line after the year, "<note's first line> <length> <digest>", and
// begins the line of stores anew (" rotta") where that line disagrees with
// the files; 2581799 writes a second line of seven fields before the year.
#include "common/storage/Blocco.h"
#include "planner/ArchivioPlanning.h"
#include "planner/Planner.h"
#include "platform/system/FileIo.h"
#include "support/TestEnv.h"

#include <QCryptographicHash>
#include <QFile>
#include <functional>

// The offset of the first field a year's bytes do not hold whole.
inline qsizetype PrimoNonIntero(const QByteArray &b)
{
    for (const FieldInfo &f : TRecPlanning::Fields()) {
        const auto o = qsizetype(f.offset);
        if (o >= b.size() || o + 1 + std::min(int(uchar(b[o])), f.capacity) > b.size())
            return o;
    }
    return qsizetype(sizeof(TRecPlanning));
}

enum class Versione { cb7228e, v04dd146, v2581799 };

inline const char *NomeVersione(Versione v)
{
    const char *nomi[] = {"cb7228e", "04dd146", "2581799"};
    return nomi[int(v)];
}

// What the store did.
struct StoreVecchio {
    QByteArray prima, dopo; // the year it found, and wrote
    qsizetype cieco;        // blind from there (the record's size: it was not)
    bool rotta = false;     // it found the files disagreeing and began its line of stores anew
};

// A store of versione over the year at anno as it is now, its record changed
// by cambia; marca makes the identities it begins its own.
inline StoreVecchio SalvaDaVersione(Versione versione, const QString &anno,
                                    const std::function<void(QByteArray &)> &cambia, int marca)
{
    constexpr qsizetype kRecord = qsizetype(sizeof(TRecPlanning));
    const QString nota = anno + QStringLiteral(".parziali"), blocco = BloccoAccanto::File(anno);
    const auto sha1 = [](const QByteArray &b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex(); };
    const auto righe = [](const QByteArray &x) { return x.left(x.lastIndexOf('\n') + 1); };
    const auto primaRiga = [](bool c, const QByteArray &x) {
        return !c ? QByteArray("-") : 'x' + x.left(std::max<qsizetype>(0, x.indexOf('\n'))).toHex();
    };
    StoreVecchio s;
    const BloccoAccanto tenuto(anno);
    s.prima = ReadBytes(anno);
    s.dopo = s.prima.size() >= kRecord ? s.prima : BytesOf(RecordTroncato<TRecPlanning>(s.prima)).toByteArray();
    cambia(s.dopo);
    QByteArray b = ReadBytes(blocco);
    const qsizetype fine = b.indexOf('\n');
    QByteArray stirpe = fine < 0 ? QByteArray() : b.left(fine + 1);
    const QByteArray seconda = fine < 0 ? QByteArray() : b.mid(fine + 1, b.indexOf('\n', fine + 1) - fine - 1);
    const bool esisteNota = QFile::exists(nota);
    const QByteArray n = ReadBytes(nota);
    s.cieco = PrimoNonIntero(s.prima);
    const bool nuovo = s.prima.isEmpty() && stirpe.isEmpty();
    const QByteArray identita = QByteArray::number(marca, 16).rightJustified(32, '0');
    if (versione == Versione::v04dd146) {
        // It trusts a second line of its own form that says the files as they are.
        const QList<QByteArray> p = seconda.split(' ');
        const bool coerente = seconda.isEmpty()
                              || (p.size() == 3
                                  && (p[0] == "-" || (primaRiga(esisteNota, n) == p[0] && righe(n).size() >= p[1].toLongLong()))
                                  && (s.prima.size() < kRecord || sha1(s.prima) == p[2]));
        if (stirpe.isEmpty() || !coerente) {
            s.rotta = !stirpe.isEmpty();
            stirpe = identita + (nuovo ? " nuovo\n" : s.rotta ? " rotta\n" : "\n");
            b = stirpe;
        }
    } else if (stirpe.isEmpty()) {
        stirpe = identita + (nuovo ? " nuovo\n" : "\n");
        b = stirpe;
    }
    if (nuovo)
        s.cieco = kRecord;
    QByteArray notaDopo = n;
    if (s.cieco < kRecord) {
        QByteArray r = QByteArray::number(s.cieco) + '\n';
        if (n.isEmpty())
            r.prepend('#' + identita + '\n');
        else if (!n.endsWith('\n'))
            r.prepend('\n');
        notaDopo = n + r;
    }
    const bool notaPoi = esisteNota || notaDopo != n;
    if (versione == Versione::v2581799) {
        // Its own line before the year: epoch, count, note, length, the year
        // before and after, a check; "=" for the year before once done.
        const QList<QByteArray> p = seconda.split(' ');
        const bool sua = p.size() == 7;
        const QByteArray inizio = (sua ? p[0] : QByteArray("0")) + ' '
                                  + QByteArray::number(sua ? p[1].toLongLong() + 1 : 1) + ' ' + primaRiga(notaPoi, notaDopo)
                                  + ' ' + QByteArray::number(righe(notaDopo).size()) + ' ';
        const auto riga = [&](const QByteArray &primaImpronta) {
            const QByteArray r = inizio + primaImpronta + ' ' + sha1(s.dopo);
            return r + ' ' + sha1(r).left(8) + '\n';
        };
        WriteBytes(blocco, stirpe + riga(sha1(s.prima)));
        if (notaDopo != n)
            WriteBytes(nota, notaDopo);
        EXPECT_TRUE(WriteFileAtomic(anno, s.dopo));
        WriteBytes(blocco, stirpe + riga("="));
        return s;
    }
    if (b != ReadBytes(blocco))
        WriteBytes(blocco, b);
    if (notaDopo != n)
        WriteBytes(nota, notaDopo);
    EXPECT_TRUE(WriteFileAtomic(anno, s.dopo));
    if (versione == Versione::v04dd146)
        WriteBytes(blocco, stirpe + primaRiga(notaPoi, notaDopo) + ' ' + QByteArray::number(righe(notaDopo).size())
                               + ' ' + sha1(s.dopo) + '\n');
    return s;
}
