#pragma once
#include "common/forms/Allegati.h" // the routines the attachments dialog works with
#include "common/controls/Layout.h"
#include "common/controls/Moduli.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <optional>

// The three attachments of a record: each document is copied into the folder
// "Documenti_Allegati" when chosen; the names and descriptions go back to a
// caller of a known tag, which shows them.
class TfrmAllegaCartella : public TForm {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *owner = nullptr);
    // Shows a record's attachments in the three slots.
    void Mostra(const AllegatiScheda &attuali);
    // The attachments applied, trimmed; none until they are.
    std::optional<AllegatiScheda> Scelta() const { return m_scelta; }

    QLabel *lblMemory;
    ClickLabel *imgLogo;
    QLineEdit *txtFile01, *txtFile02, *txtFile03;
    QLineEdit *txtDesc01, *txtDesc02, *txtDesc03;
    QPushButton *btnSfoglia01, *btnSfoglia02, *btnSfoglia03;
    QPushButton *btnApri01, *btnApri02, *btnApri03;
    ClickLabel *imgCancella01, *imgCancella02, *imgCancella03;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

public Q_SLOTS:
    void btnSfoglia01Click() { Sfoglia(0); }
    void btnSfoglia02Click() { Sfoglia(1); }
    void btnSfoglia03Click() { Sfoglia(2); }
    void btnApri01Click() { Apri(0); }
    void btnApri02Click() { Apri(1); }
    void btnApri03Click() { Apri(2); }
    void imgCancella01Click() { Cancella(0); }
    void imgCancella02Click() { Cancella(1); }
    void imgCancella03Click() { Cancella(2); }
    void txtFile01Change() { FileCambiato(0); }
    void txtFile02Change() { FileCambiato(1); }
    void txtFile03Change() { FileCambiato(2); }
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    std::array<QLineEdit *, 3> m_file, m_desc;
    std::array<QPushButton *, 3> m_apri;
    std::optional<AllegatiScheda> m_scelta;
    // Chooses a document for slot i and copies it into the attachment folder.
    void Sfoglia(int i);
    // Opens the stored copy of slot i.
    void Apri(int i);
    void Cancella(int i);
    void FileCambiato(int i);
};

extern TfrmAllegaCartella *frmAllegaCartella;
