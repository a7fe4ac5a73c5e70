/*
 * Records in shown what the user would have seen, and answers from the queues a test fills
 * beforehand. Most calls append their record, then take the front of their queue, or a default
 * when it is empty; a refused clipboard text and a sound that does not play leave no record.
 * ScriptedUiScope creates the object, hands it to SetUi and registers the same object for
 * clipboard and sound, so the items of all three come in one sequence.
 */
#include "support/ScriptedUi.h"
#include "platform/Form.h"

#include <QFileInfo>
#include <QPrinter>

namespace {
// last() recognises message boxes by these same five words, so a word changed here must change
// there too.
QString kindName(TMsgDlgType kind)
{
    switch (kind) {
    case TMsgDlgType::mtWarning: return QStringLiteral("warning");
    case TMsgDlgType::mtError: return QStringLiteral("error");
    case TMsgDlgType::mtInformation: return QStringLiteral("information");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("confirmation");
    default: return QStringLiteral("message");
    }
}
} // namespace

int ScriptedUi::messageDlg(const QString &text, TMsgDlgType kind, TMsgDlgButtons buttons)
{
    shown.push_back({kindName(kind), text, buttons});
    // Runs before the queue is looked at, so the callback can still queue the answer to this very
    // box.
    if (onMessage)
        onMessage(shown.back());
    if (!messageAnswers.empty()) {
        const int a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    // Without a queued answer, mbYes | mbNo gives mrYes, the same with mbDefaultNo gives mrNo, and
    // a box with no buttons gives mrOk.
    if (buttons & mbDefaultNo)
        return mrNo;
    return (buttons & mbOK) || !buttons ? mrOk : mrYes;
}

void ScriptedUi::showMessage(const QString &text)
{
    shown.push_back({QStringLiteral("message"), text, mbOK});
}

bool ScriptedUi::inputQuery(const QString &caption, const QString &prompt, QString &value)
{
    shown.push_back({QStringLiteral("input"), prompt, 0});
    if (inputAnswers.empty())
        return false;
    auto a = inputAnswers.front();
    inputAnswers.pop_front();
    // A queued nullopt cancels and leaves value untouched; a queued empty string is a confirmed,
    // empty answer.
    if (!a)
        return false;
    value = *a;
    return true;
}

// Open and save dialogs draw on the same queue, so their answers must be queued in the order the
// dialogs will come.
QString ScriptedUi::fileDialog(const QString &kind, const QString &title)
{
    shown.push_back({kind, title, 0});
    if (fileAnswers.empty())
        return {};
    QString a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
}

QString ScriptedUi::openFileName(QWidget *, const QString &title, const QString &)
{
    return fileDialog(QStringLiteral("open"), title);
}

QString ScriptedUi::saveFileName(QWidget *, const QString &title, const QString &,
                                 const QString &proposed)
{
    proposedNames.push_back(proposed);
    return fileDialog(QStringLiteral("save"), title);
}

// The script plays the user while the form is shown, and a form it leaves open is closed here. The
// item is recorded before Show, so whatever the form or the script shows comes after it. A form
// closed without a result counts as cancelled.
int ScriptedUi::showModal(TForm *form)
{
    shown.push_back({QStringLiteral("modal"), form->Caption(), 0});
    form->Show();
    if (!modalScripts.empty()) {
        auto script = std::move(modalScripts.front());
        modalScripts.pop_front();
        Protect([&] { script(form); });
    }
    if (form->isVisible())
        form->Close();
    return form->ModalResult() == mrNone ? mrCancel : form->ModalResult();
}

void ScriptedUi::shellOpen(const QString &command)
{
    shown.push_back({QStringLiteral("shell"), command, 0});
}

bool ScriptedUi::printDialog(QPrinter &printer, QWidget *)
{
    shown.push_back({QStringLiteral("print"), QString(), 0});
    bool ok = true;
    if (!printAnswers.empty()) {
        ok = printAnswers.front();
        printAnswers.pop_front();
    }
    // A confirmed dialog is redirected to the PDF file; with no printOutput the answer is false
    // even when confirmed, so no test reaches a real printer.
    if (ok && !printOutput.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printOutput);
    }
    return ok && !printOutput.isEmpty();
}

void ScriptedUi::printPreview(QWidget *, const std::function<void(QPrinter &)> &paint)
{
    shown.push_back({QStringLiteral("preview"), QString(), 0});
    // With nowhere to write, paint is not run at all.
    if (printOutput.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printOutput);
    paint(printer);
}

bool ScriptedUi::setClipboard(const QString &text)
{
    if (!clipboardAvailable)
        return false;
    shown.push_back({QStringLiteral("clipboard"), text, 0});
    clipboard = text;
    return true;
}

void ScriptedUi::terminate()
{
    shown.push_back({QStringLiteral("terminate"), QString(), 0});
    ++terminated;
}

bool ScriptedUi::playSound(const QString &file)
{
    bool loaded = QFileInfo(file).isFile();
    // A queued answer overrides the check of the file, but is still taken from the queue.
    if (!soundAnswers.empty()) {
        loaded = soundAnswers.front();
        soundAnswers.pop_front();
    }
    // Only a sound that plays is recorded.
    if (loaded)
        shown.push_back({QStringLiteral("sound"), file, 0});
    return loaded;
}

void ScriptedUi::stopSound() { shown.push_back({QStringLiteral("stopsound"), QString(), 0}); }

QStringList ScriptedUi::texts(const QString &kind) const
{
    QStringList r;
    for (const auto &s : shown)
        if (kind.isEmpty() || s.kind == kind)
            r << s.text;
    return r;
}

ShownItem ScriptedUi::last() const
{
    // Goes backwards past items that are not message boxes: after a warning followed by a modal
    // form, the warning is returned.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (it->kind == QLatin1String("warning") || it->kind == QLatin1String("error")
            || it->kind == QLatin1String("information")
            || it->kind == QLatin1String("confirmation") || it->kind == QLatin1String("message"))
            return *it;
    return {};
}

ScriptedUiScope::ScriptedUiScope()
{
    auto u = std::make_unique<ScriptedUi>();
    // The plain pointer is taken before the move, which leaves u empty.
    m_ui = u.get();
    SetUi(std::move(u));
    SetClipboardBackend(m_ui);
    SetSound(m_ui);
}

ScriptedUiScope::~ScriptedUiScope()
{
    // Clipboard and sound hold plain pointers to the object handed to SetUi, so they let go of it
    // first.
    SetClipboardBackend(nullptr);
    SetSound(nullptr);
    SetUi(nullptr);
}
