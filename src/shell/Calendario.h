#pragma once
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/Layout.h"
#include "common/controls/Moduli.h"
#include "platform/Form.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

// The date picker: hands back the date chosen for the caller's tag.
class TfrmCalendario : public TForm {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *owner = nullptr);

    QLabel *lblMemory;
    QLabel *lblCampo001;
    QWidget *bkgCalendario;
    QCalendarWidget *calAppuntamenti;
    QPushButton *btnImportaData;
    QPushButton *btnAnnulla;

    // The caller's tag: a date is chosen only while the dialog holds that tag.
    void Attendi(const QString &tag);
    // The date chosen with "Importa", none before.
    std::optional<QDate> Scelta() const { return m_scelta; }
    // A character typed in the calendar: digits and separators make a date,
    // which the calendar shows once it is a real one; false for another character.
    bool Digita(QChar c);

public Q_SLOTS:
    void btnImportaDataClick();
    void btnAnnullaClick();

private:
    // Backspace, Enter and the characters act on the date typed; another key
    // (an arrow, a click) starts afresh from the date shown.
    void tastoCalendario(int &key, QChar &ch);
    // The date typed, none while it names no date the calendar can show.
    std::optional<QDate> dataDigitata() const;
    void mostraDigitato();

    QString m_tag;
    std::optional<QDate> m_scelta;
    QString m_digitato;
    QDate m_base;  // the date shown when the typing began
};

extern TfrmCalendario *frmCalendario;

// The picker over the owner with the caller's tag, modally: the date chosen.
// What was typed to open it begins the date typed. Start-up hands it to
// common as ScegliData.
std::optional<QDate> MostraCalendario(QWidget *owner, const QString &tag, const QString &digitato = QString());
