#pragma once
// Record types: each lists its fields once, in stored order, as
//   #define TRECX_FIELDS(FIELD, FLAG, ARRAY)
//     FIELD(Cognome, 50, txtCognome, QLineEdit)  text of capacity 50, bound to the edit txtCognome
//     FLAG(Ricontatta, chkRicontatta, QCheckBox) "Sì"/"No" flag bound to a check box
//     ARRAY(File, 3, 250, "lblFile%1")           three fields, bound to lblFile01..lblFile03
//     ARRAY(Rif, 2, 100, "RepA|RepB")            controls named one by one, "|" between them
// A field bound to a control and its widget type gives the form its member
// (CONTROLLI_SCHEDA, RegistroForm.h); a field may instead name its control in
// quotes, FIELD(Nome, 50, "txtNome"), for a form that declares it by hand, or
// "" for no control.
// DECLARE_RECORD(TRecX, TRECX_FIELDS, size, archive) gives the packed struct with
// its size check and its archive, either ARCHIVIO("Clienti.pro") (one file beside
// the program: TRecX::Archivio()) or ARCHIVIO_ANNUALE(".car") (one file a year:
// TRecX::Archivio(anno)); DEFINE_RECORD_FIELDS(TRecX, TRECX_FIELDS) (in one .cpp)
// its field table.
#include "common/storage/ShortString.h"

#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

enum class FieldKind { Text, Flag };

struct FieldInfo {
    QString name;        // "Cognome", "File[2]"
    std::size_t offset;
    int capacity;
    FieldKind kind;
    QString control;     // objectName of the bound control, or empty

    ShortStringRef ref(void *record) const
    {
        return {static_cast<uint8_t *>(record) + offset, capacity};
    }
    QString get(const void *record) const { return ref(const_cast<void *>(record)).get(); }
};

using FieldList = std::vector<FieldInfo>;

// The control of element n (1-based) of an array: "%1" in the pattern becomes
// the two-digit n; a pattern with "|" lists the names. Empty for no control.
QString ArrayControlName(const char *pattern, int n);
// A numbered control or object: the prefix and the two-digit n ("txtQuant", 7 -> "txtQuant07").
QString NomeNumerato(const char *prefisso, int n);

// The bound control of a field: a name in quotes, or a member and its widget type.
// TRIV_SCEGLI picks the second macro for one argument, the first for two.
#define TRIV_SCEGLI(a, b, scelta, ...) scelta
#define TRIV_CONTROLLO(...) TRIV_SCEGLI(__VA_ARGS__, TRIV_CONTROLLO_MEMBRO, TRIV_CONTROLLO_TESTO)(__VA_ARGS__)
#define TRIV_CONTROLLO_TESTO(ctl) QStringLiteral(ctl)
#define TRIV_CONTROLLO_MEMBRO(ctl, Widget) QStringLiteral(#ctl)
#define TRIV_NIENTE(...)

#define TRIV_MEMBER_FIELD(name, cap, ...) ShortString<cap> name;
#define TRIV_MEMBER_FLAG(name, ...) ShortString<2> name;
#define TRIV_MEMBER_ARRAY(name, count, cap, pattern) ShortString<cap> name[count];

// The path of an archive file in the program folder.
QString PercorsoInAppDir(const QString &fileName);

#define ARCHIVIO(fileName)                                                                 \
    static QString NomeArchivio() { return QStringLiteral(fileName); }                     \
    static QString Archivio() { return PercorsoInAppDir(NomeArchivio()); }
#define ARCHIVIO_ANNUALE(extension)                                                        \
    static QString Archivio(const QString &anno)                                           \
    {                                                                                      \
        return PercorsoInAppDir(anno + QStringLiteral(extension));                         \
    }

#define DECLARE_RECORD(Type, LIST, SIZE, ARCHIVE)                                          \
    _Pragma("pack(push, 1)") struct Type {                                                 \
        LIST(TRIV_MEMBER_FIELD, TRIV_MEMBER_FLAG, TRIV_MEMBER_ARRAY)                       \
        static const FieldList &Fields();                                                  \
        ARCHIVE                                                                            \
    };                                                                                     \
    _Pragma("pack(pop)") static_assert(sizeof(Type) == SIZE, #Type " has the wrong size");

#define TRIV_INFO_FIELD(name, cap, ...)                                                    \
    v.push_back({QStringLiteral(#name), offsetof(RecordType, name), cap, FieldKind::Text,    \
                 TRIV_CONTROLLO(__VA_ARGS__)});
#define TRIV_INFO_FLAG(name, ...)                                                          \
    v.push_back({QStringLiteral(#name), offsetof(RecordType, name), 2, FieldKind::Flag,      \
                 TRIV_CONTROLLO(__VA_ARGS__)});
#define TRIV_INFO_ARRAY(name, count, cap, pattern)                                         \
    for (int i = 0; i < count; ++i)                                                        \
        v.push_back({QStringLiteral(#name "[%1]").arg(i + 1),                              \
                     offsetof(RecordType, name) + std::size_t(i) * (cap + 1), cap,          \
                     FieldKind::Text, ArrayControlName(pattern, i + 1)});

#define DEFINE_RECORD_FIELDS(Type, LIST)                                                   \
    const FieldList &Type::Fields()                                                        \
    {                                                                                      \
        static const FieldList fields = [] {                                               \
            using RecordType = Type;                                                       \
            FieldList v;                                                                   \
            LIST(TRIV_INFO_FIELD, TRIV_INFO_FLAG, TRIV_INFO_ARRAY)                         \
            return v;                                                                      \
        }();                                                                               \
        return fields;                                                                     \
    }

// The entry of a record field in its type's field list: CampoDi(&TRecCliente::Cognome).
const FieldInfo &CampoDi(const FieldList &campi, std::size_t offset);
template <class TRec, int N> const FieldInfo &CampoDi(ShortString<N> TRec::*campo)
{
    static const TRec vuoto{};
    const std::byte *inizio = std::as_bytes(std::span(&vuoto, 1)).data();
    const std::byte *dove = std::as_bytes(std::span(&(vuoto.*campo), 1)).data();
    return CampoDi(TRec::Fields(), std::size_t(dove - inizio));
}

// The field of a record type by name ("Cognome", "File[2]").
const FieldInfo &Campo(const FieldList &campi, const QString &nome);
template <class TRec> const FieldInfo &Campo(const QString &nome) { return Campo(TRec::Fields(), nome); }

// What the untyped register and list code needs of a record type: its fields,
// its size and, for a one-file archive, the path of that file.
struct TipoRecord {
    const FieldList *campi;
    int dimensione;
    std::function<QString()> archivio; // empty for a yearly archive: the form gives the path

    template <class T> static TipoRecord Di()
    {
        TipoRecord t{&T::Fields(), int(sizeof(T)), {}};
        if constexpr (requires { T::Archivio(); })
            t.archivio = [] { return T::Archivio(); };
        return t;
    }
};

// A record and its stored bytes: the only place where the two meet. A record
// is packed text fields, so its bytes are the file's bytes.
template <class TRec> QByteArrayView BytesOf(const TRec &r)
{
    static_assert(alignof(TRec) == 1 && std::is_trivially_copyable_v<TRec>);
    const std::span<const std::byte> b = std::as_bytes(std::span(&r, 1));
    return QByteArrayView(b.data(), qsizetype(b.size()));
}
// The record stored in the first sizeof(TRec) bytes; throws when they are fewer.
template <class TRec> TRec RecordFrom(QByteArrayView bytes)
{
    static_assert(alignof(TRec) == 1 && std::is_trivially_copyable_v<TRec>);
    if (bytes.size() < qsizetype(sizeof(TRec)))
        throw std::length_error("fewer bytes than a record");
    TRec r;
    const std::span<const std::byte> da = std::as_bytes(std::span(bytes.data(), std::size_t(bytes.size())));
    std::ranges::copy(da.first(sizeof(TRec)), std::as_writable_bytes(std::span(&r, 1)).begin());
    return r;
}
// The record stored at dati, read in place: no copy, for the lists and
// exports that go through every record of a block. dati holds a whole record
// and outlives the reference.
template <class TRec> const TRec &VistaScheda(const char *dati)
{
    static_assert(alignof(TRec) == 1 && std::is_trivially_copyable_v<TRec>);
    return *std::launder(reinterpret_cast<const TRec *>(dati));
}

// The "Sì" / "No" texts of a flag.
QString FlagSiNo(bool on);

// A record from the bytes of a file cut inside it: the fields whose bytes are
// all there as stored, a field cut inside its text as far as its text was
// read, every later field empty.
void RecordTroncato(void *record, std::size_t size, const FieldList &campi, QByteArrayView bytes);
template <class TRec> TRec RecordTroncato(QByteArrayView bytes)
{
    static_assert(alignof(TRec) == 1 && std::is_trivially_copyable_v<TRec>);
    TRec r;
    RecordTroncato(&r, sizeof(TRec), TRec::Fields(), bytes);
    return r;
}
