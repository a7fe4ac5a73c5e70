#include "warehouse/ElencoArticoli.h"
#include "common/ErroreElenco.h"
#include "common/Numeri.h"
#include "common/RigaLista.h"
#include "warehouse/Magazzino.h"

QString RigaArticolo(const TRecArticolo &r)
{
    RigaLista l;
    l.Colonna(r.Codice, 30) << u"  ";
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

void MostraArticolo(const TRecArticolo &r, int numero) { frmMagazzino->CaricaScheda(r, numero); }

double FiguraArticolo(const TRecArticolo &r, int numero, const QString &campo, const QString &testo)
{
    double v;
    if (!TestoInNumero(testo, v))
        SchedaIlleggibile(numero, QStringLiteral("codice articolo \"%1\"").arg(Trim(r.Codice)), campo, testo,
                          QStringLiteral("un numero"), QStringLiteral("l'elenco"));
    return v;
}

TfrmCercaArticoli::TfrmCercaArticoli(const DefinizioneElenco &definizione, const QString &etichettaDescrizione,
                                     QWidget *owner)
    : TCercaDi<TRecArticolo>(definizione, owner)
{
    auto filtro = [this](const QString &etichetta, const char *nome, const char *campo, bool largo = false) {
        return AggiungiFiltro(etichetta, QString::fromLatin1(nome), Campo<TRecArticolo>(QString::fromLatin1(campo)),
                              largo);
    };
    txtCodice = filtro(QStringLiteral("Codice articolo:"), "txtCodice", "Codice");
    txtTipologia = filtro(QStringLiteral("Tipologia:"), "txtTipologia", "Tipologia");
    txtMarca = filtro(QStringLiteral("Marca:"), "txtMarca", "Marca");
    txtModello = filtro(QStringLiteral("Modello:"), "txtModello", "Modello");
    txtDescrizione = filtro(etichettaDescrizione, "txtDescrizione", "Descrizione");
    txtAccessori = filtro(QStringLiteral("Accessori:"), "txtAccessori", "Accessori");
    txtFornitore = filtro(QStringLiteral("Fornitore:"), "txtFornitore", "Fornitore");
    txtDocumento = filtro(QStringLiteral("Estremi documento di acquisto:"), "txtDocumento", "Documento");
    txtCollocazione = filtro(QStringLiteral("Collocazione in magazzino:"), "txtCollocazione", "Collocazione", true);
    txtNote = filtro(QStringLiteral("Note:"), "txtNote", "Note", true);
}

TfrmElencoArticoli::TfrmElencoArticoli(const DefinizioneElenco &definizione, QWidget *owner)
    : TElencoDi<TRecArticolo>(definizione, owner)
{
}

void TfrmElencoArticoli::FormShow()
{
    TfrmElenco::FormShow();
    if (Riempi())
        txtTrova->setFocus();
}

void TfrmElencoArticoli::ConsegnaScheda(const TRecArticolo &r, int numero) { MostraArticolo(r, numero); }
