/*
 * Supplies the article side of the generic search and list windows: how a record becomes a line,
 * which fields can be searched and what happens to a chosen record. The two line functions have
 * the signature that both constructors take as riga, so the caller decides which layout a window
 * shows. A chosen record goes from ConsegnaScheda through MostraArticolo to the article card.
 */
#include "warehouse/ElencoArticoli.h"
#include "common/lists/ErroreElenco.h"
#include "common/controls/Numeri.h"
#include "common/lists/RigaLista.h"
#include "warehouse/Magazzino.h"

QString RigaArticolo(const TRecArticolo &r)
{
    RigaLista l;
    l.Colonna(r.Codice, 30) << u"  ";
    // Brand and model are written together and share one column of 40, measured from Inizio, so
    // the cost that follows stays aligned whatever the length of each. The notes come last and
    // need no width.
    l.Inizio() << r.Marca << u' ' << r.Modello;
    l.Colonna(40) << u"  Costo: ";
    l.Colonna(r.Costo, 12) << u"  Giacenza: ";
    l.Colonna(r.Giacenza, 12) << u"  Note: " << r.Note;
    return std::move(l).Testo();
}

QString RigaValoreArticolo(const TRecArticolo &r)
{
    RigaLista l;
    l.Colonna(r.Codice, 30) << u"  ";
    l.Colonna(r.Descrizione, 50) << u"  Costo: \u20AC ";
    l.Colonna(r.Costo, 12) << u"  Giacenza: ";
    l.Colonna(r.Giacenza, 12) << u"  Valore: \u20AC " << r.Valore;
    return std::move(l).Testo();
}

// The pointer is used unchecked, so the card form must have been created before a record is
// delivered.
void MostraArticolo(const TRecArticolo &r, int numero) { frmMagazzino->CaricaScheda(r, numero); }

double FiguraArticolo(const TRecArticolo &r, int numero, const QString &campo, const QString &testo)
{
    double v;
    // A blank text gets no special treatment here, unlike in ValoreGiacenza, which counts it as 0.
    // The error names the record number, the article code and the field, so that the user can find
    // the card.
    if (!TestoInNumero(testo, v))
        SchedaIlleggibile(numero, QStringLiteral("codice articolo \"%1\"").arg(Trim(r.Codice)), campo, testo,
                          QStringLiteral("un numero"), QStringLiteral("l'elenco"));
    return v;
}

TfrmCercaArticoli::TfrmCercaArticoli(const DefinizioneElenco &definizione, QString (*riga)(const TRecArticolo &r),
                                     const QString &etichettaDescrizione, QWidget *owner)
    : TCercaDi<TRecArticolo>(definizione, riga, owner)
{
    // Each filter is tied to its field by a member pointer, not by a name. Only the caption of the
    // description filter varies with the caller.
    txtCodice = AggiungiFiltro(QStringLiteral("Codice articolo:"), &TRecArticolo::Codice);
    txtTipologia = AggiungiFiltro(QStringLiteral("Tipologia:"), &TRecArticolo::Tipologia);
    txtMarca = AggiungiFiltro(QStringLiteral("Marca:"), &TRecArticolo::Marca);
    txtModello = AggiungiFiltro(QStringLiteral("Modello:"), &TRecArticolo::Modello);
    txtDescrizione = AggiungiFiltro(etichettaDescrizione, &TRecArticolo::Descrizione);
    txtAccessori = AggiungiFiltro(QStringLiteral("Accessori:"), &TRecArticolo::Accessori);
    txtFornitore = AggiungiFiltro(QStringLiteral("Fornitore:"), &TRecArticolo::Fornitore);
    txtDocumento = AggiungiFiltro(QStringLiteral("Estremi documento di acquisto:"), &TRecArticolo::Documento);
    txtCollocazione = AggiungiFiltro(QStringLiteral("Collocazione in magazzino:"), &TRecArticolo::Collocazione, true);
    txtNote = AggiungiFiltro(QStringLiteral("Note:"), &TRecArticolo::Note, true);
}

TfrmElencoArticoli::TfrmElencoArticoli(const DefinizioneElenco &definizione, QString (*riga)(const TRecArticolo &r),
                                       QWidget *owner)
    : TElencoDi<TRecArticolo>(definizione, riga, owner)
{
}

void TfrmElencoArticoli::FormShow()
{
    // The base class does its own work first; the focus goes to the search text only when Riempi
    // reports success.
    TfrmElenco::FormShow();
    if (Riempi())
        txtTrova->setFocus();
}

void TfrmElencoArticoli::ConsegnaScheda(const TRecArticolo &r, int numero) { MostraArticolo(r, numero); }
