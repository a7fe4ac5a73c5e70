/*
 * Shows the invoices issued between two typed dates in a grid and lets the inherited export write
 * them to an Excel file. The constructor hands the record type, the file and sheet names and the
 * column table to the base class, then rearranges the panel and adds the interval fields. FormShow
 * puts today's date in both fields; btnAvantiClick checks and converts them and fills the grid
 * through RiempiSelezioneSe. That listing also leaves in m_scartate the number of records with an
 * unreadable date, which NotaEsportazione turns into a warning, so each new listing has to start
 * the count from zero.
 */
#include "invoices/ExpFattureXML.h"
#include "common/controls/DateDigitate.h"
#include "common/controls/Artwork.h"
#include "common/text/Date.h"
#include "common/output/GuidaEsportazione.h"
#include "common/forms/Registro.h"
#include "common/text/Testo.h"
#include "invoices/RecFattura.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmExpFattureXML *frmExpFattureXML = nullptr;

namespace {

const QString kStatoAvanti =
    QStringLiteral("Visualizza il riepilogo delle fatture emesse nell'intervallo di tempo selezionato.");

// Each entry gives one width for the grid and one for the file, and names the record fields as
// text, so a field renamed in TRecFattura has to be renamed here by hand.
std::vector<ColonnaEsportazione> colonne()
{
    // Names go through Latin-1, headings and patterns through UTF-8, so these two may hold
    // accented letters. The pattern is empty unless given: only colDDT passes one, with places for
    // the number and the date, as in "DDT n. 12 del 05/03/2024".
    auto c = [](const char *nome, const char *intestazione, int griglia, int file, bool modificabile,
                QStringList campi, const char *modello = "") {
        return ColonnaEsportazione{QString::fromLatin1(nome), QString::fromUtf8(intestazione), griglia, file,
                                   modificabile, std::move(campi), QString::fromUtf8(modello)};
    };
    // Of the invoice lines only the first has columns here, by the [1] after the field name; the
    // totals near the end are fields of the whole invoice.
    return {
        c("colTipoDocumento", "Tipo documento", 200, 250, false, {"TipoDocumento"}),
        c("colNumero", "Numero documento", 180, 200, false, {"Numero"}),
        c("colData", "Data emissione", 150, 150, true, {"Data"}),
        c("colDivisa", "Divisa", 200, 250, false, {"Divisa"}),
        c("colDenominazioneCliente", "Denominazione Ditta cliente", 300, 250, false, {"DenominazioneCliente"}),
        c("colCognomeCliente", "Cognome", 250, 250, false, {"CognomeCliente"}),
        c("colNomeCliente", "Nome", 250, 250, false, {"NomeCliente"}),
        c("colIdCodiceCliente", "Partita IVA / ID fiscale estero", 250, 250, false, {"IdCodiceCliente"}),
        c("colCodFiscCliente", "Codice fiscale", 200, 200, false, {"CodFiscCliente"}),
        c("colCodiceDest", "Codice Destinatario", 150, 180, true, {"CodiceDest"}),
        c("colPecDest", "Indirizzo PEC Destinatario", 250, 250, true, {"PecDest"}),
        c("colIndirizzoCliente", "Indirizzo sede e numero civico", 280, 250, false, {"IndirizzoCliente"}),
        c("colComuneCliente", "Comune", 250, 250, false, {"ComuneCliente"}),
        c("colCapCliente", "CAP", 100, 150, false, {"CapCliente"}),
        c("colProvCliente", "Prov.", 100, 120, true, {"ProvCliente"}),
        c("colNazioneCliente", "Nazione", 250, 250, true, {"NazioneCliente"}),
        c("colDescBene01", "Descrizione bene o servizio (linea 1)", 400, 400, true, {"DescBene[1]"}),
        c("colPrezzoTot01", "Prezzo totale", 150, 200, true, {"PrezzoTot[1]"}),
        c("colCausale", "Causale fattura", 400, 400, true, {"Causale"}),
        c("colBeneficiario", "Beneficiario pagamento", 400, 400, true, {"Beneficiario"}),
        c("colDDT", "Estremi documento di trasporto", 300, 300, true, {"NumeroDDT", "DataDDT"}, "DDT n. %1 del %2"),
        c("colAnnotazioni", "Annotazioni personali", 400, 400, true, {"Annotazioni"}),
        c("colAllImponibile", "Totale imponibile", 200, 200, true, {"AllImponibile"}),
        c("colAllImposta", "Totale imposta", 200, 200, true, {"AllImposta"}),
        c("colTotFattura", "TOTALE FATTURA", 200, 200, true, {"TotFattura"}),
    };
}

QLineEdit *campoData(QWidget *parent, const QString &nome)
{
    auto *e = MakeEdit(parent, nome);
    e->setFixedSize(150, 22);
    e->setAlignment(Qt::AlignCenter);
    SetFontOf(e, QStringLiteral("Verdana"), 12, true);
    CampoDataDigitata(e);
    return e;
}

QString capoverso() { return QStringLiteral("\n\r\n\r"); }

} // namespace

// The base class constructor has to run first: panContainer, grdRecords, shpSfondo and the command
// labels are used below without being made here.
TfrmExpFattureXML::TfrmExpFattureXML(QWidget *owner)
    : TEsportazioneExcel({QStringLiteral(" Esporta archivio fatture in Microsoft Excel"), TipoRecord::Di<TRecFattura>(),
                          QStringLiteral("Riepilogo_Fatture.xls"), QStringLiteral("Riepilogo Fatture"), colonne()},
                         owner)
{
    SetClientSize(953, 620);
    panContainer->setFixedSize(924, 588);
    grdRecords->setFixedSize(908, 457);
    // No rows until the first listing: an export then writes the header alone.
    grdRecords->setRowCount(0);
    QPalette blu = shpInfo->palette();
    blu.setColor(QPalette::Window, QColor(0x35, 0x68, 0xC2));
    shpInfo->setPalette(blu);
    shpInfo->setFixedHeight(32);

    // The interval and the listing command take the head of the window, the
    // commands stay on their white band.
    bkgIntervallo = Named<QWidget>(panContainer, QStringLiteral("bkgIntervallo"));
    bkgIntervallo->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget, so the colour stays off the labels and fields inside it.
    bkgIntervallo->setStyleSheet(QStringLiteral("#bkgIntervallo { background: #D0DCF1; }"));
    bkgIntervallo->setFixedSize(348, 65);
    auto *intervallo = new QGridLayout(bkgIntervallo);
    intervallo->setContentsMargins(14, 8, 14, 8);
    intervallo->setVerticalSpacing(2);
    lblCampo001 = MakeLabel(bkgIntervallo, QStringLiteral("lblCampo001"), QStringLiteral("Data inizio intervallo:"));
    lblCampo002 = MakeLabel(bkgIntervallo, QStringLiteral("lblCampo002"), QStringLiteral("Data fine intervallo:"));
    txtDataInizio = campoData(bkgIntervallo, QStringLiteral("txtDataInizio"));
    txtDataFine = campoData(bkgIntervallo, QStringLiteral("txtDataFine"));
    intervallo->addWidget(lblCampo001, 0, 0);
    intervallo->addWidget(lblCampo002, 0, 1);
    intervallo->addWidget(txtDataInizio, 1, 0);
    intervallo->addWidget(txtDataFine, 1, 1);
    btnAvanti = MakeButton(panContainer, QStringLiteral("btnAvanti"), QStringLiteral(">>  Visualizza riepilogo"));
    btnAvanti->setFixedSize(272, 65);
    btnAvanti->setFont(FontPixel(QStringLiteral("Verdana"), 14));
    btnAvanti->setCursor(Qt::PointingHandCursor);

    imgLogo->hide();
    shpSfondo->setFixedSize(268, 65);
    icoHand = MakeLabel(shpSfondo, QStringLiteral("icoHand"), QString());
    icoHand->setPixmap(GlifoPixmap(Glifo::Mano, 28, QColor(0x35, 0x68, 0xC2)));
    cmdGuida->setPixmap(GlifoPixmap(Glifo::Domanda, 50, QColor(0x35, 0x68, 0xC2)));
    cmdEsci->setPixmap(PictureButton(QStringLiteral("Esci"), 100, 50));
    cmdEsporta->setPixmap(cmdEsporta->pixmap().scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Each command takes the room of its smaller picture, so the caption of
    // Esci has its full size on the band.
    for (ClickLabel *c : {cmdGuida, cmdEsci, cmdEsporta})
        c->setFixedSize(c->pixmap().size());
    // The cast gives null for another kind of layout, and the step is then skipped. The hand goes
    // in at the place of cmdEsporta, which moves one to the right.
    if (auto *striscia = qobject_cast<QHBoxLayout *>(shpSfondo->layout())) {
        striscia->setContentsMargins(8, 4, 8, 4);
        striscia->insertWidget(striscia->indexOf(cmdEsporta), icoHand);
    }
    if (auto *lay = qobject_cast<QVBoxLayout *>(panContainer->layout())) {
        // The band leaves the column before it joins the new row; the row then goes in at index 0,
        // above everything the column still holds.
        lay->removeWidget(shpSfondo);
        auto *testa = new QHBoxLayout;
        testa->setSpacing(10);
        testa->addWidget(bkgIntervallo);
        testa->addWidget(btnAvanti);
        testa->addWidget(shpSfondo);
        lay->insertLayout(0, testa);
        lay->setContentsMargins(8, 8, 8, 8);
    }
    for (QWidget *w : {static_cast<QWidget *>(cmdEsporta), static_cast<QWidget *>(cmdGuida),
                       static_cast<QWidget *>(cmdEsci)})
        w->setCursor(Qt::PointingHandCursor);
    // The chain is built front to back, each call starting from the widget the last one ended on,
    // as Qt needs for the order to hold.
    setTabOrder(txtDataInizio, txtDataFine);
    setTabOrder(txtDataFine, btnAvanti);
    setTabOrder(btnAvanti, grdRecords);

    Collega(btnAvanti, &QPushButton::clicked, this, &TfrmExpFattureXML::btnAvantiClick);
    TestoDiStato(btnAvanti, panInfo, kStatoAvanti);
    TestoDiStato(bkgIntervallo, panInfo, QString());
}

// Starts on an interval of a single day, today. Nothing is listed here.
void TfrmExpFattureXML::FormShow()
{
    const QString oggi = DataInTesto(QDate::currentDate());
    txtDataInizio->setText(oggi);
    txtDataFine->setText(oggi);
    txtDataInizio->setFocus();
}

// The checks go from length to existence to order, and the first that fails shows its message and
// leaves. The grid and m_scartate are untouched until all have passed, so after a refused interval
// both still belong to the last listing.
void TfrmExpFattureXML::btnAvantiClick()
{
    const QString inizio = txtDataInizio->text(), fine = txtDataFine->text();
    auto formato = [](QLineEdit *campo, const char *estremo) {
        Avviso(QStringLiteral("Attenzione: indicare la data di %1 intervallo utilizzando il formato gg/mm/aaaa.")
                   .arg(QString::fromLatin1(estremo)),
               TMsgDlgType::mtWarning);
        campo->setFocus();
    };
    auto inesistente = [](QLineEdit *campo, const char *estremo) {
        ShowMessage(QStringLiteral("Attenzione: la data ") + Trim(campo->text())
                    + QStringLiteral(" di %1 intervallo non esiste.").arg(QString::fromLatin1(estremo)) + capoverso()
                    + QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data valida "
                                     "utilizzando il formato gg/mm/aaaa."));
        campo->setFocus();
    };
    // The length is taken from the text as typed: "1/3/2024" has 8 characters and gets the format
    // message, while "31/02/2024" has 10 and goes on to DataValida. Both lengths are tested before
    // either date, so a short end date is reported ahead of an impossible start date.
    if (inizio.size() != 10)
        return formato(txtDataInizio, "inizio");
    if (fine.size() != 10)
        return formato(txtDataFine, "fine");
    if (!DataValida(inizio))
        return inesistente(txtDataInizio, "inizio");
    if (!DataValida(fine))
        return inesistente(txtDataFine, "fine");
    QDate dal, al;
    TestoInData(Trim(inizio), dal);
    TestoInData(Trim(fine), al);
    // Only a start after the end is refused: equal dates pass and give one day.
    if (dal > al) {
        ShowMessage(QStringLiteral("Attenzione: la data di fine intervallo (") + Trim(fine)
                    + QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + Trim(inizio)
                    + QStringLiteral(").") + capoverso()
                    + QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare un intervallo di "
                                     "tempo valido."));
        return;
    }

    // A record whose date is no date is passed over and counted.
    m_scartate = 0;
    // The first function picks the records, both ends included: from 01/03/2024 to 31/03/2024 it
    // takes invoices of either day and leaves out one of 01/04/2024.
    const Esito esito = RiempiSelezioneSe<TRecFattura>(
        [&](const TRecFattura &r) {
            QDate d;
            // Such a record is counted whatever the interval, since without a date its place can't
            // be told; a valid date outside the interval is left out without being counted.
            if (!TestoInData(r.Data, d)) {
                ++m_scartate;
                return false;
            }
            return d >= dal && d <= al;
        },
        [](const TRecFattura &) { return QString(); });
    // An empty archive has no rows to show, so any left from an earlier listing are cleared here.
    if (esito == Esito::ArchivioVuoto)
        grdRecords->setRowCount(0);
}

void TfrmExpFattureXML::btnAvantiMouseMove() { panInfo->setText(kStatoAvanti); }

// Empty when the last listing met no unreadable date; with 3 of them the text says "3 schede". It
// only reads the count, so it has to be asked for after the listing it is to describe.
QString TfrmExpFattureXML::NotaEsportazione() const
{
    if (m_scartate == 0)
        return {};
    return QStringLiteral("Attenzione: %1 schede con data non valida non sono state esportate.").arg(m_scartate);
}

// The text promises intervals longer than a year, which btnAvantiClick allows by setting no limit
// on their length; a limit added there would have to be told here too.
void TfrmExpFattureXML::cmdGuidaClick()
{
    MostraGuidaEsportazione(
        this, QStringLiteral("Riepilogo fatture emesse ed esportazione dati in Microsoft Excel."),
        QStringLiteral("Il riepilogo elenca le fatture emesse in un intervallo di tempo di qualsiasi durata, anche "
                       "superiore all'anno solare, e può essere esportato in un foglio di lavoro che qualsiasi "
                       "programma in grado di leggere i file XLS può aprire (ad esempio Open Office, Libre Office o "
                       "Microsoft Office). Per creare il riepilogo basta immettere la data di inizio e di fine "
                       "intervallo e premere il pulsante Visualizza riepilogo."));
}
