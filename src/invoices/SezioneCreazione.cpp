// The XML file: the data check that releases it and its writing.
#include "invoices/FattureXML.h"
#include "common/controls/Tasti.h"
#include "common/forms/Registro.h"
#include "common/text/Testo.h"
#include "invoices/ControlloFattura.h"
#include "invoices/FatturaXml.h"
#include "invoices/SezioniFattura.h"
#include "platform/Collega.h"
#include "platform/system/FileIo.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>

using namespace fattura;

namespace {

// The revenue agency's e-invoicing portal.
const QString kPortaleFatture = QStringLiteral("https://ivaservizi.agenziaentrate.gov.it/portale/");

// Not stored: the fiscal code and the number that name the XML file, trimmed
// and upper-cased at every change.
const CampoSezione<TfrmFattureXML, QLineEdit *> kCampiXml[] = {
    CAMPO_SEZIONE(txtCodFiscTra, Normale, &FiltroAlfanumerico, &TrimMaiuscole),
    CAMPO_SEZIONE(txtProgressivo, Normale, &FiltroAlfanumerico, &TrimMaiuscole),
};

} // namespace

// Lays out the two edits that name the file and, below them, the three buttons in the order of
// use: check, create, send.
QWidget *TfrmFattureXML::creaSezioneXml()
{
    auto *p = pannello(m_corpo, QStringLiteral("panSezione05"));
    auto *g = new QGridLayout(p);
    CreaCampiSezione(this, p, kCampiXml);
    btnControlloDati = MakeButton(p, QStringLiteral("btnControlloDati"), QStringLiteral("Controlla dati inseriti"));
    btnCreaXML = MakeButton(p, QStringLiteral("btnCreaXML"), QStringLiteral("Crea file XML"));
    // Off until btnControlloDatiClick has seen a check pass.
    btnCreaXML->setEnabled(false);
    Collega(btnControlloDati, &QPushButton::clicked, this, &TfrmFattureXML::btnControlloDatiClick);
    Collega(btnCreaXML, &QPushButton::clicked, this, &TfrmFattureXML::btnCreaXMLClick);
    btnVisualizzaXML = MakeButton(p, QStringLiteral("btnVisualizzaXML"), QStringLiteral("Trasmetti Fattura Elettronica"));
    for (QPushButton *b : {btnControlloDati, btnCreaXML, btnVisualizzaXML}) {
        b->setFont(carattere(12, true));
        b->setMinimumSize(300, 40);
    }
    // Hidden label for the line count: btnCreaXMLClick sets it to 1, then to the number FatturaXml
    // reports.
    lblNumVoce = HiddenLabel(p, QStringLiteral("lblNumVoce"));
    cella(g, 0, 0, QStringLiteral("Codice fiscale soggetto trasmittente:"), txtCodFiscTra);
    cella(g, 0, 1, QStringLiteral("Progressivo invio:"), txtProgressivo);
    g->addWidget(btnControlloDati, 1, 0, Qt::AlignLeft);
    g->addWidget(btnCreaXML, 2, 0, Qt::AlignLeft);
    g->addWidget(btnVisualizzaXML, 3, 0, Qt::AlignLeft);
    // Column 2 and row 4 hold nothing. They take the spare space, so that edits and buttons stay
    // together at the top left.
    g->setColumnStretch(2, 1);
    g->setRowStretch(4, 1);
    return p;
}

void TfrmFattureXML::collegaSezioneXml()
{
    // With both edits typed to their limits, the name proposed for the file has 2 + 16 + 1 + 5 + 4
    // = 28 characters.
    LimiteDigitazione(txtCodFiscTra, 16);
    LimiteDigitazione(txtProgressivo, 5);
    CollegaCampiSezione(this, kCampiXml);
    Collega(btnVisualizzaXML, &QPushButton::clicked, this, &TfrmFattureXML::btnVisualizzaXMLClick);
    Suggerimenti(panInfo, {
        {btnControlloDati, "Controlla di aver inserito tutti i dati richiesti nei campi di testo."},
        {btnCreaXML, "Salva sul tuo computer il file XML da inviare all'Agenzia delle Entrate."},
        {btnVisualizzaXML, "Collegati al sito Fatture e Corrispettivi dell'Agenzia delle Entrate e trasmetti la "
                           "fattura elettronica."},
    });
    TestoDiStato(panSezione[4], panInfo, QString());
}

void TfrmFattureXML::btnControlloDatiClick()
{
    // On false the method ends here: no success message appears and the create button is not
    // enabled.
    if (!RiepilogoIva(ComandoControllo::ControlloDati))
        return;
    Avviso(QStringLiteral("Controllo dati completato con successo.\n\r\n\rE' ora possibile creare il file XML."),
           TMsgDlgType::mtInformation);
    btnCreaXML->setEnabled(true);
}

void TfrmFattureXML::btnCreaXMLClick()
{
    // Read once and used for both the check and the file, so what is checked is what gets written.
    const DatiFattura dati = DatiScheda();
    // A result here means a fault was found: it is reported, and the method ends before asking for
    // a file name.
    if (const auto fallo = ControllaPrimaDelFile(dati))
        return ControlloFallito(*fallo);
    lblNumVoce->setText(QStringLiteral("1"));
    // Released only by a passing data check, which left its summary.
    if (!m_controllo)
        return;
    // Just a proposal, which the user can change in the dialog: code "ABC" and number "7" give
    // "ITABC_7.xml".
    const QString proposto =
        QStringLiteral("IT") + Trim(txtCodFiscTra->text()) + u'_' + Trim(txtProgressivo->text()) + QStringLiteral(".xml");
    QString file = Ui().saveFileName(this, QString(), QStringLiteral("File XML (*.xml)"), proposto);
    // An empty name means the dialog was cancelled; nothing is written.
    if (file.isEmpty())
        return;
    // Adds the extension only where the name has none: "fattura" becomes "fattura.XML", while
    // "fattura.txt" stays as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".XML");
    int righe = 0;
    // The whole file is built in memory before the disk is touched. The call also fills righe, so
    // the label can be set only after it.
    const QByteArray xml = FatturaXml(dati, *m_controllo, &righe);
    lblNumVoce->setText(QString::number(righe));
    // Written whole or not at all: an earlier file of the name stays as it was.
    if (!WriteFileAtomic(file, xml))
        Avviso(QStringLiteral("Attenzione: non è stato possibile scrivere il file XML \"%1\".\n\r\n\rVerificare di "
                              "possedere i privilegi di scrittura nella cartella scelta e lo spazio disponibile.")
                   .arg(QDir::toNativeSeparators(file)),
               TMsgDlgType::mtError);
}

// Opens the portal's page and passes nothing else: the user sends the saved file from there.
void TfrmFattureXML::btnVisualizzaXMLClick() { TMisc::Open(kPortaleFatture); }
