#include "platform/Form.h"
#include "platform/Collega.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The frame around a window's client area.
QSize bordo(const QWidget *w)
{
    // The frame of a window never shown is not known yet: a title bar and thin borders.
    const QSize b = w->frameGeometry().size() - w->size();
    if (!w->isVisible() && b.isNull())
        return QSize(8, w->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    return b;
}

} // namespace

TForm::TForm(QWidget *owner, bool dialog)
    : QWidget(owner, dialog ? Qt::Dialog : Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

TForm::~TForm()
{
    // Destroying the widgets moves the focus out of them; no handler may run then.
    qDeleteAll(findChildren<FormWatcher *>());
}

void TForm::Centra()
{
    // The size show() would give a window never resized.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    QRect schermo, area;
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (QScreen *s = owner ? owner->screen() : QGuiApplication::primaryScreen())
        schermo = area = s->availableGeometry();
    if (m_posizione == Posizione::CentroProprietario && owner && owner->isVisible())
        area = owner->geometry();
    if (!area.isValid())
        return;
    QPoint p = area.center() - QPoint(width() / 2, height() / 2);
    // A window as large as the screen keeps its frame on the screen.
    if (schermo.isValid()) {
        const QSize f = size() + bordo(this);
        p.setX(std::max(schermo.left(), std::min(p.x(), schermo.right() + 1 - f.width())));
        p.setY(std::max(schermo.top(), std::min(p.y(), schermo.bottom() + 1 - f.height())));
    }
    move(p);
}

void TForm::AdattaSchermo()
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (m_scorrevole || !s)
        return;
    const QSize spazio = s->availableGeometry().size() - bordo(this);
    const bool fissa = minimumSize() == maximumSize();
    const QSize progetto = fissa ? minimumSize() : minimumSizeHint().expandedTo(minimumSize());
    if (progetto.width() <= spazio.width() && progetto.height() <= spazio.height())
        return;
    m_scorrevole = true;

    // The content keeps its design size inside the scroll area; the window fits the screen.
    auto *contenuto = new QWidget;
    contenuto->setObjectName(QStringLiteral("scrContenuto"));
    // The layout first: a widget taken away alone would leave it.
    QLayout *disposizione = layout();
    if (disposizione)
        contenuto->setLayout(disposizione);
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        const bool visibile = !w->isHidden();
        const QRect g = w->geometry();
        w->setParent(contenuto);
        w->setGeometry(g);
        w->setVisible(visibile);
    }
    if (fissa || !disposizione)
        contenuto->setMinimumSize(progetto);
    auto *area = AreaScorrevole(contenuto, this);
    area->setObjectName(QStringLiteral("scrForm"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(area);
    if (fissa) {
        // Room for the scroll bar of the side that does not fit, where the screen has it.
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QSize finestra = progetto;
        if (progetto.height() > spazio.height())
            finestra.rwidth() += barra;
        if (progetto.width() > spazio.width())
            finestra.rheight() += barra;
        setFixedSize(finestra.boundedTo(spazio));
    }
}

namespace {

// Asks its layout for the whole content, not for a few lines of it, so that
// it takes all the room it has and scrolls only what does not fit.
class AreaIntera final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int f = 2 * frameWidth();
        return (widget() ? widget()->sizeHint() : QSize()) + QSize(f, f);
    }
};

} // namespace

QScrollArea *AreaScorrevole(QWidget *contenuto, QWidget *parent)
{
    auto *area = new AreaIntera(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contenuto);
    // The window's own background shows through.
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    contenuto->setAutoFillBackground(false);
    Collega(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *ora) {
        QWidget *dentro = area->widget();
        if (!ora || !dentro || !dentro->isAncestorOf(ora))
            return;
        // The margins keep the field's focus frame and its caption in view.
        area->ensureWidgetVisible(ora, 24, 24);
    });
    return area;
}

void DentroLoSchermo(QWidget *finestra, QSize voluta)
{
    QScreen *s = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QSize cornice = bordo(finestra);
    const QSize dimensione = voluta.boundedTo(area.size() - cornice);
    finestra->resize(dimensione);
    const QSize fuori = dimensione + cornice;
    finestra->move(area.left() + (area.width() - fuori.width()) / 2, area.top() + (area.height() - fuori.height()) / 2);
}

void TForm::Show()
{
    AdattaSchermo();
    if (m_maximised) {
        // The screen's size even where no window manager maximises it.
        if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect area = s->availableGeometry();
            resize(area.size() - bordo(this));
            move(area.topLeft());
        }
        showMaximized();
    } else {
        Centra();
        show();
    }
    raise();
    activateWindow();
}

void TForm::Hide() { hide(); }

void TForm::Close() { close(); }

int TForm::ShowModal()
{
    m_modalResult = mrNone;
    m_modal = true;
    const int r = Ui().showModal(this);
    m_modal = false;
    return r;
}

void TForm::SetModalResult(int result)
{
    m_modalResult = result;
    if (result != mrNone && m_modal)
        Close();
}

void TForm::SetClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void TForm::SetFixedBorder()
{
    setWindowFlags((windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint);
}

void TForm::SetGradient(const QColor &top, const QColor &bottom)
{
    m_top = top;
    m_bottom = bottom;
    setAttribute(Qt::WA_StyledBackground, false);
    update();
}

namespace {

// Makes a form modal by filtering what the window system sends: the windows
// shown before it get no input, and the keys aimed at them go to the form's
// focused control, as they would have had the form the focus.
class ModaleTasti final : public QObject {
public:
    explicit ModaleTasti(TForm *form) : m_form(form)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != form && w->isVisible())
                m_bloccate.emplace_back(w);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The user closing a blocked window; the program may close it.
        if (e->type() == QEvent::Close && e->spontaneous() && o->isWidgetType() && bloccata(o, false)) {
            e->ignore();
            return true;
        }
        // The window, before its widgets: a click gives the focus before any filter of theirs.
        if (!o->isWindowType() || !bloccata(o, true))
            return false;
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            // No shortcut of a blocked window runs; the key comes as a press.
            e->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto *k = static_cast<QKeyEvent *>(e);
            QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                            k->nativeModifiers(), k->text(), k->isAutoRepeat(), k->count());
            QWidget *dove = m_form->focusWidget() ? m_form->focusWidget() : m_form;
            QApplication::sendEvent(dove, &copia);
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Enter:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
        }
    }

private:
    // Whether o is one of the blocked windows, as a widget or as the window system's window.
    bool bloccata(const QObject *o, bool sistema) const
    {
        return std::any_of(m_bloccate.begin(), m_bloccate.end(), [o, sistema](const QPointer<QWidget> &b) {
            return b && (sistema ? static_cast<const QObject *>(b->windowHandle()) : b.data()) == o;
        });
    }

    TForm *m_form;
    std::vector<QPointer<QWidget>> m_bloccate;
};

} // namespace

int TForm::execModal()
{
    std::unique_ptr<ModaleTasti> filtro;
    if (std::exchange(m_tastiAnticipati, false))
        filtro = std::make_unique<ModaleTasti>(this);
    else
        setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    auto c = connect(this, &TForm::closed, &loop, &QEventLoop::quit);
    Show();
    if (isVisible())
        loop.exec();
    disconnect(c);
    setWindowModality(Qt::NonModal);
    return m_modalResult == mrNone ? mrCancel : m_modalResult;
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Protect([this] { FormShow(); });
}

void TForm::closeEvent(QCloseEvent *event)
{
    Protect([this] { FormClose(); });
    event->accept();
    hide();
    Q_EMIT closed();
}

void TForm::paintEvent(QPaintEvent *event)
{
    if (m_top.isValid()) {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, m_top);
        g.setColorAt(1, m_bottom);
        p.fillRect(rect(), g);
    }
    QWidget::paintEvent(event);
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    Protect([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
