#pragma once
// The printed quote and transport document: one A4 page of fixed objects
// (logo, issuer, number and date, customer, payment, thirty lines, totals and
// the vehicle or transport block), filled from the document form as it stands
// on screen, and the three small windows that print it, preview it or write
// it as PDF.
#include "common/output/FinestraStampa.h"
#include "platform/Report.h"

#include <QImage>
#include <memory>

enum class ModelloDocumento { Preventivo, DDT };
enum class UscitaDocumento { Stampa, Anteprima, Pdf };

std::unique_ptr<TfrxReport> CreaReportDocumento(ModelloDocumento tipo);

// Fills every value object from the form's controls, each text trimmed, with
// its fixed prefix; the customer's VAT number and fiscal code print nothing
// when empty. Nothing is recomputed or reformatted.
void CompilaReportDocumento(TfrxReport &rep, ModelloDocumento tipo, QWidget *documento, const QImage &logo);

// The PDF file and its document information.
QString FilePdfDocumento(ModelloDocumento tipo);
TPdfInfo InfoPdfDocumento(ModelloDocumento tipo);

// One window of the three: its picture, "Annulla" and the main button.
class TStampaDocumento : public TFinestraStampa {
    Q_OBJECT
public:
    QLabel *imgLogo02, *imgLogo, *imgTemp;
    std::unique_ptr<TfrxReport> repDocumento;

public Q_SLOTS:
    void FormShow() override;
    void btnStampaClick() override;

protected:
    TStampaDocumento(ModelloDocumento tipo, UscitaDocumento uscita, QWidget *owner);

private:
    ModelloDocumento m_tipo;
    UscitaDocumento m_uscita;
    QImage m_logo;
};
