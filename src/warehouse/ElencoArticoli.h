#pragma once
// What the article card's lists share: the list lines of an article and the
// hand-over of the chosen article into the card.
#include "common/lists/ListaSchede.h"
#include "warehouse/Articolo.h"

// The line of the search and of the low-stock list: code, make and model,
// cost, stock, notes.
QString RigaArticolo(const TRecArticolo &r);
// The line of the inventory value list: code, description, cost, stock, value.
QString RigaValoreArticolo(const TRecArticolo &r);
// Shows a stored article in the article card, with its number.
void MostraArticolo(const TRecArticolo &r, int numero);
// A stored figure of an article as a number; a text that is no number stops
// the list being built (ErroreElenco), naming the record and the field.
double FiguraArticolo(const TRecArticolo &r, int numero, const QString &campo, const QString &testo);

// The search of the article archive by its ten filters: the search of the
// article card and the article imports of documents and invoices.
class TfrmCercaArticoli : public TCercaDi<TRecArticolo> {
    Q_OBJECT
public:
    QLineEdit *txtCodice, *txtTipologia, *txtMarca, *txtModello, *txtDescrizione, *txtAccessori, *txtFornitore,
        *txtDocumento, *txtCollocazione, *txtNote;

protected:
    TfrmCercaArticoli(const DefinizioneElenco &definizione, QString (*riga)(const TRecArticolo &r),
                      const QString &etichettaDescrizione, QWidget *owner);
};

// A list of the article card: filled when shown, a double click shows the
// article in the card.
class TfrmElencoArticoli : public TElencoDi<TRecArticolo> {
    Q_OBJECT
public Q_SLOTS:
    void FormShow() override;

protected:
    TfrmElencoArticoli(const DefinizioneElenco &definizione, QString (*riga)(const TRecArticolo &r), QWidget *owner);
    // Fills the list; false when it could not be built.
    virtual bool Riempi() = 0;
    void ConsegnaScheda(const TRecArticolo &r, int numero) override;
};
