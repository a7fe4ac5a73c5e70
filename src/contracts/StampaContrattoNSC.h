#pragma once
#include "contracts/ContrattoRtf.h"

// The contract without driver shown in its form, written as "Contratto_NSC.rtf".
class TfrmStampaContrattoNSC : public TStampaContrattoRtf {
    Q_OBJECT
public:
    explicit TfrmStampaContrattoNSC(QWidget *owner = nullptr);
};

extern TfrmStampaContrattoNSC *frmStampaContrattoNSC;

// The document: its fixed pieces with the values named «txtCliente».
QString ModelloContrattoNSC();
