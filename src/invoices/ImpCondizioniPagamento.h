/*
 * Declares a TfrmTabellaCodici window that adds only its constructor, plus its global pointer.
 */
#pragma once
#include "invoices/TabellaCodici.h"

class TfrmImpCondizioniPagamento : public TfrmTabellaCodici {
public:
    explicit TfrmImpCondizioniPagamento(QWidget *owner = nullptr);
};

extern TfrmImpCondizioniPagamento *frmImpCondizioniPagamento;
