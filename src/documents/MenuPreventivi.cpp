#include "documents/MenuPreventivi.h"
#include "common/Moduli.h"
#include "common/AppDir.h"
#include "common/Date.h"
#include "common/Layout.h"
#include "common/Messaggi.h"
#include "common/Tasti.h"
#include "common/SchedaForm.h"
#include "common/Testo.h"
#include "platform/Collega.h"
#include "documents/DDT.h"
#include "documents/Preventivi.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

TfrmMenuPreventivi *frmMenuPreventivi = nullptr;

namespace {

QGroupBox *riquadroAnno(QWidget *parent, const QString &titolo, QLineEdit *&anno, const QString &nomeAnno,
                        QPushButton *&apri, const QString &nomeApri)
{
    auto *g = SectionPanel(parent, titolo);
    auto *lay = new QHBoxLayout(g);
    lay->addWidget(new QLabel(QStringLiteral("Anno:"), g));
    anno = MakeEdit(g, nomeAnno);
    anno->setMaxLength(4);
    anno->setFixedWidth(94);
    SetFontOf(anno, QStringLiteral("Verdana"), 14, true);
    apri = MakeButton(g, nomeApri, QStringLiteral("Apri"));
    lay->addWidget(anno);
    lay->addWidget(apri);
    lay->addStretch();
    InvioPoiFiltro(anno, apri, FiltroCifre);
    return g;
}

} // namespace

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *owner)
    : TSubMenu(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Emissione Preventivi e Documenti di Trasporto"),
               QStringLiteral("PREVENTIVI E DOCUMENTI DI TRASPORTO"),
               QStringLiteral("In questo ambiente è possibile emettere preventivi e documenti di trasporto per "
                              "i propri clienti."),
               owner)
{
    auto *lay = new QGridLayout(Corpo());
    lay->addWidget(riquadroAnno(Corpo(), QStringLiteral("Archivio preventivi:"), txtAnnoPreventivi,
                                QStringLiteral("txtAnnoPreventivi"), btnApriPreventivi,
                                QStringLiteral("btnApriPreventivi")), 0, 0);
    lay->addWidget(riquadroAnno(Corpo(), QStringLiteral("Archivio documenti di trasporto:"), txtAnnoDDT,
                                QStringLiteral("txtAnnoDDT"), btnApriDDT, QStringLiteral("btnApriDDT")), 0, 1);
    Collega(btnApriPreventivi, &QPushButton::clicked, this, &TfrmMenuPreventivi::btnApriPreventiviClick);
    Collega(btnApriDDT, &QPushButton::clicked, this, &TfrmMenuPreventivi::btnApriDDTClick);
    AggiungiUscita(Tag::preventivi, [] { return frmPreventivi; });
    AggiungiUscita(Tag::ddt, [] { return frmDDT; });
}

void TfrmMenuPreventivi::FormShow()
{
    txtAnnoPreventivi->setText(AnnoCorrente());
    txtAnnoDDT->setText(AnnoCorrente());
    TSubMenu::FormShow();
    txtAnnoPreventivi->setFocus();
}

void TfrmMenuPreventivi::apri(QLineEdit *txtAnno, TForm *modulo, QLabel *lblFile, QLabel *lblAnno,
                              const QString &estensione, const QString &titolo, const QString &scelta)
{
    if (!AnnoAccettato(txtAnno))
        return;
    const QString anno = Trim(txtAnno->text());
    lblFile->setText(AppDir() + anno + estensione);
    lblAnno->setText(anno);
    modulo->SetCaption(titolo + anno);
    Scegli(scelta);
}

void TfrmMenuPreventivi::btnApriPreventiviClick()
{
    apri(txtAnnoPreventivi, frmPreventivi, frmPreventivi->lblFile, frmPreventivi->lblAnno, QStringLiteral(".pre"),
         QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Archivio preventivi anno "), Tag::preventivi);
}

void TfrmMenuPreventivi::btnApriDDTClick()
{
    apri(txtAnnoDDT, frmDDT, frmDDT->lblFile, frmDDT->lblAnno, QStringLiteral(".ddt"),
         QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Archivio Documenti di Trasporto anno "), Tag::ddt);
}

QString TfrmMenuPreventivi::TitoloGuida() const { return QStringLiteral("Emissione di preventivi e DDT."); }

QString TfrmMenuPreventivi::TestoGuida() const
{
    return ParagrafiGuida({
        QStringLiteral("Ruzazeru Trivanta Pro 4.0 dispone di due applicazioni, ossia l'Archivio Preventivi e "
                       "l'Archivio DDT, per compilare e stampare preventivi e documenti di trasporto su carta o in "
                       "PDF; gli articoli si importano dal magazzino, aggiornando se si vuole la giacenza, e i "
                       "dati del cliente dall'archivio clienti; i dati dell'emittente si salvano automaticamente "
                       "alla chiusura della finestra di lavoro."),
        QStringLiteral("Descrizione e importo unitario degli articoli di un preventivo o di un documento di "
                       "trasporto si possono importare nella fattura elettronica."),
        QStringLiteral("I preventivi fanno conoscere al cliente i costi prima della richiesta del servizio e hanno "
                       "una numerazione progressiva gestita dal programma; una casella segna i preventivi in "
                       "sospeso, che il pulsante con la mano e la moneta elenca."),
        QStringLiteral("I documenti di trasporto accompagnano le merci viaggianti: oltre a emittente, cliente e "
                       "merci riportano vettore, destinazione, causale, porto (franco o assegnato), aspetto dei "
                       "beni, data e ora di inizio trasporto e di consegna, e gli spazi per le firme; l'elenco dei "
                       "carichi non consegnati è sempre disponibile."),
        QStringLiteral("Su entrambi i documenti può comparire il logo della ditta e si può impostare il numero di "
                       "partenza della numerazione; un articolo esente IVA richiede la spunta della sua casella."),
        QStringLiteral("Un nuovo documento si crea con Nuovo, compilando i campi e premendo Salva; per modificare "
                       "un documento lo si visualizza, lo si corregge e si preme Salva."),
        QStringLiteral("Totali e IVA si calcolano automaticamente in euro fino a quattro decimali, con il totale "
                       "arrotondato al centesimo; a ogni articolo si può applicare uno sconto percentuale."),
        QStringLiteral("La funzione Trova riepiloga i documenti con più criteri contemporaneamente, per esempio "
                       "quelli di un giorno, di un cliente o dei clienti di un comune."),
        QStringLiteral("Il pulsante con l'icona del foglio di calcolo esporta tutti i documenti in formato XLS."),
    });
}
