/*
 * Asks for the password at start and opens the menu when it matches. cmdOKClick reads the stored
 * password, compares it with the typed one and, on a match, finishes creating the forms before it
 * shows frmAvvio. btnCambiaPasswordClick leads to frmCambiaPassword in the same way. Both hide
 * this window instead of closing it, because FormClose ends the application.
 */
#include "shell/Password.h"
#include "shell/Startup.h"
#include "common/controls/Artwork.h"
#include "common/forms/Etichette.h"
#include "common/lists/PrimoUso.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "shell/Accesso.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "platform/Collega.h"

#include <QVBoxLayout>

TfrmPassword *frmPassword = nullptr;


TfrmPassword::TfrmPassword(QWidget *owner) : TForm(owner)
{
    SetCaption(QStringLiteral(" ") + kProdotto + QStringLiteral(" - Autenticazione"));
    SetFixedBorder();
    SetClientSize(388, 405);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(30, 20, 30, 20);
    imgLogo = MakePicture(this, QStringLiteral("imgLogo"),
                          HeadingPixmap(Glifo::Lucchetto, QStringLiteral("Password"),
                                        {QStringLiteral("Proteggi l'accesso al programma con una "
                                                        "password personale."),
                                         QStringLiteral("Password di primo accesso: moltiplicabile")},
                                        328, 160));
    imgLogo->setCursor(Qt::ArrowCursor);
    lay->addWidget(imgLogo, 0, Qt::AlignHCenter);
    lblRigo05 = MakeLabel(this, QStringLiteral("lblRigo05"),
                          QStringLiteral("Immetti la password e premi OK."));
    lay->addWidget(lblRigo05);
    txtPassword = MakeEdit(this, QStringLiteral("txtPassword"), true);
    SetFontOf(txtPassword, QStringLiteral("Verdana"), 14, true);
    auto *box = new FrameBox(txtPassword, QStringLiteral("effPassword"), this);
    effPassword = box->frame();
    lay->addWidget(box);
    cmdOK = MakeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // Nothing is typed yet; txtPasswordChange enables it with the first character that is not
    // blank.
    cmdOK->setEnabled(false);
    cmdEsci = MakeButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    btnCambiaPassword = MakeButton(this, QStringLiteral("btnCambiaPassword"),
                                   QStringLiteral("Cambia password"));
    auto *row = new QHBoxLayout;
    row->addWidget(cmdOK);
    row->addWidget(cmdEsci);
    lay->addLayout(row);
    lay->addWidget(btnCambiaPassword);
    // Handed to LeggiPasswordMemorizzata by cmdOKClick.
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
    lay->addStretch();

    Collega(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    Collega(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    EscPreme(this, cmdEsci);
    Collega(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    Collega(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    // Both arguments go by reference, so the handler can cancel the key.
    OnKeyDown(txtPassword, [this](int &key, QChar &ch, Qt::KeyboardModifiers) { txtPasswordKeyDown(key, ch); });
    OnKeyUp(txtPassword, [this] { txtPasswordKeyUp(); });
    OnFocus(txtPassword, [this] { txtPasswordEnter(); }, [this] { txtPasswordExit(); });
}

void TfrmPassword::FormShow() { txtPassword->setFocus(); }

// Reached by Esc and cmdEsci too, through Close().
void TfrmPassword::FormClose() { ApplicationTerminate(); }

void TfrmPassword::cmdOKClick()
{
    QString stored;
    try {
        // Any failure to read ends here with a message; the window stays open and no comparison is
        // made.
        stored = LeggiPasswordMemorizzata(lblMemory);
    } catch (...) {
        ShowMessage(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                   "lettura della password. Si consiglia di reinstallare il software."));
        return;
    }
    // The typed text is normalised by UpperAZ and Trim, while the stored one is compared as read.
    const QString typed = Trim(UpperAZ(txtPassword->text()));
    if (typed == stored) {
        // The forms may still be under creation by the timer of AvviaForms; frmAvvio must exist
        // before it is shown.
        CompletaForms();
        frmAvvio->Show();
        Hide();
        PrimoUso::Accesso();
    } else {
        ShowMessage(QStringLiteral("Attenzione: password errata."));
        // Clearing fires textChanged, so txtPasswordChange also disables cmdOK until something is
        // typed again.
        txtPassword->clear();
        txtPassword->setFocus();
    }
}

void TfrmPassword::cmdEsciClick() { Close(); }

void TfrmPassword::btnCambiaPasswordClick()
{
    // frmCambiaPassword is one of the forms created after this one, so it may not exist yet.
    CompletaForms();
    frmCambiaPassword->Show();
    Hide();
}

void TfrmPassword::txtPasswordChange() { cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::txtPasswordKeyDown(int &key, QChar &keyChar)
{
    if (IsEnter(key)) {
        // The key is used up here, so it is not handled a second time.
        key = 0;
        keyChar = QChar();
        // Calling cmdOKClick directly passes by the disabled button, so the blank test is
        // repeated.
        if (!Trim(txtPassword->text()).isEmpty())
            cmdOKClick();
    }
}

void TfrmPassword::txtPasswordKeyUp() { txtPasswordChange(); }

void TfrmPassword::txtPasswordEnter() { effPassword->show(); }

void TfrmPassword::txtPasswordExit() { effPassword->hide(); }
