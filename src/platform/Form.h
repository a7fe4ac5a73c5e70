#pragma once
// A window of the program: created once at start-up and shown or hidden, or
// created by a caller, shown modally and freed.
#include "platform/Ui.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QWidget>
#include <memory>

class QScrollArea;

// Runs handlers of a form on the events of one of its widgets (keys, focus,
// pointer). A form removes its watchers as soon as its destruction reaches
// it, so that the focus leaving a widget being destroyed runs no handler of a
// form that is partly gone.
class FormWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

class TForm : public QWidget {
    Q_OBJECT
public:
    // A form with an owner is a window of its own that stays over its owner.
    explicit TForm(QWidget *owner = nullptr, bool dialog = false);
    ~TForm() override;

    void Show();
    void Hide();
    // Runs FormClose and hides the form; a modal form ends its modal run.
    void Close();
    int ShowModal();

    // Setting a result other than mrNone closes a modal form.
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }

    // Fixed client area, as the forms give it.
    void SetClientSize(int width, int height);
    void SetMaximised(bool maximised) { m_maximised = maximised; }
    // Where a window that is not maximised opens: centred on the screen (the
    // default) or over its owner.
    enum class Posizione { CentroSchermo, CentroProprietario };
    void SetPosizione(Posizione posizione) { m_posizione = posizione; }
    // Fixed single border without title-bar buttons.
    void SetFixedBorder();
    void SetGradient(const QColor &top, const QColor &bottom);

    bool IsModal() const { return m_modal; }
    // The next modal run of this form takes the keys typed before it has the
    // focus. The window system gives a new window the focus some time after it
    // is asked to, and until then sends the keys to the window that had it; a
    // modal form would block that window and the keys would be lost. The form
    // is then modal by a filter instead: the windows shown before it get no
    // input, and the keys aimed at them reach the form's focused control, in
    // order. Whoever opens a form on a key asks it of that form.
    void PrendeTastiAnticipati() { m_tastiAnticipati = true; }
    // The Qt modal run; used by the platform layer only.
    int execModal();

Q_SIGNALS:
    void closed();

public Q_SLOTS:
    virtual void FormShow() {}
    virtual void FormClose() {}

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Centra();
    // A design larger than the screen's work area goes into a scroll area.
    void AdattaSchermo();

    bool m_maximised = false;
    Posizione m_posizione = Posizione::CentroSchermo;
    bool m_modal = false;
    bool m_tastiAnticipati = false;
    int m_modalResult = mrNone;
    QColor m_top, m_bottom;
    bool m_scorrevole = false;
};

// A scroll area for a window's content: no frame, the window's background
// showing through, and the content scrolled to each control that takes the
// focus (by Tab, Enter or the program).
QScrollArea *AreaScorrevole(QWidget *contenuto, QWidget *parent);

// Gives a window the wanted size, or the screen's work area less the window's
// frame where that is smaller, and centres it on the screen.
void DentroLoSchermo(QWidget *finestra, QSize voluta);

// Creates a dialog with the owner, gives it the caller's tag in its hidden
// lblMemory (when it has one), shows it modally and frees it.
template <class T>
int ApriModale(QWidget *owner, const QString &tag = QString())
{
    auto dlg = std::make_unique<T>(owner);
    if (!tag.isEmpty())
        if (auto *memory = dlg->template findChild<QLabel *>(QStringLiteral("lblMemory")))
            memory->setText(tag);
    return dlg->ShowModal();
}

// The application: ends the program only when told to, and turns an exception
// that reaches the event loop into an error message instead of a crash.
class TApplication : public QApplication {
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
