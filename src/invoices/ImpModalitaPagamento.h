/*
 * Gives one code table its own window type over TfrmTabellaCodici, with a global pointer.
 */
#pragma once
#include "invoices/TabellaCodici.h"

class TfrmImpModalitaPagamento : public TfrmTabellaCodici {
public:
    explicit TfrmImpModalitaPagamento(QWidget *owner = nullptr);
};

extern TfrmImpModalitaPagamento *frmImpModalitaPagamento;
