/*
 * Binds the shared list by flag to transport document records.
 */
#include "documents/SospesiDDT.h"

TfrmSospesiDDT *frmSospesiDDT = nullptr;

TfrmSospesiDDT::TfrmSospesiDDT(QWidget *owner) : TDocumentiPerFlag<TRecDDT>(owner) {}
