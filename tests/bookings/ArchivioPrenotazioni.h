#pragma once
// Bookings for the tests: built field by field and appended to a yearly archive,
// and the booking form with the year 2024 open.
#include "bookings/Prenotazioni.h"
#include "support/Schede.h"
#include "support/TestEnv.h"

#include <utility>
#include <vector>

using ValoriPrenotazione = ValoriScheda;

inline TRecPrenotazione Prenotazione(const ValoriPrenotazione &valori) { return Scheda<TRecPrenotazione>(valori); }

// A booking of the year with its pick-up as the booking form stores it.
struct Partenza {
    const char *giorno, *mese, *anno, *data, *ore, *minuti, *targa;
};

inline TRecPrenotazione Prenotazione(const Partenza &p, const ValoriPrenotazione &altri = {})
{
    auto s = [](const char *t) { return QString::fromUtf8(t); };
    ValoriPrenotazione v = {
        {"GiornoRit", s(p.giorno)}, {"MeseRit", s(p.mese)}, {"AnnoRit", s(p.anno)}, {"DataRit", s(p.data)},
        {"OreRit", s(p.ore)}, {"MinutiRit", s(p.minuti)}, {"OraRit", s(p.ore) + u':' + s(p.minuti)},
        {"GiornoRic", s(p.giorno)}, {"MeseRic", s(p.mese)}, {"AnnoRic", s(p.anno)}, {"DataRic", s(p.data)},
        {"OreRic", QStringLiteral("20")}, {"MinutiRic", QStringLiteral("00")}, {"OraRic", QStringLiteral("20:00")},
        {"Veicolo", QStringLiteral("Autovettura")}, {"Marca", QStringLiteral("Fiat")},
        {"Modello", QStringLiteral("Panda")}, {"Targa", s(p.targa)}, {"Cliente", QStringLiteral("Rossi Mario")},
    };
    v.insert(v.end(), altri.begin(), altri.end());
    return Prenotazione(v);
}

inline void Archivia(const QString &path, const std::vector<TRecPrenotazione> &prenotazioni)
{
    const Archive<TRecPrenotazione> archivio(path);
    for (const auto &p : prenotazioni)
        archivio.Append(p);
}

// Every form created, the booking form shown from the main menu with 2024 open.
class Anno2024Env : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmPrenotazioni->Show();
        frmPrenotazioni->txtAnno->setText(QStringLiteral("2024"));
        frmPrenotazioni->btnApriClick();
    }
    QString archivio() const { return path(QStringLiteral("2024.car")); }
};
