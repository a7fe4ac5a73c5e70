/*
 * Decides whether a deadline warns on a given day and counts those that do in an archive. The
 * count and the imminent summary share the one test.
 */
#include "maintenance/ScadenzaImminente.h"
#include "common/storage/AppDir.h"
#include "common/text/Date.h"
#include "common/lists/ListaSchede.h"
#include "common/text/Testo.h"

std::optional<bool> ScadenzaImminente(const TRecScadenza &r, const QDate &oggi)
{
    QDate data;
    if (!TestoInData(r.Data, data))
        return std::nullopt;
    bool ok = false;
    const int avviso = Trim(r.Avviso).toInt(&ok);
    if (!ok)
        return std::nullopt;
    // Both ends count: with Data 15/03/2025 and Avviso 10 the answer is true from 05/03 to 15/03,
    // and false on 16/03.
    return data.addDays(-avviso) <= oggi && oggi <= data;
}

QString ArchivioScadenzario(const QString &anno) { return TRecScadenza::Archivio(Trim(anno)); }

int ContaImminenti(const QString &path, const QDate &oggi)
{
    int imminenti = 0;
    ScorriArchivio<TRecScadenza>(path, [&](const TRecScadenza &r, int) {
        if (ScadenzaImminente(r, oggi).value_or(false))
            ++imminenti;
    });
    return imminenti;
}
