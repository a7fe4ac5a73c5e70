#pragma once
// The stand-in that tests install in place of the Qt user interface: it records
// what the user would have seen and gives the answers the test queued.
#include "platform/Clipboard.h"
#include "platform/MediaPlayer.h"
#include "platform/Ui.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

struct ShownItem {
    QString kind;   // warning, error, information, confirmation, message, input,
                    // open, save, modal, shell, print, preview, clipboard, terminate,
                    // sound (text: the file), stopsound
    QString text;   // message text, dialog title, form caption or shell command
    unsigned buttons = 0;
};

class ScriptedUi final : public UiBackend, public ClipboardBackend, public SoundBackend {
public:
    std::vector<ShownItem> shown;

    // Answers, taken in order; when a queue is empty the default applies.
    std::deque<int> messageAnswers;                    // default: OK, else Yes
    // Run as each message box is shown, before it is answered.
    std::function<void(const ShownItem &)> onMessage;
    std::deque<std::optional<QString>> inputAnswers;   // default: cancelled
    std::deque<QString> fileAnswers;                   // default: cancelled ("")
    std::deque<std::function<void(TForm *)>> modalScripts; // default: closed as is
    std::deque<bool> printAnswers;                     // default: confirmed
    // Where a confirmed print or a preview is written, as PDF ("" = nowhere).
    QString printOutput;
    // The clipboard: its text, and whether the platform offers one at all.
    QString clipboard;
    bool clipboardAvailable = true;
    int terminated = 0;
    std::deque<bool> soundAnswers;                     // default: the file exists
    QStringList proposedNames;                         // the names save dialogs proposed

    int messageDlg(const QString &text, TMsgDlgType kind, TMsgDlgButtons buttons) override;
    void showMessage(const QString &text) override;
    bool inputQuery(const QString &caption, const QString &prompt, QString &value) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &proposed) override;
    int showModal(TForm *form) override;
    void shellOpen(const QString &command) override;
    bool printDialog(QPrinter &printer, QWidget *parent) override;
    void printPreview(QWidget *parent, const std::function<void(QPrinter &)> &paint) override;
    bool setClipboard(const QString &text) override;
    void terminate() override;
    bool playSound(const QString &file) override;
    void stopSound() override;

    // Texts of the items of one kind, in order.
    QStringList texts(const QString &kind = QString()) const;
    // The last message box of any kind, or an empty item.
    ShownItem last() const;
    void clear() { shown.clear(); }

private:
    QString fileDialog(const QString &kind, const QString &title);
};

// Installs a fresh stand-in for the lifetime of the object.
class ScriptedUiScope {
public:
    ScriptedUiScope();
    ~ScriptedUiScope();
    ScriptedUi &ui() { return *m_ui; }
    ScriptedUi *operator->() { return m_ui; }

private:
    ScriptedUi *m_ui;
};
