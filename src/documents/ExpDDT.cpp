/*
 * Binds the shared export dialog to the transport document record.
 */
#include "documents/ExpDDT.h"

TfrmExpDDT *frmExpDDT = nullptr;

TfrmExpDDT::TfrmExpDDT(QWidget *owner) : TEsportaDocumenti<TRecDDT>(owner) {}
