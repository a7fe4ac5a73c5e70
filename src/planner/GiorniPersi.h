#pragma once
// The days a store of the planner may have lost, each with a choice of its
// own, set to put back what the planner shows.
#include "common/forms/CambiataAltrove.h"
#include "planner/ArchivioPlanning.h"
#include "planner/SpunteGiorni.h"
#include "platform/Form.h"

#include <QCheckBox>
#include <QPushButton>
#include <functional>
#include <optional>
#include <vector>

class TfrmGiorniPersi : public TForm {
    Q_OBJECT
public:
    // persi: days a store that could not read them may have lost; incerti:
    // days where a loss cannot be told from a change made on purpose, and
    // perche why, when it is known.
    TfrmGiorniPersi(QWidget *owner, const std::vector<CampoCambiato> &persi,
                    const std::vector<CampoCambiato> &incerti, const std::function<QString(const FieldInfo &)> &nome,
                    const std::optional<Incertezza> &perche = std::nullopt);

    QLabel *lblPersi, *lblIncerti, *lblIstruzioni;
    // One a day, persi then incerti, in their order.
    std::vector<QCheckBox *> chkGiorni;
    QPushButton *btnConferma, *btnAnnulla;
    // Tick every day, untick every day.
    QPushButton *btnTutti, *btnNessuno;

public Q_SLOTS:
    void FormShow() override;
    void btnConfermaClick();
    void btnAnnullaClick();
    void btnTuttiClick();
    void btnNessunoClick();

protected:
    // Enter on a day confirms the choices as set; on a button, the program's
    // rule presses that button.
    void keyPressEvent(QKeyEvent *event) override;
};

// Asks about the days; each answer goes into scelte. False when the user
// cancels (Annulla, Esc): nothing is to be stored, and the ticks as he left
// them go into lasciate, emptied on a confirm. A day lasciate holds with the
// same texts comes ticked as it was left, any other ticked.
bool ScegliGiorniPersi(QWidget *owner, const std::vector<CampoCambiato> &persi,
                       const std::vector<CampoCambiato> &incerti, const std::function<QString(const FieldInfo &)> &nome,
                       SceltePlanning &scelte, SpunteLasciate &lasciate,
                       const std::optional<Incertezza> &perche = std::nullopt);
