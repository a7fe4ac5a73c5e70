/*
 * Makes the labels, buttons, edits and composite fields that windows are laid out with. Field
 * builders tie a caption to its input as a buddy, which DidascaliaCampo later follows back to the
 * caption's text. Helpers that wrap a widget, such as Cornice and Affianca, put the wrapper under
 * the widget's parent and return it, so the caller lays out what is returned. Focus frames and
 * status texts work through event filters and signals, without subclassing the inputs.
 */
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QApplication>
#include <QEvent>

QLabel *HiddenLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = Named<QLabel>(parent, name, text);
    l->setVisible(false);
    // Even a later setVisible(true) puts nothing on the screen.
    l->setAttribute(Qt::WA_DontShowOnScreen, true);
    return l;
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text)
{
    return Named<QLabel>(parent, name, text);
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = Named<QPushButton>(parent, name, text);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLineEdit *MakeEdit(QWidget *parent, const QString &name, bool masked)
{
    auto *e = Named<QLineEdit>(parent, name);
    if (masked)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void ClickLabel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        Q_EMIT pressed();
    QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        Q_EMIT released();
        // A press released outside the label gives pressed and released but no clicked, so the
        // user can back out by dragging away.
        if (rect().contains(e->position().toPoint()))
            Q_EMIT clicked();
    }
    QLabel::mouseReleaseEvent(e);
}

ClickLabel *MakePicture(QWidget *parent, const QString &name, const QPixmap &pixmap)
{
    auto *p = Named<ClickLabel>(parent, name);
    p->setPixmap(pixmap);
    // The size is in logical pixels: a 200 x 100 pixmap with a device pixel ratio of 2 gives a 100
    // x 50 label.
    p->setFixedSize(pixmap.size() / pixmap.devicePixelRatio());
    return p;
}

ClickLabel *MakeLink(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = Named<ClickLabel>(parent, name);
    l->setText(text);
    QFont f = FontPixel(QStringLiteral("Tahoma"), 14);
    f.setUnderline(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #00008B;"));
    return l;
}

// The edit sits in the layout, which keeps 3 pixels free on each side. The coloured frame is a
// child outside the layout, placed by segui and kept underneath, so its rim shows around the edit.
FrameBox::FrameBox(QWidget *edit, const QString &frameName, QWidget *parent) : QWidget(parent), m_edit(edit)
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(3, 3, 3, 3);
    m_frame = new QWidget(this);
    m_frame->setObjectName(frameName);
    // Its own style sheet, so that a section's background rule does not paint it white.
    m_frame->setAttribute(Qt::WA_StyledBackground, true);
    m_frame->setStyleSheet(QStringLiteral("background: #FFFF00; border: 1px solid #FFFFC0;"));
    m_frame->hide();
    lay->addWidget(edit);
    m_frame->lower();
    edit->installEventFilter(this);
}

void FrameBox::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    segui();
}

bool FrameBox::eventFilter(QObject *o, QEvent *e)
{
    // A layout may move the edit without resizing the box, so the edit's own events are followed
    // too.
    if (o == m_edit && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
        segui();
    return QWidget::eventFilter(o, e);
}

void FrameBox::segui()
{
    const QMargins m = layout()->contentsMargins();
    // An edit at 3,3 sized 100 x 20 gives a frame at 0,0 sized 106 x 26.
    m_frame->setGeometry(m_edit->geometry().marginsAdded(m));
}

EtichettaAcapo::EtichettaAcapo(const QString &testo, QWidget *parent) : QLabel(testo, parent), m_aspetto(AspettoOra())
{
    setWordWrap(true);
}

EtichettaAcapo::Aspetto EtichettaAcapo::AspettoOra() const
{
    return {text(), margin(), indent(), alignment(), textFormat(), wordWrap()};
}

// Remembers the heights of up to eight widths, dropping the oldest entry first, so that repeated
// questions for the same width skip the text layout. Text, margin, indent and the like are
// compared at each call, and a difference empties the list.
int EtichettaAcapo::heightForWidth(int larghezza) const
{
    constexpr std::size_t kRicordate = 8;
    Aspetto ora = AspettoOra();
    if (!(ora == m_aspetto)) {
        m_altezze.clear();
        m_aspetto = std::move(ora);
    }
    for (const auto &[l, a] : m_altezze)
        if (l == larghezza)
            return a;
    if (m_altezze.size() == kRicordate)
        m_altezze.erase(m_altezze.begin());
    m_altezze.emplace_back(larghezza, QLabel::heightForWidth(larghezza));
    return m_altezze.back().second;
}

void EtichettaAcapo::changeEvent(QEvent *e)
{
    // Changes that come as events, such as a new font, are not part of Aspetto, so they drop the
    // heights here.
    m_altezze.clear();
    QLabel::changeEvent(e);
}

QString DidascaliaCampo(const QWidget *campo)
{
    if (!campo)
        return {};
    // The label may name the row or frame the field sits in: the nearest one.
    const QList<QLabel *> etichette = campo->window()->findChildren<QLabel *>();
    for (const QWidget *w = campo; w; w = w->isWindow() ? nullptr : w->parentWidget())
        for (const QLabel *l : etichette) {
            if (l->buddy() != w)
                continue;
            QString t = l->text().simplified();
            if (t.endsWith(u':'))
                t.chop(1);
            // The colon may have had a space before it: "Nome :" becomes "Nome " and then "Nome".
            return t.trimmed();
        }
    return {};
}

QWidget *FieldRow(const QString &caption, QWidget *field, int captionWidth)
{
    auto *row = new QWidget;
    auto *lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *l = new QLabel(caption, row);
    l->setBuddy(field);
    l->setFixedWidth(captionWidth);
    l->setWordWrap(true);
    lay->addWidget(l);
    lay->addWidget(field, 1);
    return row;
}

QGroupBox *SectionPanel(QWidget *parent, const QString &title)
{
    auto *g = new QGroupBox(title, parent);
    return g;
}

// The grid takes the whole window and centres the fixed-size panel in it; the window must not have
// a layout yet.
QWidget *CentredPanel(QWidget *window, int width, int height)
{
    auto *outer = new QGridLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(window);
    panel->setFixedSize(width, height);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);
    return panel;
}

QFont FontPixel(const QString &family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void SetFontOf(QWidget *w, const QString &family, int pixels, bool bold)
{
    w->setFont(FontPixel(family, pixels, bold));
}

void ColoreLink(QLabel *link, bool premuto)
{
    link->setStyleSheet(premuto ? QStringLiteral("color: #FFA500;") : QStringLiteral("color: #00008B;"));
}

FrameBox *Cornice(QWidget *input)
{
    const QString name = input->objectName();
    // The name loses its first three characters: "edtNome" gives "effNome". The parent is read
    // here, before the box's layout takes the input in.
    auto *box = new FrameBox(input, QStringLiteral("eff") + name.mid(3), input->parentWidget());
    QWidget *frame = box->frame();
    input->installEventFilter(box);
    QObject::connect(qApp, &QApplication::focusChanged, box, [input, frame](QWidget *, QWidget *now) {
        // An inner edit of the input counts as the input. When the application loses the focus,
        // now is null and the frame hides.
        frame->setVisible(now == input || (now && input->isAncestorOf(now)));
    });
    return box;
}

namespace {
// A command shows its text while the pointer is over it. A background empties
// it only where none of its controls lies under the pointer: coming in over a
// field enters the window and every panel around the field as well.
class StatusHover final : public FormWatcher {
public:
    StatusHover(QWidget *w, QLabel *panInfo, const QString &text)
        : FormWatcher(w), m_w(w), m_pan(panInfo), m_text(text)
    {
        // Without tracking, moves arrive only while a button is held, and going from a field back
        // to the bare background would not clear the text.
        if (m_text.isEmpty())
            m_w->setMouseTracking(true);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Enter:
            if (!m_text.isEmpty())
                m_pan->setText(m_text);
            else if (sulloSfondo(e))
                m_pan->clear();
            break;
        case QEvent::MouseMove:
            if (m_text.isEmpty() && sulloSfondo(e))
                m_pan->clear();
            break;
        case QEvent::Leave:
            if (!m_text.isEmpty())
                m_pan->clear();
            break;
        default:
            break;
        }
        return false;
    }
private:
    // An event without a position counts as over the background.
    bool sulloSfondo(QEvent *e) const
    {
        const auto *p = dynamic_cast<QSinglePointEvent *>(e);
        return !p || !m_w->childAt(p->position().toPoint());
    }

    QWidget *m_w;
    QLabel *m_pan;
    QString m_text;
};
} // namespace

void TestoDiStato(QWidget *w, QLabel *panInfo, const QString &text)
{
    w->installEventFilter(new StatusHover(w, panInfo, text));
}

QPushButton *Comando(QWidget *parent, const QString &name, const QString &caption, QLabel *panInfo,
                     const QString &status)
{
    auto *b = MakeButton(parent, name, caption);
    // A click leaves the focus in the field being edited, so its frame stays lit.
    b->setFocusPolicy(Qt::NoFocus);
    if (panInfo)
        TestoDiStato(b, panInfo, status);
    return b;
}

QWidget *Affianca(QWidget *main, QWidget *beside)
{
    // Made under main's parent before the layout moves main into the row.
    auto *row = new QWidget(main->parentWidget());
    auto *rl = new QHBoxLayout(row);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(main, 1);
    rl->addWidget(beside);
    return row;
}

QWidget *CampoSopra(QWidget *parent, const QString &caption, QWidget *input, QWidget *accanto, QWidget *icona,
                    bool frame)
{
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *titolo = new QHBoxLayout;
    titolo->setSpacing(4);
    if (icona)
        titolo->addWidget(icona);
    auto *etichetta = new QLabel(caption, w);
    // The buddy is the input itself even when a frame wraps it, so DidascaliaCampo matches at its
    // first step.
    etichetta->setBuddy(input);
    etichetta->setWordWrap(true);
    titolo->addWidget(etichetta, 1);
    v->addLayout(titolo);
    auto *riga = new QHBoxLayout;
    riga->setSpacing(2);
    riga->addWidget(frame ? static_cast<QWidget *>(Cornice(input)) : input, 1);
    if (accanto)
        riga->addWidget(accanto, 0, Qt::AlignVCenter);
    // Joining the column is what brings the widgets of this row, the frame box included, under w;
    // until then they keep their old parents.
    v->addLayout(riga);
    return w;
}
