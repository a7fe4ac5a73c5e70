/*
 * Shows a modal calendar and hands back the date picked, or none. MostraCalendario makes a dialog
 * for the one call, gives it the caller's tag, the starting date and the characters already typed,
 * and waits in ShowModal(). Typed entry and the Importa button meet in btnImportaDataClick, which
 * asks m_digitato for the date, keeps it in m_scelta and closes; Annulla closes without setting
 * it.
 */
#include "shell/Calendario.h"
#include "common/controls/DateDigitate.h"
#include "common/controls/ComandiDialoghi.h"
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
    bl->addWidget(calAppuntamenti);
    lay->addWidget(bkgCalendario, 1);

    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnImportaData = MakeButton(this, QStringLiteral("btnImportaData"), QStringLiteral("Importa"));
    lay->addLayout(RigaPulsanti({btnAnnulla, btnImportaData}, 114));
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));

    Collega(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
    calAppuntamenti->setFocus();
    // The callback clicks Importa, so a typed date passes the same tag test as a clicked one.
    m_digitato = new CalendarioDigitato(calAppuntamenti, [this] { btnImportaData->click(); });
}

bool TfrmCalendario::Digita(QChar c) { return m_digitato->Digita(c); }

// Must match the text put in lblMemory: while no tag is set here, Importa does nothing.
void TfrmCalendario::Attendi(const QString &tag) { m_tag = tag; }

void TfrmCalendario::btnImportaDataClick()
{
    // The tag is compared exactly as written: another one leaves the dialog open.
    if (m_tag.isEmpty() || lblMemory->text() != m_tag)
        return;
    // A date typed that names no day is said, and the dialog stays open for
    // another one to be typed.
    const auto giorno = m_digitato->Scegli();
    if (!giorno) {
        calAppuntamenti->setFocus();
        return;
    }
    // Stored before Close(), because the caller reads Scelta() as soon as the modal wait ends.
    m_scelta = giorno;
    Close();
}

// m_scelta stays empty, which the caller gets as no date.
void TfrmCalendario::btnAnnullaClick() { Close(); }

std::optional<QDate> MostraCalendario(QWidget *owner, const QString &tag, const std::optional<QString> &tasto,
                                      const QDate &data)
{
    // The dialog lasts for this call only; frmCalendario is not used.
    auto dlg = std::make_unique<TfrmCalendario>(owner);
    dlg->lblMemory->setText(tag);
    dlg->Attendi(tag);
    // Enter at once hands back the date the field holds.
    if (data.isValid())
        dlg->calAppuntamenti->setSelectedDate(data);
    // No value means the dialog was not opened by a key. The starting date is set before this, so
    // the typed characters come after it and are not undone by it.
    if (tasto) {
        dlg->PrendeTastiAnticipati();
        for (const QChar c : *tasto)
            dlg->Digita(c);
    }
    dlg->ShowModal();
    return dlg->Scelta();
}
