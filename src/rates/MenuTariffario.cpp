#include "rates/MenuTariffario.h"
#include "common/Moduli.h"
#include "common/Artwork.h"
#include "common/Layout.h"
#include "common/Messaggi.h"
#include "rates/Tariffario.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmMenuTariffario *frmMenuTariffario = nullptr;

TfrmMenuTariffario::TfrmMenuTariffario(QWidget *owner)
    : TSubMenu(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Tariffario e Magazzino"),
               QStringLiteral("TARIFFARIO E MAGAZZINO"),
               QStringLiteral("In questo ambiente è possibile gestire il tariffario dei noleggi e il magazzino "
                              "dei prodotti e servizi."),
               owner)
{
    auto *lay = new QVBoxLayout(Corpo());
    auto *linkRow = new QHBoxLayout;
    linkRow->addStretch();
    imgEmail = MakePicture(Corpo(), QStringLiteral("imgEmail"), CaptionPixmap(QStringLiteral("IVA"), QColor(0x1F, 0x5F, 0xBF), 28, 28));
    lnkWeb = MakeLink(Corpo(), QStringLiteral("lnkWeb"), QStringLiteral("Impostazione aliquote IVA"));
    linkRow->addWidget(imgEmail);
    linkRow->addWidget(lnkWeb);
    lay->addLayout(linkRow);
    auto *grid = new QGridLayout;
    icoTariffario01 = MakePicture(Corpo(), QStringLiteral("icoTariffario01"), TilePixmap(Glifo::Cartellino, QColor(0x1F, 0x5F, 0xBF), 300, 200));
    icoMagazzino = MakePicture(Corpo(), QStringLiteral("icoMagazzino"), TilePixmap(Glifo::Documento, QColor(0xE6, 0x7E, 0x22), 300, 200));
    btnTariffario = MakeButton(Corpo(), QStringLiteral("btnTariffario"), QStringLiteral("TARIFFARIO NOLEGGI"));
    btnMagazzino = MakeButton(Corpo(), QStringLiteral("btnMagazzino"), QStringLiteral("MAGAZZINO PRODOTTI E SERVIZI"));
    for (auto *b : {btnTariffario, btnMagazzino}) {
        b->setFixedWidth(360);
        SetFontOf(b, QStringLiteral("Verdana"), 12);
    }
    grid->addWidget(icoTariffario01, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(icoMagazzino, 0, 1, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(btnTariffario, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(btnMagazzino, 1, 1, Qt::AlignHCenter | Qt::AlignTop);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    lay->addLayout(grid, 1);

    Collega(btnTariffario, &QPushButton::clicked, this, &TfrmMenuTariffario::btnTariffarioClick);
    Collega(icoTariffario01, &ClickLabel::clicked, this, &TfrmMenuTariffario::btnTariffarioClick);
    Collega(btnMagazzino, &QPushButton::clicked, this, &TfrmMenuTariffario::btnMagazzinoClick);
    Collega(icoMagazzino, &ClickLabel::clicked, this, &TfrmMenuTariffario::btnMagazzinoClick);
    CollegaLink(this, {lnkWeb, imgEmail}, &TfrmMenuTariffario::lnkWebClick,
                &TfrmMenuTariffario::lnkWebMouseDown, &TfrmMenuTariffario::lnkWebMouseUp);
    AggiungiUscita(Tag::tariffario, [] { return frmTariffario; });
    AggiungiUscita(Tag::magazzino, [] { return FormScelto(Tag::magazzino); });
}

void TfrmMenuTariffario::btnTariffarioClick() { Scegli(Tag::tariffario); }
void TfrmMenuTariffario::btnMagazzinoClick() { Scegli(Tag::magazzino); }
void TfrmMenuTariffario::imgEsciClick() { Scegli(Tag::avvio); }

void TfrmMenuTariffario::lnkWebClick()
{
    ColoreLink(lnkWeb, false);
    ApriAliquoteIva(this);
}

void TfrmMenuTariffario::lnkWebMouseDown() { ColoreLink(lnkWeb, true); }
void TfrmMenuTariffario::lnkWebMouseUp() { ColoreLink(lnkWeb, false); }

QString TfrmMenuTariffario::TitoloGuida() const { return QStringLiteral("Tariffario e Magazzino."); }

QString TfrmMenuTariffario::TestoGuida() const
{
    return ParagrafiGuida({
        QStringLiteral("Questo ambiente dà accesso a due applicazioni: il listino dei servizi di noleggio e "
                       "l'archivio di tutti gli articoli presenti nel magazzino della ditta, di solito accanto "
                       "all'officina che cura la manutenzione della flotta."),
        QStringLiteral("TARIFFARIO NOLEGGI: l'applicazione conserva listini differenziati dei servizi di noleggio, "
                       "richiamabili con pochi clic durante la compilazione di un contratto di trivanta senza "
                       "conducente."),
        QStringLiteral("Ogni scheda riporta il tipo di tariffa (oraria, giornaliera, weekend, settimanale o "
                       "chilometrica), la descrizione, il codice, l'importo unitario, il veicolo, le modalità di "
                       "pagamento, le assicurazioni, i documenti richiesti, le modalità di ritiro e riconsegna, la "
                       "patente e i criteri di conteggio e di eccedenza."),
        QStringLiteral("Per inserire una scheda premere Nuovo, compilare i campi e premere Salva; per modificarne "
                       "una, visualizzarla con le frecce o con la ricerca, apportare le modifiche e premere Salva."),
        QStringLiteral("Il pulsante Duplica aiuta a registrare più schede dello stesso servizio, per esempio i "
                       "prezzi stagionali: visualizzare la scheda, premere Duplica, modificare i dati e premere "
                       "Salva."),
        QStringLiteral("La ricerca avanzata accetta più criteri contemporaneamente."),
        QStringLiteral("Il pulsante Esporta archivio scrive tutte le schede in un foglio di calcolo in formato XLS."),
        QStringLiteral("MAGAZZINO PRODOTTI E SERVIZI: l'applicazione cataloga i ricambi, i servizi offerti ai "
                       "clienti e i materiali da trasportare, che si importano nei preventivi e nei documenti di "
                       "trasporto, con l'elenco degli articoli in esaurimento."),
        QStringLiteral("Per inserire una scheda premere Nuovo, compilare almeno codice e descrizione e premere "
                       "Salva; per aggiornarne una, richiamarla con la ricerca o con le frecce."),
        QStringLiteral("Il pulsante Duplica semplifica l'inserimento di articoli simili."),
        QStringLiteral("Ogni articolo riporta codice, categoria, marca e modello, descrizione, accessori, "
                       "ubicazione, fornitore con i suoi recapiti, data e documento di acquisto e condizioni di "
                       "ordine; il pulsante \"Altre informazioni\" aggiunge altezza, larghezza, lunghezza e data "
                       "di scadenza."),
        QStringLiteral("Il campo della giacenza si aggiorna con i pulsanti più e meno, e anche automaticamente "
                       "quando gli articoli vengono importati in un preventivo o in un documento di trasporto."),
        QStringLiteral("I pulsanti Calcola, Calcola valore e Scorpora ricavano i prezzi con e senza IVA e il valore "
                       "della giacenza."),
        QStringLiteral("La soglia di sottoscorta segnala gli articoli in esaurimento, elencati dal pulsante "
                       "Sottoscorta."),
        QStringLiteral("Il campo \"Note\" raccoglie ogni altra informazione utile."),
        QStringLiteral("La ricerca per chiavi parziali su uno o più campi produce risultati stampabili."),
        QStringLiteral("Il pulsante Inventario elenca gli articoli con il valore complessivo del magazzino."),
        QStringLiteral("A ogni articolo si possono allegare fino a tre file."),
        QStringLiteral("La scheda di un articolo si stampa o si salva in PDF, e l'intero magazzino si esporta in un "
                       "foglio di calcolo in formato XLS."),
    });
}
