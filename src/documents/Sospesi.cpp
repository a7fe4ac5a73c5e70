/*
 * Binds the shared list by flag to quote records.
 */
#include "documents/Sospesi.h"

TfrmSospesi *frmSospesi = nullptr;

TfrmSospesi::TfrmSospesi(QWidget *owner) : TDocumentiPerFlag<TRecPreventivo>(owner) {}
