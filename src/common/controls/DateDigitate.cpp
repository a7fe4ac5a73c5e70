#include "common/controls/DateDigitate.h"
#include "common/controls/FiltroIncollato.h"
#include "common/controls/Tasti.h"
#include "common/text/Date.h"
#include "platform/Collega.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

// The most characters a date takes before it is whole, and what is kept after one.
constexpr int kData = 10;
constexpr int kDopo = 32;

bool diData(QChar c) { return (c >= u'0' && c <= u'9') || c == u'/' || c == u'.' || c == u'-'; }

void filtroData(int &key, QChar &ch)
{
    if (ch == u'/')
        return;
    FiltroCifre(key, ch);
}

// Selects the text of a full field as it takes the focus. A click lands after
// the focus and puts the caret where it points: the text is selected again
// when the button is let go, unless the click selected a part of it.
class SelezionaPieno final : public QObject {
public:
    explicit SelezionaPieno(QLineEdit *campo) : QObject(campo), m_campo(campo) { campo->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
            m_clic = false;
            // A popup (the edit's menu) giving the focus back leaves the caret where it was.
            if (r == Qt::PopupFocusReason || !pieno())
                return false;
            m_campo->selectAll();
            m_clic = r == Qt::MouseFocusReason;
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (m_clic && !m_campo->hasSelectedText())
                m_campo->selectAll();
            m_clic = false;
            return false;
        case QEvent::FocusOut:
            m_clic = false;
            return false;
        default:
            return false;
        }
    }

private:
    bool pieno() const { return m_campo->text().size() >= LunghezzaMassima(m_campo); }

    QLineEdit *m_campo;
    bool m_clic = false;
};

} // namespace

void CampoDataDigitata(QLineEdit *campo)
{
    campo->setMaxLength(10);
    FiltroCampo(campo, filtroData);
    new SelezionaPieno(campo);
}

CalendarioDigitato::CalendarioDigitato(QCalendarWidget *calendario, std::function<void()> invio)
    : QObject(calendario), m_calendario(calendario), m_invio(std::move(invio))
{
    // The calendar's own date editor would read the keys as it pleases.
    calendario->setDateEditEnabled(false);
    // The keys reach the calendar's day table, which has the focus.
    OnKeyDown(calendario->focusProxy() ? calendario->focusProxy() : calendario,
              [this](int &key, QChar &ch, Qt::KeyboardModifiers) { tasto(key, ch); });
    Collega(calendario, &QCalendarWidget::clicked, this, [this] { m_digitato.clear(); });
}

bool CalendarioDigitato::Digita(QChar c)
{
    const QString con = m_digitato + c;
    const bool dopoIntera = DataIntera(con) > 0;
    if (!dopoIntera && !diData(c))
        return false;
    if (m_digitato.isEmpty())
        m_base = m_calendario->selectedDate();
    if (m_digitato.size() < (dopoIntera ? kDopo : kData))
        m_digitato = con;
    mostra();
    return true;
}

std::optional<QDate> CalendarioDigitato::Data() const
{
    const auto data = DataDigitata(m_digitato, m_base);
    if (!data || *data < m_calendario->minimumDate() || *data > m_calendario->maximumDate())
        return {};
    return data;
}

void CalendarioDigitato::mostra()
{
    if (const auto data = Data())
        m_calendario->setSelectedDate(*data);
}

void CalendarioDigitato::tasto(int &key, QChar &ch)
{
    if (IsEnter(key)) {
        if (!m_invio) {
            m_digitato.clear();
            return;
        }
        key = 0;
        ch = QChar();
        // A date typed only in part is not handed over.
        if (m_digitato.isEmpty() || Data())
            m_invio();
        return;
    }
    if (key == Qt::Key_Backspace && !m_digitato.isEmpty()) {
        key = 0;
        ch = QChar();
        m_digitato.chop(1);
        mostra();
        return;
    }
    // Escape closes; Shift and the like come before the characters they type.
    if (key == Qt::Key_Escape || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
        || key == Qt::Key_AltGr || key == Qt::Key_Meta)
        return;
    if (!ch.isNull() && Digita(ch)) {
        key = 0;
        ch = QChar();
        return;
    }
    m_digitato.clear();
}
