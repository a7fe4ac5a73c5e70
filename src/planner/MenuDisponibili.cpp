/*
 * Lets the user pick a year and a fleet vehicle, and passes both to the planner form with the path
 * of the matching planner file. Each showing refills the list from the fleet archive, and every
 * line carries its record number. A click or the Apri button reads that record again and accepts
 * it only if it still gives the same line. The accepted vehicle goes into hidden labels, which the
 * planner form reads back when it is shown, so they and lblFile must be filled before the switch
 * to it.
 */
#include "planner/MenuDisponibili.h"
#include "common/messages/ErroriFile.h"
#include "common/controls/Moduli.h"
#include "common/storage/AppDir.h"
#include "common/storage/Archive.h"
#include "common/controls/Artwork.h"
#include "common/text/Date.h"
#include "common/forms/Etichette.h"
#include "common/forms/Registro.h"
#include "common/forms/SchedaForm.h"
#include "common/text/Testo.h"
#include "planner/Planning.h"
#include "platform/Collega.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// The planner form reads the hidden labels through this pointer, so it must be set before that
// form is shown.
TfrmMenuDisponibili *frmMenuDisponibili = nullptr;

namespace {

// The style rule selects by object name, so fill and border stay on the band and do not spread to
// the controls placed in it. A plain QWidget paints a style sheet background only with
// WA_StyledBackground.
QWidget *Fascia(QWidget *parent, const QString &nome)
{
    auto *w = Named<QWidget>(parent, nome);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("#%1 { background: #DEEAF3; border: 2px solid white; }").arg(nome));
    return w;
}

} // namespace

// Besides being shown, the line serves as a check: PrendiVeicolo builds it again from the stored
// record and compares the two. The 30 blanks added before the cut to 30 keep the plate column
// aligned even when make and model are short.
QString RigaVeicoloPlanner(const TRecAutomezzo &r)
{
    return Colonna(r.Veicolo, 20) + QStringLiteral("  ")
           + Sinistra(Trim(r.Marca) + u' ' + Trim(r.Modello) + QString(30, u' '), 30) + QStringLiteral("  Targa: ")
           + Colonna(r.Targa, 14) + QStringLiteral("  Posti: ") + Colonna(r.Posti, 12) + QStringLiteral("  Alim. ")
           + Trim(r.Alimentazione);
}

bool TargaPerFile(const QString &targa)
{
    if (targa.isEmpty())
        return false;
    // The plate goes into a file name as it is: "AB 123-CD" passes, while "AB/123" or a plate with
    // a tab is refused.
    for (const QChar c : targa)
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    return true;
}

TfrmMenuDisponibili::TfrmMenuDisponibili(QWidget *owner)
    : TSubMenu(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Planner Prenotazioni"),
               QStringLiteral("PLANNER PRENOTAZIONI"),
               QStringLiteral("Selezionare un anno solare e un veicolo e premere il pulsante Apri."), owner)
{
    SetGradient(QColor(0x28, 0x53, 0xA2), Qt::white);
    // The base form's instruction label is reused under a second name rather than a new label
    // being made.
    lblInformazioni = lblIstruzioni;
    lblInformazioni->setObjectName(QStringLiteral("lblInformazioni"));
    lblInformazioni->setStyleSheet(QStringLiteral("color: yellow;"));
    auto *lay = new QVBoxLayout(Corpo());
    lay->setContentsMargins(0, 0, 0, 0);

    auto *shpAnnoFatture = Fascia(Corpo(), QStringLiteral("shpAnnoFatture"));
    shpAnnoFatture->setFixedHeight(62);
    auto *al = new QHBoxLayout(shpAnnoFatture);
    titAnno = MakeLabel(shpAnnoFatture, QStringLiteral("titAnno"), QStringLiteral("Anno:"));
    SetFontOf(titAnno, QStringLiteral("Verdana"), 14);
    txtAnnoFatture = MakeEdit(shpAnnoFatture, QStringLiteral("txtAnnoFatture"));
    txtAnnoFatture->setMaxLength(4);
    txtAnnoFatture->setFixedSize(94, 28);
    SetFontOf(txtAnnoFatture, QStringLiteral("Verdana"), 14, true);
    btnApriFatture = MakeButton(shpAnnoFatture, QStringLiteral("btnApriFatture"), QStringLiteral("Apri"));
    btnApriFatture->setFixedSize(122, 28);
    btnApriFatture->setCursor(Qt::PointingHandCursor);
    SetFontOf(btnApriFatture, QStringLiteral("Verdana"), 11);
    icoMano = MakeLabel(shpAnnoFatture, QStringLiteral("icoMano"), QString());
    icoMano->setPixmap(GlifoPixmap(Glifo::Mano, 36, QColor(0x1F, 0x4E, 0x9A)));
    icoMano->setFixedSize(36, 36);
    // The hand marks an accepted vehicle: PrendiVeicolo shows it and FormShow hides it again.
    icoMano->setVisible(false);
    al->addStretch();
    al->addWidget(titAnno);
    al->addWidget(txtAnnoFatture);
    al->addWidget(btnApriFatture);
    al->addWidget(icoMano);
    // Keeps the row centred whether the hand shows or not.
    al->addSpacing(36);
    al->addStretch();
    lay->addWidget(shpAnnoFatture);

    auto *bkgBianco03 = Fascia(Corpo(), QStringLiteral("bkgBianco03"));
    auto *ll = new QVBoxLayout(bkgBianco03);
    ll->setContentsMargins(8, 8, 8, 8);
    // Opens on its first vehicle, like a list of results; Enter on a vehicle presses "Apri".
    lstRecords = Named<TElenco>(bkgBianco03, QStringLiteral("lstRecords"));
    ll->addWidget(lstRecords);
    lay->addWidget(bkgBianco03, 1);

    // These labels are never seen; they carry the chosen vehicle and the file path to the planner
    // form.
    lblVeicolo = HiddenLabel(this, QStringLiteral("lblVeicolo"), QStringLiteral("veicolo"));
    lblMarca = HiddenLabel(this, QStringLiteral("lblMarca"), QStringLiteral("marca"));
    lblModello = HiddenLabel(this, QStringLiteral("lblModello"), QStringLiteral("modello"));
    lblTarga = HiddenLabel(this, QStringLiteral("lblTarga"), QStringLiteral("targa"));
    lblFile = HiddenLabel(this, QStringLiteral("lblFile"), QStringLiteral("lblFile"));
    setTabOrder(txtAnnoFatture, btnApriFatture);

    AnnoApri(txtAnnoFatture, btnApriFatture);
    Collega(lstRecords, &TElenco::clicked, this, &TfrmMenuDisponibili::lstRecordsClick);
    // A double click presses the button instead of opening the planner itself, so it passes
    // through the same checks.
    Collega(lstRecords, &TElenco::doubleClicked, btnApriFatture, &QPushButton::click);
    Collega(btnApriFatture, &QPushButton::clicked, this, &TfrmMenuDisponibili::btnApriFattureClick);
    // The lambda reads frmPlanning when it is called, not now, so the planner form may be created
    // after this one.
    AggiungiUscita(Tag::planning, [] { return frmPlanning; });
}

void TfrmMenuDisponibili::FormShow()
{
    // Drops the vehicle of an earlier visit. lblFile keeps its old path until btnApriFattureClick
    // writes the new one.
    for (QLabel *l : {lblVeicolo, lblMarca, lblModello, lblTarga})
        l->clear();
    icoMano->hide();
    std::vector<VoceElenco> voci;
    try {
        ScorriArchivio<TRecAutomezzo>([&](const TRecAutomezzo &r, int numero) {
            if (!Trim(r.Targa).isEmpty())
                voci.push_back({RigaVeicoloPlanner(r), numero});
        });
    } catch (const EInOutError &e) {
        // A partial list is never shown.
        voci.clear();
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
    }
    lstRecords->Imposta(std::move(voci));
    lstRecords->Modello()->SetLarghezza(910);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAnnoFatture->setText(AnnoCorrente());
    TSubMenu::FormShow();
    txtAnnoFatture->setFocus();
}

// Needs a valid line index; both callers rule out a negative one first. On false the labels keep
// what they held before, so a caller must not use them.
bool TfrmMenuDisponibili::PrendiVeicolo(int riga, bool avvisa)
{
    const VoceElenco voce = lstRecords->Voce(riga);
    TRecAutomezzo r;
    try {
        const Archive<TRecAutomezzo> flotta(ArchivioFlotta());
        // If the fleet now has fewer records, r stays as constructed and is left to the comparison
        // below, like a changed vehicle.
        if (voce.record <= flotta.Count())
            r = flotta.Read(voce.record);
    } catch (const EInOutError &e) {
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
        return false;
    }
    // Another workstation may have changed the vehicle since the list was filled.
    if (Trim(RigaVeicoloPlanner(r)) != Trim(voce.testo)) {
        if (avvisa)
            Avviso(QStringLiteral("Attenzione: il veicolo selezionato è stato modificato nel parco automezzi dopo "
                                  "la compilazione dell'elenco.\n\r\n\rUscire e rientrare nel planner per "
                                  "aggiornare l'elenco."),
                   TMsgDlgType::mtWarning);
        return false;
    }
    lblVeicolo->setText(Trim(r.Veicolo));
    lblMarca->setText(Trim(r.Marca));
    lblModello->setText(Trim(r.Modello));
    lblTarga->setText(Trim(r.Targa));
    icoMano->show();
    return true;
}

// A changed vehicle is passed over in silence here, because Apri repeats the check and then warns.
// A read error is reported in both cases.
void TfrmMenuDisponibili::lstRecordsClick()
{
    const int riga = lstRecords->ItemIndex();
    if (riga >= 0)
        PrendiVeicolo(riga, false);
}

// The checks run from year to list, selection, vehicle and plate. Each failure returns before the
// path or the planner form is touched.
void TfrmMenuDisponibili::btnApriFattureClick()
{
    if (!AnnoValido(txtAnnoFatture->text())) {
        Avviso(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), TMsgDlgType::mtWarning);
        txtAnnoFatture->setFocus();
        return;
    }
    if (lstRecords->Count() == 0) {
        Avviso(QStringLiteral("Attenzione: l'elenco dei veicoli non contiene nessuna voce.\n\r\n\rPer poter "
                              "utilizzare il planner delle prenotazioni è necessario registrare almeno un veicolo "
                              "nel parco automezzi."),
               TMsgDlgType::mtWarning);
        return;
    }
    const int riga = lstRecords->ItemIndex();
    if (riga < 0) {
        Avviso(QStringLiteral("Attenzione: selezionare un veicolo dall'elenco prima di premere il pulsante Apri."),
               TMsgDlgType::mtWarning);
        return;
    }
    // The vehicle handed over is the selected line's own record.
    if (!PrendiVeicolo(riga, true))
        return;
    const QString targa = Trim(lblTarga->text());
    if (!TargaPerFile(targa)) {
        Avviso(QStringLiteral("Attenzione: la targa del veicolo selezionato non può formare il nome del file del "
                              "planner.\n\r\n\rLa targa non deve essere vuota né contenere i caratteri "
                              "\\ / : * ? \" < > |."),
               TMsgDlgType::mtWarning);
        return;
    }
    // Plate and year together name the file: AB123CD and 2024 give "Prenotazioni veicolo targa
    // AB123CD anno 2024.pln" in the application folder. A vehicle whose plate changes in the fleet
    // therefore opens another file.
    const QString anno = Trim(txtAnnoFatture->text());
    lblFile->setText(AppDir() + QStringLiteral("Prenotazioni veicolo targa ") + targa + QStringLiteral(" anno ")
                     + anno + QStringLiteral(".pln"));
    frmPlanning->SetCaption(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Planner prenotazioni anno ") + anno);
    // The year has to be set here: the planner's FormShow copies the vehicle labels again but not
    // the year.
    frmPlanning->txtAnno->setText(anno);
    frmPlanning->txtVeicolo->setText(Trim(lblVeicolo->text()));
    frmPlanning->txtMarca->setText(Trim(lblMarca->text()));
    frmPlanning->txtModello->setText(Trim(lblModello->text()));
    frmPlanning->txtTarga->setText(targa);
    Scegli(Tag::planning);
}

QString TfrmMenuDisponibili::TitoloGuida() const { return QStringLiteral("App Planner Prenotazioni"); }

QString TfrmMenuDisponibili::TestoGuida() const { return TestoGuidaPlanner(); }

// The text comes from a resource built into the program, so no file has to be present beside it.
QString TestoGuidaPlanner()
{
    return GuidaRisorsa(QStringLiteral(":/planner/testi/MenuDisponibili.txt"));
}
