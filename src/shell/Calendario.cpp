#include "shell/Calendario.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/text/Date.h"
#include "common/forms/Etichette.h"
#include "common/controls/Tasti.h"
#include "platform/Collega.h"

#include <QVBoxLayout>
#include <memory>

TfrmCalendario *frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(QWidget *owner) : TForm(owner, true)
{
    SetCaption(QStringLiteral(" Importazione data"));
    SetFixedBorder();
    SetClientSize(253, 294);
    SetPosizione(Posizione::CentroProprietario);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 8, 4, 8);
    lblCampo001 = MakeLabel(this, QStringLiteral("lblCampo001"), QStringLiteral("Importare una data:"));
    SetFontOf(lblCampo001, QStringLiteral("Verdana"), 10, true);
    lay->addWidget(lblCampo001);
    bkgCalendario = Named<QWidget>(this, QStringLiteral("bkgCalendario"));
    bkgCalendario->setAttribute(Qt::WA_StyledBackground);
    bkgCalendario->setStyleSheet(QStringLiteral("#bkgCalendario { background: #7C8FA8; }"));
    auto *bl = new QVBoxLayout(bkgCalendario);
    bl->setContentsMargins(2, 2, 2, 2);
    calAppuntamenti = Named<QCalendarWidget>(bkgCalendario, QStringLiteral("calAppuntamenti"));
    // Seven columns in this narrow window: a smaller font keeps "dom" whole.
    SetFontOf(calAppuntamenti, QStringLiteral("Verdana"), 11);
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setSelectedDate(QDate::currentDate());
    // Typing is ours: the calendar's own date editor would read the keys as it pleases.
    calAppuntamenti->setDateEditEnabled(false);
    bl->addWidget(calAppuntamenti);
    lay->addWidget(bkgCalendario, 1);

    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnImportaData = MakeButton(this, QStringLiteral("btnImportaData"), QStringLiteral("Importa"));
    lay->addLayout(RigaPulsanti({btnAnnulla, btnImportaData}, 114));
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));

    Collega(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
    // The keys reach the calendar's day table, which has the focus.
    calAppuntamenti->setFocus();
    OnKeyDown(calAppuntamenti->focusProxy() ? calAppuntamenti->focusProxy() : calAppuntamenti,
              [this](int &key, QChar &ch, Qt::KeyboardModifiers) { tastoCalendario(key, ch); });
    Collega(calAppuntamenti, &QCalendarWidget::clicked, this, [this] { m_digitato.clear(); });
}

bool TfrmCalendario::Digita(QChar c)
{
    if (!(c >= u'0' && c <= u'9') && c != u'/' && c != u'.' && c != u'-')
        return false;
    if (m_digitato.isEmpty())
        m_base = calAppuntamenti->selectedDate();
    // Longer than a date: the rest is not taken.
    if (m_digitato.size() < 10)
        m_digitato += c;
    mostraDigitato();
    return true;
}

std::optional<QDate> TfrmCalendario::dataDigitata() const
{
    const auto data = DataDigitata(m_digitato, m_base);
    if (!data || *data < calAppuntamenti->minimumDate() || *data > calAppuntamenti->maximumDate())
        return {};
    return data;
}

void TfrmCalendario::mostraDigitato()
{
    if (const auto data = dataDigitata())
        calAppuntamenti->setSelectedDate(*data);
}

void TfrmCalendario::tastoCalendario(int &key, QChar &ch)
{
    if (IsEnter(key)) {
        key = 0;
        ch = QChar();
        // A date typed only in part is not handed over.
        if (m_digitato.isEmpty() || dataDigitata())
            btnImportaData->click();
        return;
    }
    if (key == Qt::Key_Backspace && !m_digitato.isEmpty()) {
        key = 0;
        ch = QChar();
        m_digitato.chop(1);
        mostraDigitato();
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

void TfrmCalendario::Attendi(const QString &tag) { m_tag = tag; }

void TfrmCalendario::btnImportaDataClick()
{
    // The tag is compared exactly as written: another one leaves the dialog open.
    if (m_tag.isEmpty() || lblMemory->text() != m_tag)
        return;
    m_scelta = calAppuntamenti->selectedDate();
    Close();
}

void TfrmCalendario::btnAnnullaClick() { Close(); }

std::optional<QDate> MostraCalendario(QWidget *owner, const QString &tag, const QString &digitato)
{
    auto dlg = std::make_unique<TfrmCalendario>(owner);
    dlg->lblMemory->setText(tag);
    dlg->Attendi(tag);
    for (const QChar c : digitato)
        dlg->Digita(c);
    dlg->ShowModal();
    return dlg->Scelta();
}
