#include "warehouse/Articolo.h"
#include "common/storage/AppDir.h"
#include "common/storage/Archive.h"
#include "common/controls/Numeri.h"
#include "common/lists/RigaLista.h"
#include "common/text/Testo.h"

DEFINE_RECORD_FIELDS(TRecArticolo, TRECARTICOLO_FIELDS)


namespace {

// A number as the card reads it: held as a double.
bool Valore(const QString &text, double &v)
{
    return TestoInNumero(text, v);
}

// An empty text counts as 0.
bool ValoreOZero(const QString &text, double &v)
{
    if (Trim(text).isEmpty()) {
        v = 0;
        return true;
    }
    return Valore(text, v);
}

// A computed figure as an amount: its shortest form rounded to the cent, with
// two decimals.
QString ImportoCalcolato(double v)
{
    const QString testo = NumeroInTesto(v);
    // Beyond 15 digits the general form has an exponent: an amount is written
    // in plain digits, so that its true length is checked against its field.
    if (testo.contains(u'E'))
        return QString::number(v, 'f', 2).replace(u'.', u',');
    return NormalizzaImporto(testo, 2, QStringLiteral("0,00"));
}

} // namespace

std::optional<QString> CalcolaPrezzoConIva(const QString &prezzo, const QString &aliquota)
{
    double p, r;
    if (!Valore(prezzo, p) || !ValoreOZero(aliquota, r))
        return std::nullopt;
    const double iva = double((long double)p * r / 100);
    return ImportoCalcolato(double((long double)p + iva));
}

std::optional<QString> ScorporaIva(const QString &prezzoConIva, const QString &aliquota)
{
    double c, r;
    if (!Valore(prezzoConIva, c) || !ValoreOZero(aliquota, r) || 100 + (long double)r == 0)
        return std::nullopt;
    return ImportoCalcolato(double((long double)c * 100 / (100 + (long double)r)));
}

std::optional<QString> ValoreGiacenza(const QString &costo, const QString &giacenza)
{
    double c, g;
    if (!ValoreOZero(costo, c) || !ValoreOZero(giacenza, g))
        return std::nullopt;
    return ImportoCalcolato(double((long double)c * g));
}

QString RigaElencoArticoli(const TRecArticolo &r)
{
    RigaLista l;
    l.Colonna(r.Codice, 30) << u"  ";
    l.Colonna(r.Descrizione, 45) << u"  Prezzo: ";
    l.Colonna(r.Prezzo, 15) << u"  Giacenza: " << r.Giacenza;
    return std::move(l).Testo();
}

bool StessoArticolo(const TRecArticolo &r, const QString &riga)
{
    // The line up to "Giacenza:", its columns of fixed width, then the stock.
    TRecArticolo senzaGiacenza = r;
    senzaGiacenza.Giacenza = QString();
    const QString inizio = Trim(RigaElencoArticoli(senzaGiacenza));
    const QString t = Trim(riga);
    return t.startsWith(inizio) && (t.size() == inizio.size() || t[inizio.size()] == u' ');
}

namespace {

// Sets the stock of the record and its value (cost x stock); anything but
// Fatto (ValoriNonValidi, TroppoLungo with the field in campo) changes nothing.
EsitoScarico ImpostaGiacenza(TRecArticolo &r, double giacenza, QString *campo)
{
    const QString testo = NumeroInTesto(giacenza);
    const std::optional<QString> valore = ValoreGiacenza(r.Costo.get(), testo);
    if (!valore)
        return EsitoScarico::ValoriNonValidi;
    if (testo.size() > r.Giacenza.capacity || valore->size() > r.Valore.capacity) {
        *campo = testo.size() > r.Giacenza.capacity ? QStringLiteral("Giacenza") : QStringLiteral("Valore");
        return EsitoScarico::TroppoLungo;
    }
    r.Giacenza = testo;
    r.Valore = *valore;
    return EsitoScarico::Fatto;
}

// The stock taken from the card s holds, or why not; the card is changed only
// when it is taken.
void Scarica(Scarico &s, const QString &quantita, const QString &riga)
{
    if (!riga.isNull() && !StessoArticolo(s.scheda, riga)) {
        s.esito = EsitoScarico::SchedaCambiata;
        return;
    }
    // No stock stored is no stock to take from, not a stock of 0.
    if (Trim(s.scheda.Giacenza.get()).isEmpty()) {
        s.esito = EsitoScarico::GiacenzaVuota;
        return;
    }
    double q, g;
    if (!ValoreOZero(quantita, q) || !Valore(s.scheda.Giacenza.get(), g)) {
        s.esito = EsitoScarico::ValoriNonValidi;
        return;
    }
    if (q > g) {
        s.esito = EsitoScarico::QuantitaEccessiva;
        return;
    }
    s.esito = ImpostaGiacenza(s.scheda, double((long double)g - q), &s.campo);
}

} // namespace

EsitoScarico AggiungiAllaGiacenza(TRecArticolo &r, const TRecArticolo &archiviata, double quantita, QString *campo)
{
    double g;
    if (!ValoreOZero(archiviata.Giacenza.get(), g))
        return EsitoScarico::ValoriNonValidi;
    return ImpostaGiacenza(r, Arrotonda(double((long double)g + quantita), 0), campo);
}

Scarico ScaricaGiacenza(int n, const QString &quantita, const QString &riga)
{
    // The stock is read, checked and written with no other workstation's
    // change in between.
    Scarico s{EsitoScarico::Fatto, {}};
    s.scheda = Archive<TRecArticolo>(ArchivioMagazzino()).Modify(n, [&](TRecArticolo &r) {
        s.scheda = r;
        Scarica(s, quantita, riga);
        r = s.scheda;
        return s.esito == EsitoScarico::Fatto;
    });
    return s;
}
