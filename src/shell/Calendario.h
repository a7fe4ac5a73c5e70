#pragma once
#include "common/ComandiDialoghi.h"
#include "common/Layout.h"
#include "common/Moduli.h"
#include "platform/Form.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

// The date picker: hands the chosen date to the date field that the caller's
// tag names, as "dd/mm/yyyy".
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

public Q_SLOTS:
    void btnImportaDataClick();
    void btnAnnullaClick();
};

extern TfrmCalendario *frmCalendario;

// The picker over the owner with a caller tag, modally. Start-up hands it to
// common as ApriCalendario.
void MostraCalendario(QWidget *owner, const QString &tag);
