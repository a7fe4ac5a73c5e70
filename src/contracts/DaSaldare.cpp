/*
 * Defines the dialog's global pointer, null at start, and its constructor.
 */
#include "contracts/DaSaldare.h"

TfrmDaSaldare *frmDaSaldare = nullptr;

TfrmDaSaldare::TfrmDaSaldare(QWidget *owner) : TContrattiDaSaldare<TRecContrattoNSC>(owner) {}
