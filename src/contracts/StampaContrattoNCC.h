#pragma once
#include "contracts/ContrattoRtf.h"

// The contract with driver shown in its form, written as "Contratto_NCC.rtf".
class TfrmStampaContrattoNCC : public TStampaContrattoRtf {
    Q_OBJECT
public:
    explicit TfrmStampaContrattoNCC(QWidget *owner = nullptr);
};

extern TfrmStampaContrattoNCC *frmStampaContrattoNCC;

// The document: its fixed pieces with the values named «txtCliente».
QString ModelloContrattoNCC();
