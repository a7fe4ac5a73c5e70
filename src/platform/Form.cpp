#include "platform/Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QPainter>
#include <QShowEvent>

TForm::TForm(QWidget *owner, bool dialog)
    : QWidget(owner, dialog ? Qt::Dialog : Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TForm::Centra()
{
    // The size show() would give a window never resized.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    QRect area;
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (m_posizione == Posizione::CentroProprietario && owner && owner->isVisible())
        area = owner->geometry();
    else if (QScreen *s = owner ? owner->screen() : QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

void TForm::Show()
{
    if (m_maximised) {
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

int TForm::execModal()
{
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
