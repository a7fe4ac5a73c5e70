#pragma once
#include "common/output/EsportazioneExcel.h"

#include <QLineEdit>
#include <QPushButton>

// The invoices issued in a date interval, in archive order, in a grid that
// is written to "Riepilogo_Fatture.xls".
class TfrmExpFattureXML : public TEsportazioneExcel {
    Q_OBJECT
public:
    explicit TfrmExpFattureXML(QWidget *owner = nullptr);

    QWidget *bkgIntervallo;
    QLabel *lblCampo001, *lblCampo002;
    QLineEdit *txtDataInizio, *txtDataFine;
    QPushButton *btnAvanti;
    QLabel *icoHand;

    // The records of the last listing passed over for a date that is no date.
    int Scartate() const { return m_scartate; }

public Q_SLOTS:
    void FormShow() override;
    // Checks the interval, then lists the invoices issued in it.
    void btnAvantiClick();
    void btnAvantiMouseMove();
    void cmdGuidaClick() override;

protected:
    QString NotaEsportazione() const override;

private:
    int m_scartate = 0;
};

extern TfrmExpFattureXML *frmExpFattureXML;
