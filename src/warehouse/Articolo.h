#pragma once
// The article record of the warehouse archive and the figures computed from it,
// written once for the article card and for the imports that take stock.
#include "common/storage/Record.h"

#include <QString>
#include <optional>

#define TRECARTICOLO_FIELDS(FIELD, FLAG, ARRAY)           \
    FIELD(Codice, 30, txtCodice, QLineEdit)               \
    FIELD(Tipologia, 250, txtTipologia, QLineEdit)        \
    FIELD(Marca, 250, txtMarca, QLineEdit)                \
    FIELD(Modello, 250, txtModello, QLineEdit)            \
    FIELD(Accessori, 250, txtAccessori, QLineEdit)        \
    FIELD(Descrizione, 250, txtDescrizione, QLineEdit)    \
    FIELD(Fornitore, 250, txtFornitore, QLineEdit)        \
    FIELD(Recapiti, 50, txtRecapiti, QLineEdit)           \
    FIELD(Data, 50, txtData, QLineEdit)                   \
    FIELD(Costo, 15, txtCosto, QLineEdit)                 \
    FIELD(Valore, 15, txtValore, QLineEdit)               \
    FIELD(Documento, 250, txtDocumento, QLineEdit)        \
    FIELD(Ordine, 250, txtOrdine, QLineEdit)              \
    FIELD(Prezzo, 15, txtPrezzo, QLineEdit)               \
    FIELD(PercIva, 5, txtPercIva, QComboBox)              \
    FIELD(PrezzoConIva, 15, txtPrezzo_con_Iva, QLineEdit) \
    FIELD(Collocazione, 250, txtCollocazione, QLineEdit)  \
    FIELD(Giacenza, 15, txtGiacenza, QLineEdit)           \
    FIELD(Sottoscorta, 15, txtSottoscorta, QLineEdit)     \
    FIELD(Altezza, 30, memConsumo, QLabel)                \
    FIELD(Larghezza, 30, memAderenza, QLabel)             \
    FIELD(Lunghezza, 30, memRumore, QLabel)               \
    FIELD(Scadenza, 30, memOnde, QLabel)                  \
    FIELD(Note, 250, txtNote, QLineEdit)                  \
    ARRAY(File, 3, 250, "lblFile%1")                      \
    ARRAY(Desc, 3, 250, "lblDesc%1")                      \
    FIELD(Cartella, 250, lblCartella, QLabel)             \
    FIELD(CartellaDesc, 250, lblCartellaDesc, QLabel)
DECLARE_RECORD(TRecArticolo, TRECARTICOLO_FIELDS, 4877, ARCHIVIO("Magazzino.pro"))

// The article archive beside the program.
inline QString ArchivioMagazzino() { return TRecArticolo::Archivio(); }

// The price with VAT: price + price x rate / 100, to the cent ("122,00"); an
// empty rate counts as 0. Nothing when the price or the rate is not a number.
std::optional<QString> CalcolaPrezzoConIva(const QString &prezzo, const QString &aliquota);
// The price without VAT: price with VAT x 100 / (100 + rate), to the cent.
std::optional<QString> ScorporaIva(const QString &prezzoConIva, const QString &aliquota);
// The stock value: cost x stock, to the cent ("7,50"); an empty text counts
// as 0. Nothing when the cost or the stock is not a number.
std::optional<QString> ValoreGiacenza(const QString &costo, const QString &giacenza);

// The line of an article in the import lists: code, description, price, stock.
QString RigaElencoArticoli(const TRecArticolo &r);
// Whether the record is still the article of a list line: the same line but
// for the stock, which other workstations change with their imports.
bool StessoArticolo(const TRecArticolo &r, const QString &riga);

// Taking a quantity from the stock of one stored article.
enum class EsitoScarico {
    Fatto,
    QuantitaEccessiva,  // more than the stock
    GiacenzaVuota,      // the article has no stored stock to take from
    ValoriNonValidi,    // the quantity, the stored stock or cost is not a number
    TroppoLungo,        // the new stock or value would not fit its field (campo)
    SchedaCambiata,     // the record is no longer the list line's article
};
struct Scarico {
    EsitoScarico esito;
    TRecArticolo scheda;  // the record as it is now stored
    QString campo = {};   // the field that would not fit
};
// A stock changed on the card as a change of the stored one: r gets the stock
// of archiviata (empty counts as 0) plus quantita (taken when negative), to a
// whole number, and the value of r's cost times it. Anything but Fatto
// (ValoriNonValidi, TroppoLungo with the field in campo) changes nothing.
EsitoScarico AggiungiAllaGiacenza(TRecArticolo &r, const TRecArticolo &archiviata, double quantita, QString *campo);
// Re-reads record n of the archive, checks the quantity against its current
// stock and rewrites only its Giacenza (stock - quantity) and Valore (cost x
// new stock). With riga given, the record must still be that line's article
// (StessoArticolo). Anything but Fatto writes nothing. Throws EInOutError.
Scarico ScaricaGiacenza(int n, const QString &quantita, const QString &riga = QString());
