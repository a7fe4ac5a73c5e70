/*
 * Defines the dialog's global pointer, null at start, and its constructor.
 */
#include "contracts/DaSaldareNCC.h"

TfrmDaSaldareNCC *frmDaSaldareNCC = nullptr;

TfrmDaSaldareNCC::TfrmDaSaldareNCC(QWidget *owner) : TContrattiDaSaldare<TRecContrattoNCC>(owner) {}
