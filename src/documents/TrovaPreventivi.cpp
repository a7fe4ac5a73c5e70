/*
 * Binds the shared document search to quote records.
 */
#include "documents/TrovaPreventivi.h"

TfrmTrovaPreventivi *frmTrovaPreventivi = nullptr;

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *owner) : TTrovaDocumenti<TRecPreventivo>(owner) {}
