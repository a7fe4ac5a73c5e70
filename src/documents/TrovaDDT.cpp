/*
 * Binds the shared document search to transport document records.
 */
#include "documents/TrovaDDT.h"

TfrmTrovaDDT *frmTrovaDDT = nullptr;

TfrmTrovaDDT::TfrmTrovaDDT(QWidget *owner) : TTrovaDocumenti<TRecDDT>(owner) {}
