#pragma once
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/Layout.h"
#include "common/controls/Moduli.h"
#include "platform/Form.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

// The date picker: hands the chosen date, as "dd/mm/yyyy", to the date field
// of the caller that opened it.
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

    // The caller's tag and date field: the date goes there while the dialog holds that tag.
    void Destina(const QString &tag, QLineEdit *campo);

public Q_SLOTS:
    void btnImportaDataClick();
    void btnAnnullaClick();

private:
    QString m_tag;
    QLineEdit *m_campo = nullptr;
};

extern TfrmCalendario *frmCalendario;

// The picker over the owner with the caller's tag and date field, modally.
// Start-up hands it to common as ApriCalendario.
void MostraCalendario(QWidget *owner, const QString &tag, QLineEdit *campo);
