#pragma once
#include "common/output/FinestraStampa.h"
#include "invoices/ControlloFattura.h"
#include "platform/Report.h"

#include <QImage>
#include <memory>

// The courtesy print of the invoice shown in the invoice form: a two-page
// summary without fiscal value, printed without preview.
class TfrmStampaFat : public TFinestraStampa {
    Q_OBJECT
public:
    explicit TfrmStampaFat(QWidget *owner = nullptr);
    ~TfrmStampaFat() override;

    QLabel *imgLogo01, *imgLogo, *imgTemp;
    std::unique_ptr<TfrxReport> repDocumento;

    // The invoice to print, handed over by whoever opens the window.
    void ImpostaFattura(const DatiFattura &fattura) { m_fattura = fattura; }

public Q_SLOTS:
    void FormShow() override;
    // Fills the report from the invoice handed over and prints it; a failed print
    // is reported and the window stays.
    void btnStampaClick() override;

private:
    // The company logo, or the built-in picture when "Logo.bmp" cannot be read.
    QImage m_logo;
    DatiFattura m_fattura;
};

extern TfrmStampaFat *frmStampaFat;
