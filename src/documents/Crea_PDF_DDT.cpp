/*
 * Binds the shared document output form to transport documents and PDF.
 */
#include "documents/Crea_PDF_DDT.h"

TfrmCrea_PDF_DDT *frmCrea_PDF_DDT = nullptr;

TfrmCrea_PDF_DDT::TfrmCrea_PDF_DDT(QWidget *owner) : TStampaDocumento(ModelloDocumento::DDT, UscitaDocumento::Pdf, owner) {}
