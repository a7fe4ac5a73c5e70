#pragma once
// Deadlines for the tests: built field by field and appended to a yearly
// archive, and the maintenance form shown from the main menu.
#include "maintenance/Scadenzario.h"
#include "support/Schede.h"
#include "support/TestEnv.h"

#include <QDate>

// A deadline as the form stores it: date, time, warning days, plate.
inline TRecScadenza Scadenza(const QDate &data, const char *ora, int avviso, const QString &targa,
                             const ValoriScheda &altri = {})
{
    static const char *const mesi[] = {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio",
                                       "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"};
    const QString o = QString::fromLatin1(ora);
    ValoriScheda v = {
        {"Giorno", data.toString(QStringLiteral("dd"))}, {"Mese", QString::fromLatin1(mesi[data.month() - 1])},
        {"Anno", data.toString(QStringLiteral("yyyy"))}, {"Data", data.toString(QStringLiteral("dd/MM/yyyy"))},
        {"OreApp", o.left(2)}, {"MinutiApp", o.mid(3, 2)}, {"Ora", o}, {"Avviso", QString::number(avviso)},
        {"Veicolo", QStringLiteral("Autovettura")}, {"Marca", QStringLiteral("Fiat")},
        {"Modello", QStringLiteral("Panda")}, {"Targa", targa}, {"Manutenzione", QStringLiteral("Tagliando")},
        {"Costo", QStringLiteral("0,00")},
    };
    v.insert(v.end(), altri.begin(), altri.end());
    return Scheda<TRecScadenza>(v);
}

inline void ArchiviaScadenze(const QString &path, const std::vector<TRecScadenza> &scadenze)
{
    const Archive<TRecScadenza> archivio(path);
    for (const auto &s : scadenze)
        archivio.Append(s);
}

// Every form created; the maintenance form shown and, with apri(), a year open.
class ScadenzarioEnv : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmScadenzario->Show();
    }
    TfrmScadenzario *f() { return frmScadenzario; }
    void apri(const QString &anno)
    {
        f()->txtAnno->setText(anno);
        f()->btnApriClick();
    }
    QString archivio(const QString &anno) const { return path(anno + QStringLiteral(".sca")); }
};
