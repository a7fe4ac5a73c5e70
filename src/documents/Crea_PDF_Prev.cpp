/*
 * Binds the shared document output form to quotes and PDF.
 */
#include "documents/Crea_PDF_Prev.h"

TfrmCrea_PDF_Prev *frmCrea_PDF_Prev = nullptr;

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget *owner) : TStampaDocumento(ModelloDocumento::Preventivo, UscitaDocumento::Pdf, owner) {}
