/*
 * Defines the vehicle record's fields and turns a stored vehicle into one line of a list or into
 * the texts of six controls on another form.
 */
#include "fleet/RecAutomezzo.h"
#include "common/lists/RigaLista.h"
#include "common/lists/Scelta.h"

DEFINE_RECORD_FIELDS(TRecAutomezzo, TRECAUTOMEZZO_FIELDS)

QString RigaElencoAutomezzi(const TRecAutomezzo &r)
{
    RigaLista l;
    l.Inizio() << r.Marca << u' ' << r.Modello;
    l.Colonna(30) << u"  Targa: ";
    l.Colonna(r.Targa, 12) << u"  ";
    l.Colonna(r.Conducente, 25) << u"  Tel. ";
    l.Colonna(r.Recapito, 15) << u"  " << r.Note;
    // Testo is called on an rvalue, so l must not be used after this line.
    return std::move(l).Testo();
}

void ScriviVeicolo(const TRecAutomezzo &r, QWidget *txtVeicolo, QWidget *txtMarca, QWidget *txtModello,
                   QWidget *txtColore, QWidget *txtAlimentazione, QWidget *txtTarga)
{
    Scrivi({{txtVeicolo, Trim(r.Veicolo)},
            {txtMarca, Trim(r.Marca)},
            {txtModello, Trim(r.Modello)},
            {txtColore, Trim(r.Colore)},
            {txtAlimentazione, Trim(r.Alimentazione)},
            {txtTarga, Trim(r.Targa)}});
}
