#pragma once
#include "common/output/DialogoRtf.h"

// The appeal letter of the fine shown in the fine form, saved or not, written
// as "Ricorso_contro_Multa.rtf" beside the program and offered for opening.
class TfrmStampaRicorso : public TDialogoRtf {
    Q_OBJECT
public:
    explicit TfrmStampaRicorso(QWidget *owner = nullptr);

    // The letter's bytes from the fine form's controls, trimmed.
    static QByteArray Ricorso();

public Q_SLOTS:
    // Asks, writes the letter whole (or keeps the earlier one), offers to open it.
    void ScriviRicorsoRtf();

protected:
    void ScriviDocumento() override { ScriviRicorsoRtf(); }
};

extern TfrmStampaRicorso *frmStampaRicorso;
