#include "common/controls/DateDigitate.h"
#include "common/controls/FiltroIncollato.h"
#include "common/controls/Tasti.h"
#include "common/text/Date.h"
#include "platform/Collega.h"
#include "platform/Ui.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <utility>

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
    // The table shows the day clicked.
    Collega(calendario, &QCalendarWidget::clicked, this, [this] {
        m_digitato.clear();
        m_rifiutata = m_nascosta = false;
    });
}

// Whether what is typed names no day and takes no more: refused, as long as a
// date can be, or a whole date that no digit would lengthen ("31/11/26" may
// still become "31/11/2628").
bool CalendarioDigitato::finita() const
{
    if (m_digitato.isEmpty() || Data())
        return false;
    const int intera = FormaDataIntera(m_digitato);
    return m_rifiutata || m_digitato.size() >= kData
           || (intera > 0 && FormaDataIntera(m_digitato + u'0') == intera);
}

bool CalendarioDigitato::Digita(QChar c)
{
    if (finita() && diData(c)) {
        // A new date, from the same date as the one it replaces.
        m_digitato = c;
        m_rifiutata = false;
        mostra();
        return true;
    }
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

std::optional<QDate> CalendarioDigitato::Scegli()
{
    if (m_digitato.isEmpty())
        return m_calendario->selectedDate();
    if (const auto data = Data())
        return data;
    m_rifiutata = true;
    MessageDlg(QStringLiteral("Attenzione: la data digitata non esiste. Digitare una data esistente o sceglierla "
                              "nel calendario."),
               TMsgDlgType::mtWarning, mbOK);
    return {};
}

void CalendarioDigitato::mostra()
{
    if (const auto data = Data())
        seleziona(*data);
    else
        nascondi();
}

void CalendarioDigitato::seleziona(const QDate &data)
{
    // The calendar passes over the date it holds already: from another one,
    // unseen, it shows its day again.
    if (std::exchange(m_nascosta, false) && data == m_calendario->selectedDate()) {
        const QSignalBlocker fermo(m_calendario);
        m_calendario->setSelectedDate(data > m_calendario->minimumDate() ? data.addDays(-1) : data.addDays(1));
    }
    m_calendario->setSelectedDate(data);
}

void CalendarioDigitato::nascondi()
{
    // The day table is the calendar's focus proxy.
    if (auto *giorni = qobject_cast<QAbstractItemView *>(m_calendario->focusProxy()))
        giorni->selectionModel()->clearSelection();
    m_nascosta = true;
}

// The typing ends: with no day shown, the calendar shows again the one shown
// before it.
void CalendarioDigitato::abbandona()
{
    const bool nessuna = !m_digitato.isEmpty() && !Data();
    m_digitato.clear();
    m_rifiutata = false;
    if (nessuna)
        seleziona(m_base);
}

void CalendarioDigitato::tasto(int &key, QChar &ch)
{
    if (IsEnter(key)) {
        if (!m_invio) {
            abbandona();
            return;
        }
        key = 0;
        ch = QChar();
        // A date that names no day is not handed over.
        if (Scegli())
            m_invio();
        return;
    }
    if (key == Qt::Key_Backspace && !m_digitato.isEmpty()) {
        key = 0;
        ch = QChar();
        m_digitato.chop(1);
        m_rifiutata = false;
        mostra();
        return;
    }
    // Escape closes; Shift and the like come before the characters they type.
    if (key == Qt::Key_Escape || TastoModificatore(key))
        return;
    if (!ch.isNull() && Digita(ch)) {
        key = 0;
        ch = QChar();
        return;
    }
    abbandona();
}
