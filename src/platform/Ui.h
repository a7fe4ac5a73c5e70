#pragma once
// The seam between the program and everything modal or external: message boxes,
// input queries, file dialogs, modal forms, the shell opener, printing and the
// application's end. The program uses Qt; tests install a scripted stand-in.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class QPrinter;
class QPrintPreviewDialog;
class TForm;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message box, combinable; mbDefaultNo makes No the button that
// Enter presses.
enum TMsgDlgBtn : unsigned { mbOK = 1, mbCancel = 2, mbYes = 4, mbNo = 8, mbDefaultNo = 16 };
using TMsgDlgButtons = unsigned;

// Modal results, as forms and message boxes return them.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class UiBackend {
public:
    virtual ~UiBackend() = default;
    virtual int messageDlg(const QString &text, TMsgDlgType kind, TMsgDlgButtons buttons) = 0;
    virtual void showMessage(const QString &text) = 0;
    virtual bool inputQuery(const QString &caption, const QString &prompt, QString &value) = 0;
    // Empty result: the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                                 const QString &proposed) = 0;
    virtual int showModal(TForm *form) = 0;
    virtual void shellOpen(const QString &command) = 0;
    // Print dialog: false when the user cancels.
    virtual bool printDialog(QPrinter &printer, QWidget *parent) = 0;
    // Print preview: paint renders every page into the given printer.
    virtual void printPreview(QWidget *parent, const std::function<void(QPrinter &)> &paint) = 0;
    virtual void terminate() = 0;
};

// The program's print preview, not yet shown: it fits the screen's work area.
std::unique_ptr<QPrintPreviewDialog> FinestraAnteprima(QPrinter &printer, QWidget *parent,
                                                       const std::function<void(QPrinter &)> &paint);

// The backend in use; the Qt one unless a test installed another.
UiBackend &Ui();
// Installs a backend (takes ownership); passing nullptr restores the Qt one.
void SetUi(std::unique_ptr<UiBackend> backend);

// The calls the forms make for message boxes and input queries.
int MessageDlg(const QString &text, TMsgDlgType kind, TMsgDlgButtons buttons);
void ShowMessage(const QString &text);
bool InputQuery(const QString &caption, const QString &prompt, QString &value);

// Ends the program (the message loop stops).
void ApplicationTerminate();

// Runs a handler body; any exception becomes an "Attenzione: " error box, so
// nothing ever escapes into the event loop.
void Protect(const std::function<void()> &body);

// Opens a document, a web address or a "mailto:" address with the default program.
class TMisc {
public:
    static void Open(const QString &sCommand);
};
