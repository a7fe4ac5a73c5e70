/*
 * Builds the table of the planner's days once, at first use, and finds a day in it by key.
 * IndiceGiorno fills its hash from GiorniPlanner, so an index it returns can be used directly on
 * that table.
 */
#include "planner/GiorniPlanner.h"
#include "common/text/Date.h"
#include "common/text/Testo.h"

#include <QHash>

int GiorniDelMese(int mese)
{
    // The month is not checked: it must be 1 to 12.
    static const int giorni[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return giorni[mese - 1];
}

QString NomeMese(int mese) { return LowerAZ(NomiMesi()[mese - 1]); }

const std::vector<GiornoPlanner> &GiorniPlanner()
{
    static const std::vector<GiornoPlanner> giorni = [] {
        std::vector<GiornoPlanner> v;
        v.reserve(366);
        for (int m = 1; m <= 12; ++m) {
            // The month code is the name's first three letters: gen, feb, ... dic.
            const QString codice = NomeMese(m).left(3);
            for (int d = 1; d <= GiorniDelMese(m); ++d) {
                const QString dd = QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
                // The slot is the size before the push plus one: 1 February follows 31 days, so
                // feb_01 gets slot 32 and index 31.
                v.push_back({codice + u'_' + dd, codice.left(1).toUpper() + codice.mid(1) + u'_' + dd,
                             int(v.size()) + 1, d, m,
                             QStringLiteral("Prenotazione del %1 %2 ").arg(d).arg(NomeMese(m))});
            }
        }
        return v;
    }();
    return giorni;
}

int IndiceGiorno(const QString &chiave)
{
    static const QHash<QString, int> indici = [] {
        QHash<QString, int> h;
        for (const auto &g : GiorniPlanner())
            h.insert(g.chiave, g.slot - 1);
        return h;
    }();
    return indici.value(chiave, -1);
}
