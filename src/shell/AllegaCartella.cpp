/*
 * Lets the user attach up to three files to a record, each with a description. Mostra fills the
 * slots with the present attachments, Sfoglia copies a chosen file into the attachments folder and
 * puts its name in a slot, and btnApplicaClick gathers names and descriptions into m_scelta. The
 * copy is made at the moment of choosing, so cancelling the dialog gives up the choice but leaves
 * the copied file in the folder.
 */
#include "shell/AllegaCartella.h"
#include "common/forms/Allegati.h"
#include "common/controls/Artwork.h"
#include "common/forms/Etichette.h"
#include "common/text/Testo.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/Tasti.h"
#include "platform/Collega.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

TfrmAllegaCartella *frmAllegaCartella = nullptr;

namespace {

// Longest text, in characters, for a file name and for a description. The description field
// enforces it while typing; Sfoglia checks the name.
constexpr int kCapacita = 250;

// The callers that take the attachments back, by tag.
const std::reference_wrapper<const QString> kChiamanti[] = {
    Tag::clienti, Tag::flotta, Tag::magazzino, Tag::tariffario,
    Tag::contrattinsc, Tag::contrattincc, Tag::multe, Tag::fattureXML,
};

// Turns a slot index into the two-digit suffix of the widget names: 0 gives 01, as in txtFile01.
QString Numero(int i) { return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')); }

// Copies through a temporary file renamed over the target, so a failed copy
// leaves an earlier copy of the same name whole.
bool CopiaFile(const QString &origine, const QString &destinazione)
{
    // The temporary file sits in the target's own folder because a rename can't be relied on
    // across file systems. The process number keeps two running programs apart: process 4120
    // copying nota.pdf writes .copia4120_nota.pdf.
    const QString tmp = QFileInfo(destinazione).absolutePath() + QStringLiteral("/.copia")
                        + QString::number(QCoreApplication::applicationPid()) + u'_'
                        + QFileInfo(destinazione).fileName();
    // QFile::copy refuses to write over an existing file, so a leftover of the same name would
    // block the copy.
    QFile::remove(tmp);
    // QFile::rename would refuse an existing target, whereas the C function replaces it on POSIX
    // systems. It takes a byte string, hence encodeName.
    if (QFile::copy(origine, tmp)
        && std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(destinazione).constData()) == 0)
        return true;
    // Reached when either the copy or the rename failed, so no temporary file should stay among
    // the attachments.
    QFile::remove(tmp);
    return false;
}

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner) : TForm(owner, true)
{
    SetCaption(QStringLiteral(" Allega file"));
    SetFixedBorder();
    SetClientSize(680, 470);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    imgLogo = MakePicture(this, QStringLiteral("imgLogo"),
                          HeadingPixmap(Glifo::Documento, QStringLiteral("Allega file"),
                                        {QStringLiteral("Scegli fino a tre documenti da allegare alla scheda: "
                                                        "ne viene conservata una copia nella cartella "
                                                        "Documenti_Allegati.")},
                                        640, 80));
    imgLogo->setCursor(Qt::ArrowCursor);
    lay->addWidget(imgLogo, 0, Qt::AlignHCenter);

    // Entry i of each table belongs to slot i, which lets one loop build and connect all three
    // slots. A table in a different order would tie a button to another slot's field.
    QLineEdit **files[] = {&txtFile01, &txtFile02, &txtFile03};
    QLineEdit **descs[] = {&txtDesc01, &txtDesc02, &txtDesc03};
    QPushButton **sfoglia[] = {&btnSfoglia01, &btnSfoglia02, &btnSfoglia03};
    QPushButton **apri[] = {&btnApri01, &btnApri02, &btnApri03};
    ClickLabel **cancella[] = {&imgCancella01, &imgCancella02, &imgCancella03};
    void (TfrmAllegaCartella::*sfogliaClick[])() = {&TfrmAllegaCartella::btnSfoglia01Click,
                                                    &TfrmAllegaCartella::btnSfoglia02Click,
                                                    &TfrmAllegaCartella::btnSfoglia03Click};
    void (TfrmAllegaCartella::*apriClick[])() = {&TfrmAllegaCartella::btnApri01Click,
                                                 &TfrmAllegaCartella::btnApri02Click,
                                                 &TfrmAllegaCartella::btnApri03Click};
    void (TfrmAllegaCartella::*cancellaClick[])() = {&TfrmAllegaCartella::imgCancella01Click,
                                                     &TfrmAllegaCartella::imgCancella02Click,
                                                     &TfrmAllegaCartella::imgCancella03Click};
    void (TfrmAllegaCartella::*fileChange[])() = {&TfrmAllegaCartella::txtFile01Change,
                                                  &TfrmAllegaCartella::txtFile02Change,
                                                  &TfrmAllegaCartella::txtFile03Change};
    const QString ordinali[] = {QStringLiteral("1°"), QStringLiteral("2°"), QStringLiteral("3°")};

    auto *panel = Named<QWidget>(this, QStringLiteral("panAllegati"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#panAllegati { background: white; }"));
    auto *grid = new QGridLayout(panel);
    grid->setVerticalSpacing(4);
    for (int i = 0; i < 3; ++i) {
        const QString n = Numero(i);
        // The named member and the array entry point to the same widget, so the other methods can
        // work by index.
        m_file[i] = *files[i] = MakeEdit(panel, QStringLiteral("txtFile") + n);
        // Typing is barred, so a name gets in only through code such as Mostra or Sfoglia.
        m_file[i]->setReadOnly(true);
        m_desc[i] = *descs[i] = MakeEdit(panel, QStringLiteral("txtDesc") + n);
        m_desc[i]->setMaxLength(kCapacita);
        *sfoglia[i] = MakeButton(panel, QStringLiteral("btnSfoglia") + n, QStringLiteral("Sfoglia..."));
        m_apri[i] = *apri[i] = MakeButton(panel, QStringLiteral("btnApri") + n, QStringLiteral("Apri"));
        // Off from the start because the field is empty and textChanged fires only on a change.
        m_apri[i]->setEnabled(false);
        *cancella[i] = MakePicture(panel, QStringLiteral("imgCancella") + n,
                                   GlifoPixmap(Glifo::Gomma, 22, QColor(0xC0, 0x30, 0x30)));
        (*cancella[i])->setToolTip(QStringLiteral("Elimina il nome del file allegato."));

        // A slot takes four grid rows: caption, file name with its buttons, caption, description.
        // The slots therefore start at rows 0, 4 and 8.
        const int r = i * 4;
        grid->addWidget(new QLabel(QStringLiteral("Nome %1 file allegato:").arg(ordinali[i]), panel), r, 0, 1, 4);
        grid->addWidget(m_file[i], r + 1, 0);
        grid->addWidget(*sfoglia[i], r + 1, 1);
        grid->addWidget(m_apri[i], r + 1, 2);
        grid->addWidget(*cancella[i], r + 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Descrizione %1 file allegato:").arg(ordinali[i]), panel),
                        r + 2, 0, 1, 4);
        grid->addWidget(m_desc[i], r + 3, 0, 1, 4);
        if (i < 2)
            grid->setRowMinimumHeight(r + 3, 34);

        Collega(*sfoglia[i], &QPushButton::clicked, this, sfogliaClick[i]);
        Collega(m_apri[i], &QPushButton::clicked, this, apriClick[i]);
        Collega(*cancella[i], &ClickLabel::clicked, this, cancellaClick[i]);
        // textChanged also fires when code sets the text, unlike textEdited, so the open button
        // follows Mostra, Sfoglia and Cancella without further calls.
        Collega(m_file[i], &QLineEdit::textChanged, this, fileChange[i]);
    }
    grid->setColumnStretch(0, 1);
    lay->addWidget(panel, 1);

    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnApplica = MakeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    lay->addLayout(RigaPulsanti({btnAnnulla, btnApplica}));
    // Holds the caller's tag, which must be set before the user applies: btnApplicaClick does
    // nothing without a known one.
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));

    Collega(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
}

void TfrmAllegaCartella::Mostra(const AllegatiScheda &attuali)
{
    for (int i = 0; i < 3; ++i) {
        m_file[i]->setText(attuali.file[i]);
        // Back to the start, so that a long name shows its beginning rather than its end.
        m_file[i]->setCursorPosition(0);
        m_desc[i]->setText(attuali.descrizione[i]);
        m_desc[i]->setCursorPosition(0);
    }
}

// The slot changes only once a file of that name is in the folder, freshly copied or kept from
// before. On every other way out it keeps its former name.
void TfrmAllegaCartella::Sfoglia(int i)
{
    const QString scelto = Ui().openFileName(this, QStringLiteral("Selezionare il file da allegare:"),
                                             QStringLiteral("Tutti i file (*.*)"));
    if (scelto.isEmpty())
        return;
    const QString nome = QFileInfo(scelto).fileName();
    if (Trim(nome).size() > kCapacita) {
        MessageDlg(QStringLiteral("Attenzione: il nome del file scelto supera i %1 caratteri consentiti. "
                                  "Rinominare il file prima di allegarlo.").arg(kCapacita),
                   TMsgDlgType::mtWarning, mbOK);
        return;
    }
    // The folder and the name are joined as they are, so CartellaAllegati() has to end with a
    // separator. The name is trimmed because btnApplicaClick trims it too, and the file on disk
    // must match what is recorded.
    const QString destinazione = CartellaAllegati() + Trim(nome);
    const QString errore = QStringLiteral("Attenzione: non è stato possibile copiare il file ") + nome
                           + QStringLiteral(" nella cartella dei documenti allegati.\r\n\r\nIl file non è "
                                            "stato allegato.");
    // mkpath also succeeds when the folder is already there. It must come before the copy, whose
    // temporary file is written in that folder.
    if (!QDir().mkpath(CartellaAllegati())) {
        MessageDlg(errore, TMsgDlgType::mtError, mbOK);
        return;
    }
    // The question is asked only if the name is taken, and any answer but yes counts as a no.
    if (QFileInfo::exists(destinazione)
        && MessageDlg(QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un file con "
                                     "lo stesso nome.\r\n\r\nSi vuole sovrascrivere il file esistente?"),
                      TMsgDlgType::mtConfirmation, mbYes | mbNo)
               != mrYes) {
        // The copy already there stays, and the slot names it.
        m_file[i]->setText(nome);
        return;
    }
    if (!CopiaFile(scelto, destinazione)) {
        MessageDlg(errore, TMsgDlgType::mtError, mbOK);
        return;
    }
    m_file[i]->setText(nome);
}

void TfrmAllegaCartella::Apri(int i)
{
    const QString percorso = PercorsoAllegato(m_file[i]->text());
    if (percorso.isEmpty()) {
        MessageDlg(QStringLiteral("Attenzione: il nome del file allegato non è valido."), TMsgDlgType::mtWarning,
                   mbOK);
        return;
    }
    // The quotes keep a path with blanks in one piece.
    TMisc::Open(u'"' + percorso + u'"');
}

// Only the name goes: the description and the copy in the folder stay. The change of text also
// turns the open button off.
void TfrmAllegaCartella::Cancella(int i) { m_file[i]->clear(); }

// A name made of blanks counts as empty, as it would once trimmed on applying.
void TfrmAllegaCartella::FileCambiato(int i) { m_apri[i]->setEnabled(!Trim(m_file[i]->text()).isEmpty()); }

void TfrmAllegaCartella::btnApplicaClick()
{
    const QString tag = Trim(lblMemory->text());
    // With a tag not in kChiamanti the dialog stays open and m_scelta isn't touched.
    if (std::ranges::none_of(kChiamanti, [&](const QString &t) { return t == tag; }))
        return;
    AllegatiScheda scelta;
    for (int i = 0; i < 3; ++i) {
        scelta.file[i] = Trim(m_file[i]->text());
        scelta.descrizione[i] = Trim(m_desc[i]->text());
    }
    // Set before Close, so the choice is already complete when the dialog closes.
    m_scelta = scelta;
    Close();
}

// Leaves m_scelta as it was.
void TfrmAllegaCartella::btnAnnullaClick() { Close(); }
