/*
 * Puts the program's modal dialogs, shell opening, printing dialogs and quitting behind one
 * replaceable object, with a Qt implementation as the default. The free functions for messages and
 * queries hold no dialog code: they go through Ui() to whichever backend is installed at that
 * moment. That backend lives in a single static pointer, which SetUi replaces. Protect reports
 * exceptions by the same route, so a replaced backend receives the error boxes too.
 */
#include "platform/Ui.h"
#include "platform/Form.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUrl>
#include <exception>

namespace {

// Kinds without a title of their own, such as mtCustom, get the application's name.
QString titleFor(TMsgDlgType kind)
{
    switch (kind) {
    case TMsgDlgType::mtWarning: return QStringLiteral("Avviso");
    case TMsgDlgType::mtError: return QStringLiteral("Errore");
    case TMsgDlgType::mtInformation: return QStringLiteral("Informazione");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("Conferma");
    default: return QApplication::applicationName();
    }
}

// Keeps no state between calls, so SetUi can restore the default by building a fresh one.
class QtUi final : public UiBackend {
public:
    int messageDlg(const QString &text, TMsgDlgType kind, TMsgDlgButtons buttons) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(titleFor(kind));
        box.setText(text);
        switch (kind) {
        case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
        case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
        case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
        case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
        default: break;
        }
        QMessageBox::StandardButtons b;
        if (buttons & mbOK) b |= QMessageBox::Ok;
        if (buttons & mbCancel) b |= QMessageBox::Cancel;
        if (buttons & mbYes) b |= QMessageBox::Yes;
        if (buttons & mbNo) b |= QMessageBox::No;
        // No button bits, or mbDefaultNo alone, would leave the box without a requested button, so
        // it gets OK.
        if (!b) b = QMessageBox::Ok;
        box.setStandardButtons(b);
        // The buttons exist only after setStandardButtons, and button() gives null for those not
        // asked for, hence the order and the tests.
        if (auto *y = box.button(QMessageBox::Yes)) y->setText(QStringLiteral("Sì"));
        if (auto *n = box.button(QMessageBox::No)) n->setText(QStringLiteral("No"));
        if (auto *c = box.button(QMessageBox::Cancel)) c->setText(QStringLiteral("Annulla"));
        // For example, mbYes | mbNo | mbDefaultNo is 28: the bits 4 and 8 create Yes and No, and
        // 16 makes No the default. Without a No button the flag has no effect.
        if ((buttons & mbDefaultNo) && box.button(QMessageBox::No))
            box.setDefaultButton(QMessageBox::No);
        switch (box.exec()) {
        case QMessageBox::Ok: return mrOk;
        case QMessageBox::Yes: return mrYes;
        case QMessageBox::No: return mrNo;
        default: return mrCancel;
        }
    }
    void showMessage(const QString &text) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(QApplication::applicationName());
        box.setText(text);
        box.exec();
    }
    bool inputQuery(const QString &caption, const QString &prompt, QString &value) override
    {
        bool ok = false;
        const QString v = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                                QLineEdit::Normal, value, &ok);
        // On cancel the caller's value stays as it was; an empty text confirmed with OK does
        // replace it.
        if (ok) value = v;
        return ok;
    }
    QString openFileName(QWidget *parent, const QString &title, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    }
    QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &proposed) override
    {
        return QFileDialog::getSaveFileName(parent, title, proposed, filter);
    }
    int showModal(TForm *form) override { return form->execModal(); }
    void shellOpen(const QString &command) override
    {
        QString c = command.trimmed();
        // Strips one pair of enclosing quotes. The size test keeps a lone quote from counting as
        // both the opening and the closing one.
        if (c.size() >= 2 && c.startsWith(u'"') && c.endsWith(u'"'))
            c = c.mid(1, c.size() - 2);
        // A mailto address has no "://", so it needs its own test. Everything else is taken as a
        // file path: "/tmp/a b.pdf" in quotes loses them and becomes a file URL, its space kept as
        // part of the name.
        const QUrl url = c.contains(QStringLiteral("://")) || c.startsWith(QStringLiteral("mailto:"))
                             ? QUrl(c, QUrl::TolerantMode)
                             : QUrl::fromLocalFile(c);
        QDesktopServices::openUrl(url);
    }
    bool printDialog(QPrinter &printer, QWidget *parent) override
    {
        // The dialog works on the caller's printer itself, so accepted choices are already in it
        // on return.
        QPrintDialog dlg(&printer, parent);
        return dlg.exec() == QDialog::Accepted;
    }
    void printPreview(QWidget *parent, const std::function<void(QPrinter &)> &paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        // The dialog keeps a pointer to the local printer; as a temporary it is destroyed at the
        // end of this statement, before the printer.
        FinestraAnteprima(printer, parent, paint)->exec();
    }
    void terminate() override { QCoreApplication::quit(); }
};

// Returns the owning pointer by reference so that SetUi can replace it. The default backend is
// built on first use.
std::unique_ptr<UiBackend> &backend()
{
    static std::unique_ptr<UiBackend> b = std::make_unique<QtUi>();
    return b;
}

} // namespace

// The reference holds until the next SetUi, which destroys the backend it replaces, so fetch it
// anew for each call.
UiBackend &Ui() { return *backend(); }

// The printer is used by pointer and must outlive the returned dialog.
std::unique_ptr<QPrintPreviewDialog> FinestraAnteprima(QPrinter &printer, QWidget *parent,
                                                       const std::function<void(QPrinter &)> &paint)
{
    auto dlg = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    dlg->setWindowTitle(QStringLiteral("Anteprima di stampa"));
    // The lambda holds its own copy of paint, since the dialog may outlive the caller's function
    // object. The signal can come again when the user changes the page settings, so paint must be
    // repeatable.
    QObject::connect(dlg.get(), &QPrintPreviewDialog::paintRequested, dlg.get(), [paint](QPrinter *p) { paint(*p); });
    DentroLoSchermo(dlg.get(), QSize(1000, 800));
    return dlg;
}

void SetUi(std::unique_ptr<UiBackend> b)
{
    backend() = b ? std::move(b) : std::make_unique<QtUi>();
}

int MessageDlg(const QString &text, TMsgDlgType kind, TMsgDlgButtons buttons)
{
    return Ui().messageDlg(text, kind, buttons);
}

void ShowMessage(const QString &text) { Ui().showMessage(text); }

bool InputQuery(const QString &caption, const QString &prompt, QString &value)
{
    return Ui().inputQuery(caption, prompt, value);
}

void ApplicationTerminate() { Ui().terminate(); }

void Protect(const std::function<void()> &body)
{
    try {
        body();
    } catch (const std::exception &e) {
        // The exception's text is read as UTF-8 and appended to the fixed message.
        MessageDlg(QStringLiteral("Attenzione: si è verificato un errore imprevisto. ")
                       + QString::fromUtf8(e.what()),
                   TMsgDlgType::mtError, mbOK);
    } catch (...) {
        // Reached by thrown objects not derived from std::exception, which carry no text to show.
        MessageDlg(QStringLiteral("Attenzione: si è verificato un errore imprevisto."),
                   TMsgDlgType::mtError, mbOK);
    }
}

void TMisc::Open(const QString &sCommand) { Ui().shellOpen(sCommand); }
