/*
 * Turns an office code into its name by comparing the text with the number of each table entry, so
 * a name's position in the table is its code.
 */
#include "shell/UfficiIva.h"

#include <array>

namespace {

// Offices 001 to 102 in code order; 120 and 121 repeat 101 and 102.
const std::array<const char *, 102> kUffici = {
    "Torino", "Vercelli", "Novara", "Cuneo", "Asti", "Alessandria", "Aosta", "Imperia",
    "Savona", "Genova 1", "La Spezia", "Varese", "Como", "Sondrio", "Milano 1", "Bergamo",
    "Brescia 1", "Pavia", "Cremona", "Mantova", "Bolzano", "Trento", "Verona", "Vicenza",
    "Belluno", "Treviso", "Venezia", "Padova", "Rovigo", "Udine", "Gorizia", "Trieste",
    "Piacenza", "Parma", "Reggio Emilia", "Modena", "Bologna 1", "Ferrara", "Ravenna", "Forlì",
    "Pesaro", "Ancona", "Macerata", "Ascoli Piceno", "Massa Carrara", "Lucca", "Pistoia",
    "Firenze 1", "Livorno", "Pisa", "Arezzo", "Siena", "Grosseto", "Perugia", "Terni",
    "Viterbo", "Rieti", "Roma 1", "Latina", "Frosinone", "Caserta", "Benevento", "Napoli 1",
    "Avellino", "Salerno", "Aquila", "Teramo", "Pescara", "Chieti", "Campobasso", "Foggia",
    "Bari", "Taranto", "Brindisi", "Lecce", "Potenza", "Matera", "Cosenza", "Catanzaro",
    "Reggio Calabria", "Trapani", "Palermo", "Messina", "Agrigento", "Caltanissetta", "Enna",
    "Catania", "Ragusa", "Siracusa", "Sassari", "Nuoro", "Cagliari", "Pordenone", "Isernia",
    "Oristano", "Monza (Milano 2)", "Prato (Firenze 2)", "Brescia 2", "Chiavari (Genova 2)",
    "Roma 2", "Bologna 2", "Napoli 2",
};

} // namespace

QString UfficioIva(const QString &codice)
{
    // The match is on text, with i + 1 padded to three digits: index 0 answers to "001" and index
    // 14 to "015", Milano 1. An unpadded "1" therefore finds nothing.
    for (std::size_t i = 0; i < kUffici.size(); ++i)
        if (codice == QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')))
            return QString::fromUtf8(kUffici[i]);
    // Index 100 is the entry of code 101, Bologna 2. The loop ends at "102", so this code needs a
    // test of its own.
    if (codice == QLatin1String("120"))
        return QString::fromUtf8(kUffici[100]);
    if (codice == QLatin1String("121"))
        return QString::fromUtf8(kUffici[101]);
    // Reached by an empty text, "000" and the codes between 103 and 119 alike.
    return {};
}
