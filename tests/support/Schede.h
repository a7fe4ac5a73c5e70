#pragma once
// Records for the tests, built field by field from (field name, value) pairs;
// flags not given are "No".
#include "common/storage/Archive.h"
#include "common/lists/ListaSchede.h"

#include <utility>
#include <vector>

using ValoriScheda = std::vector<std::pair<const char *, QString>>;

template <class TRec>
TRec Scheda(const ValoriScheda &valori)
{
    TRec r{};
    for (const auto &f : TRec::Fields())
        if (f.kind == FieldKind::Flag)
            f.ref(&r).set(FlagSiNo(false));
    for (const auto &[campo, valore] : valori)
        Campo<TRec>(QString::fromLatin1(campo)).ref(&r).set(valore);
    return r;
}

// The row of a list that shows the record (1-based); -1 when none does.
inline int RigaDelRecord(const TElenco *lista, int numero)
{
    for (int i = 0; i < lista->Count(); ++i)
        if (lista->Voce(i).record == numero)
            return i;
    return -1;
}

// Appends the records to the archive.
template <class TRec>
void ArchiviaSchede(const QString &path, const std::vector<ValoriScheda> &schede)
{
    const Archive<TRec> archivio(path);
    for (const auto &s : schede)
        archivio.Append(Scheda<TRec>(s));
}

// The text of one field of every record stored, in record order.
inline QStringList CampoArchiviato(const QString &path, const TipoRecord &tipo, const QString &campo)
{
    const FieldInfo &f = Campo(*tipo.campi, campo);
    QStringList valori;
    for (const QByteArray &r : ArchiveFile(path, tipo.dimensione).ReadAll())
        valori << f.get(r.constData());
    return valori;
}
