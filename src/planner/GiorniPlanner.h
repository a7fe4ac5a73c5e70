#pragma once
// The 366 days of the planner: those of a leap year, in calendar order, so
// every year has a 29 February cell and day k is slot k of the planner file.
#include <QString>
#include <vector>

struct GiornoPlanner {
    QString chiave;   // the day key: "gen_01" ... "dic_31"
    QString suffisso; // the controls' suffix: "Gen_01" (libGen_01, occGen_01, memGen_01)
    int slot;         // 1..366
    int giorno;       // day of the month
    int mese;         // 1..12
    QString titolo;   // "Prenotazione del 1 gennaio " (the year follows)
};

const std::vector<GiornoPlanner> &GiorniPlanner();
// The index of the day whose key equals the text exactly, -1 when none.
int IndiceGiorno(const QString &chiave);
// Days of a month in the planner (February has 29).
int GiorniDelMese(int mese);
// "gennaio" ... "dicembre".
QString NomeMese(int mese);
