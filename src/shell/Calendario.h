#pragma once
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/Layout.h"
#include "common/controls/Moduli.h"
#include "platform/Form.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

class CalendarioDigitato;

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
    // The date chosen with "Importa" (typed or clicked), none before.
    std::optional<QDate> Scelta() const { return m_scelta; }
    // A character typed in the calendar (CalendarioDigitato).
    bool Digita(QChar c);

public Q_SLOTS:
    void btnImportaDataClick();
    void btnAnnullaClick();

private:
    QString m_tag;
    std::optional<QDate> m_scelta;
    CalendarioDigitato *m_digitato;
};

extern TfrmCalendario *frmCalendario;

// The picker over the owner with the caller's tag, modally, on the given date
// (today when it is none): the date chosen. Opened by a key, what the key
// typed begins the date typed, and the keys typed while it opens follow it.
// Start-up hands it to common as ScegliData.
std::optional<QDate> MostraCalendario(QWidget *owner, const QString &tag, const std::optional<QString> &tasto = {},
                                      const QDate &data = {});
