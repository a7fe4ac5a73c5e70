/*
 * Builds the result panel of a list dialog and runs its cycle: read, find, print, hand over.
 * Elenca and ElencaSommando join the caller's test to the line function m_riga and pass the
 * reading to Riempi, which fills lstRecords or leaves it empty. A double click goes back to the
 * archive, reads the record behind the chosen line again and gives it to the subclass through
 * Consegna. Both the listing and the double click take their path from ArchivioLetto, so they
 * follow the same override of PercorsoArchivio.
 */
#include "common/lists/DialogoElenco.h"
#include "common/messages/ErroriFile.h"
#include "common/controls/Attesa.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/lists/ErroreElenco.h"
#include "common/controls/Layout.h"
#include "common/lists/RigheElenco.h"
#include "common/output/SchedaStampa.h"
#include "common/output/StampaElenco.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"
#include "platform/Ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <stdexcept>

QLabel *TfrmElenco::Istruzione(QWidget *parent, const QString &testo) { return new EtichettaAcapo(testo, parent); }

// All panels get the same fixed size because they share one grid cell and take each other's place.
// At 833 x 529 in a client area of 862 x 560, a margin of 29 by 31 pixels in all is left for the
// form's gradient.
QWidget *TfrmElenco::Pannello(QWidget *parent, const QString &nome)
{
    auto *p = Named<QWidget>(parent, nome);
    p->setFixedSize(833, 529);
    // A plain child widget does not paint its own background in Qt, so without this the white set
    // below would not show and the gradient would come through.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::white);
    p->setPalette(pal);
    return p;
}

TfrmElenco::TfrmElenco(const DefinizioneElenco &definizione, const TipoRecord &record, FunzioneRiga riga,
                       QWidget *owner)
    : TForm(owner, true), m_def(definizione), m_record(record), m_riga(riga)
{
    SetCaption(m_def.caption);
    SetClientSize(862, 560);
    SetFixedBorder();
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    m_pannelli = new QGridLayout(this);
    m_pannelli->setContentsMargins(0, 0, 0, 0);

    panContainer = Pannello(this, QStringLiteral("panContainer"));
    m_pannelli->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    auto *lay = new QVBoxLayout(panContainer);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->addWidget(Istruzione(panContainer, QStringLiteral(
        "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il "
        "pulsante Trova.")));
    lay->addWidget(Istruzione(panContainer, QStringLiteral(
        "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su "
        "Trova.")));
    txtTrova = MakeEdit(panContainer, QStringLiteral("txtTrova"));
    SetFontOf(txtTrova, QStringLiteral("Verdana"), 12, true);
    btnTrova = MakeButton(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    auto *trova = new QHBoxLayout;
    trova->addWidget(txtTrova, 1);
    trova->addWidget(btnTrova);
    lay->addLayout(trova);
    lstRecords = Named<TElenco>(panContainer, QStringLiteral("lstRecords"));
    lstRecords->SetOrdinato(m_def.ordinata);
    lay->addWidget(lstRecords, 1);
    auto *avviso = Istruzione(panContainer, QStringLiteral(
        "Per richiamare i dati di una scheda, selezionarla con un doppio clic."));
    avviso->setStyleSheet(QStringLiteral("color: crimson;"));
    lay->addWidget(avviso);
    // Without conteggio the label is not made and lblTrovate stays null, so code that uses it has
    // to test it first.
    if (m_def.conteggio) {
        lblTrovate = MakeLabel(panContainer, QStringLiteral("lblTrovate"),
                               QStringLiteral("Il presente elenco contiene 0 schede."));
        lblTrovate->setStyleSheet(QStringLiteral("color: darkcyan;"));
        lblTrovate->setAlignment(Qt::AlignCenter);
        lay->addWidget(lblTrovate);
    }
    btnStampa = MakeButton(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnChiudi = MakeButton(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    comandi->addWidget(btnStampa);
    comandi->addWidget(btnChiudi);
    lay->addLayout(comandi);
    frxReport = CreaReportElenco();

    InvioPreme(txtTrova, btnTrova);
    Collega(btnTrova, &QPushButton::clicked, this, &TfrmElenco::btnTrovaClick);
    Collega(btnStampa, &QPushButton::clicked, this, &TfrmElenco::btnStampaClick);
    Collega(btnChiudi, &QPushButton::clicked, this, &TfrmElenco::btnChiudiClick);
    EscPreme(this, btnChiudi);
    Collega(lstRecords, &TElenco::doubleClicked, this, &TfrmElenco::lstRecordsDblClick);
}

// Gives no path when the record type has no archive function. TfrmImportaAnno overrides this with
// the path of the chosen year.
std::optional<QString> TfrmElenco::PercorsoArchivio() const
{
    if (!m_record.archivio)
        return std::nullopt;
    return m_record.archivio();
}

// Turns a missing path into a logic_error. LetturaRiuscita catches only EInOutError and
// ErroreElenco, so this one passes through Riempi instead of appearing as an archive error box.
QString TfrmElenco::ArchivioLetto() const
{
    const std::optional<QString> percorso = PercorsoArchivio();
    if (!percorso)
        throw std::logic_error("a list of a yearly archive gives its path");
    return *percorso;
}

void TfrmElenco::FormShow()
{
    // The find state is cleared together with the search text, so the first find of a new showing
    // carries nothing over from the one before.
    m_ricordato.clear();
    txtTrova->clear();
}

void TfrmElenco::FormClose() { lstRecords->Svuota(); }

// The wait cursor lives inside the lambda, so on an exception it is destroyed before
// LetturaRiuscita opens its message box.
bool TfrmElenco::Riempi(const std::function<RigheElenco()> &leggi)
{
    const bool letto = LetturaRiuscita([&] {
        const CursoreAttesa attesa;
        // leggi() finishes before Imposta is called, so a failed read leaves the earlier lines in
        // the list; that is why the failure path empties it.
        lstRecords->Imposta(leggi());
        lstRecords->MostraBarre();
    });
    // A partial list is never shown.
    if (!letto)
        lstRecords->Svuota();
    return letto;
}

// The test comes first and the line is built only for accepted records; an empty optional drops
// the record. accetta is captured by reference, which holds because Riempi runs the reading before
// Elenca returns.
bool TfrmElenco::Elenca(const std::function<bool(const char *, int)> &accetta)
{
    return Riempi([&] {
        return RigheElenco::DaArchivio(
            ArchivioLetto(), m_record.dimensione,
            [&accetta, riga = m_riga](const char *record, int numero) -> std::optional<QString> {
                if (!accetta(record, numero))
                    return std::nullopt;
                return riga(record);
            });
    });
}

bool TfrmElenco::ElencaSommando(const std::function<std::optional<double>(const char *, int)> &valore,
                                double &totale)
{
    return Riempi([&] {
        return RigheElenco::DaArchivio(
            ArchivioLetto(), m_record.dimensione,
            [&valore, riga = m_riga](const char *record, int numero) -> std::optional<RigheElenco::ConValore> {
                // What counts is whether a value is present, not its size: a record giving 0.0 is
                // still listed. With 10.5, no value and 4, two lines are listed and the total is
                // 14.5.
                const std::optional<double> v = valore(record, numero);
                if (!v)
                    return std::nullopt;
                return RigheElenco::ConValore{riga(record), *v};
            },
            totale);
    });
}

void TfrmElenco::btnTrovaClick() { TrovaInLista(lstRecords, txtTrova->text(), m_ricordato); }

void TfrmElenco::btnStampaClick()
{
    PreparaElenco(*frxReport, m_def.titoloStampa, lstRecords->Righe());
    StampaOAvvisa(*frxReport, this, ErroreStampaElenco());
}

// Closes the dialog on every path, but reaches Consegna only when the record could be read and
// still gives the selected line.
void TfrmElenco::lstRecordsDblClick()
{
    const int i = lstRecords->ItemIndex();
    // A negative index means no line is selected, so the dialog closes with nothing handed over.
    if (i < 0) {
        Close();
        return;
    }
    const VoceElenco voce = lstRecords->Voce(i);
    QByteArray record;
    try {
        const ArchiveFile archivio(ArchivioLetto(), m_record.dimensione);
        // If the archive has shrunk to 40 records and the line came from record 41, nothing is
        // read; record stays empty and the case ends in the warning below.
        if (voce.record <= archivio.Count())
            record = archivio.Read(voce.record);
    } catch (const EInOutError &e) {
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
        Close();
        return;
    }
    // Another workstation may have changed the record since the list was built.
    if (record.isEmpty() || Trim(m_riga(record.constData())) != Trim(voce.testo)) {
        MessageDlg(QStringLiteral("Attenzione: la scheda selezionata è stata modificata in archivio dopo la "
                                  "compilazione dell'elenco. Ripetere la ricerca."),
                   TMsgDlgType::mtWarning, mbOK);
        Close();
        return;
    }
    // The bytes handed over are those just read. Only the line text was compared, so a field that
    // the line does not show arrives with its present content.
    Consegna(record.constData(), voce.record);
    Close();
}

void TfrmElenco::btnChiudiClick() { Close(); }
