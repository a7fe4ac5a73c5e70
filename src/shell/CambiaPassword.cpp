/*
 * Lets the user replace the program's password. OK is enabled only while the three fields hold
 * more than blanks; cmdOKClick then checks the old password against the stored one, the
 * confirmation against the new one and the new one's characters, and only after that encodes and
 * writes it. A failed check clears the fields concerned and leaves the form open. FormShow starts
 * with empty fields, and FormClose leads back to frmPassword, which must therefore exist while
 * this form is in use.
 */
#include "shell/CambiaPassword.h"
#include "common/storage/Archive.h"
#include "common/controls/Artwork.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "shell/Accesso.h"
#include "shell/Crypt.h"
#include "shell/Password.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>

TfrmCambiaPassword *frmCambiaPassword = nullptr;

namespace {
// Shown for an exception from any stage of cmdOKClick, be it reading the old password or encoding
// or writing the new one.
const QString kErroreModifica = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *owner) : TForm(owner)
{
    SetCaption(QStringLiteral(" Cambia password"));
    SetFixedBorder();
    SetClientSize(411, 418);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(28, 16, 28, 16);
    imgLogo = MakePicture(this, QStringLiteral("imgLogo"),
                          HeadingPixmap(Glifo::Lucchetto, QStringLiteral("Cambia password"),
                                        {QStringLiteral("Compila i campi sottostanti e premi OK.")},
                                        353, 148));
    imgLogo->setCursor(Qt::ArrowCursor);
    lay->addWidget(imgLogo, 0, Qt::AlignHCenter);

    auto *grid = new QGridLayout;
    // The references make the loop below fill the form's own pointers.
    struct Row { QLabel *&label; const char *lname; const char *caption; QLineEdit *&edit;
                 const char *ename; QWidget *&eff; const char *fname; };
    Row rows[] = {
        {lblRigo05, "lblRigo05", "Vecchia password:", txtPasswordOld, "txtPasswordOld", effPasswordOld, "effPasswordOld"},
        {lblRigo06, "lblRigo06", "Nuova password:", txtPasswordNew, "txtPasswordNew", effPasswordNew, "effPasswordNew"},
        {lblRigo07, "lblRigo07", "Conferma nuova password:", txtConferma, "txtConferma", effConferma, "effConferma"},
    };
    int r = 0;
    for (auto &row : rows) {
        row.label = MakeLabel(this, QString::fromLatin1(row.lname), QString::fromUtf8(row.caption));
        row.edit = MakeEdit(this, QString::fromLatin1(row.ename), true);
        SetFontOf(row.edit, QStringLiteral("Verdana"), 14, true);
        auto *box = new FrameBox(row.edit, QString::fromLatin1(row.fname), this);
        row.eff = box->frame();
        grid->addWidget(row.label, r, 0);
        grid->addWidget(box, r, 1);
        // A copy of the pointer for the lambdas: rows is gone when the constructor returns, so
        // they must not refer to row.
        QWidget *eff = row.eff;
        OnFocus(row.edit, [eff] { eff->show(); }, [eff] { eff->hide(); });
        OnKeyUp(row.edit, [this] { aggiornaOK(); });
        ++r;
    }
    lay->addLayout(grid);
    cmdOK = MakeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // Needed although FormShow clears the fields: clearing an edit that is already empty emits no
    // textChanged, so aggiornaOK would not run.
    cmdOK->setEnabled(false);
    cmdEsci = MakeButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEsci);
    lay->addLayout(buttons);
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
    lay->addStretch();

    Collega(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    Collega(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
    EscPreme(this, cmdEsci);
    Collega(txtPasswordOld, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordOldChange);
    Collega(txtPasswordNew, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordNewChange);
    Collega(txtConferma, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtConfermaChange);
    // Enter moves round the three fields and never runs OK.
    CatenaInvio({txtPasswordOld, txtPasswordNew, txtConferma});
}

// Blanks alone do not count: two spaces in one field keep OK disabled. cmdOKClick has no test for
// empty values and relies on this one.
void TfrmCambiaPassword::aggiornaOK()
{
    cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty()
                      && !Trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::txtPasswordOldChange() { aggiornaOK(); }
void TfrmCambiaPassword::txtPasswordNewChange() { aggiornaOK(); }
void TfrmCambiaPassword::txtConfermaChange() { aggiornaOK(); }

void TfrmCambiaPassword::FormShow()
{
    // Clearing a field that holds text emits textChanged, which also disables OK again after an
    // earlier use.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus();
}

// Reached after a successful change and after Chiudi alike. The entry in frmPassword is emptied,
// so the user has to type the password again there.
void TfrmCambiaPassword::FormClose()
{
    frmPassword->txtPassword->clear();
    frmPassword->lblMemory->clear();
    frmPassword->Show();
    frmPassword->txtPassword->setFocus();
}

void TfrmCambiaPassword::cmdOKClick()
{
    try {
        const QString stored = LeggiPasswordMemorizzata(lblMemory);
        // The old password goes through UpperAZ and Trim, as the new one does before it is stored,
        // so the two are compared in the same form.
        if (Trim(UpperAZ(txtPasswordOld->text())) != stored) {
            ShowMessage(QStringLiteral("Attenzione: vecchia password errata."));
            txtPasswordOld->clear();
            txtPasswordOld->setFocus();
            return;
        }
        // Compared before UpperAZ, so case counts here: "Abc" confirmed as "abc" is refused.
        if (Trim(txtPasswordNew->text()) != Trim(txtConferma->text())) {
            ShowMessage(QStringLiteral("Attenzione: la nuova password non è stata confermata "
                                       "correttamente. E' necessario reinserire entrambi i valori."));
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus();
            return;
        }
        const QString nuova = Trim(UpperAZ(txtPasswordNew->text()));
        // The scrambler keeps 8 bits a character: a wider one could never be typed again.
        if (std::any_of(nuova.begin(), nuova.end(), [](QChar c) { return c.unicode() > 255; })) {
            ShowMessage(QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi. "
                                       "Usare lettere, cifre e simboli comuni; la password non è "
                                       "stata modificata."));
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus();
            return;
        }
        // lblMemory carries the encoded text to ScriviPassword and is emptied straight after; the
        // catch block empties it if the write throws.
        lblMemory->setText(CryptEncode(nuova));
        ScriviPassword(Trim(lblMemory->text()));
        lblMemory->clear();
    } catch (...) {
        lblMemory->clear();
        ShowMessage(kErroreModifica);
        // No Close() after a failure: the form stays open with what was typed.
        return;
    }
    ShowMessage(QStringLiteral("Modifica della password completata con successo."));
    Close();
}

void TfrmCambiaPassword::cmdEsciClick() { Close(); }
