/*
 * Binds the shared export dialog to the quote record.
 */
#include "documents/ExpPreventivi.h"

TfrmExpPreventivi *frmExpPreventivi = nullptr;

TfrmExpPreventivi::TfrmExpPreventivi(QWidget *owner) : TEsportaDocumenti<TRecPreventivo>(owner) {}
