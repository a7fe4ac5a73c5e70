#pragma once
#include "common/controls/Layout.h"
#include "common/forms/Passi.h"
#include "planner/ArchivioPlanning.h"
#include "planner/SpunteGiorni.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <vector>

class QGridLayout;
struct FieldInfo;

// The yearly planner of one vehicle: 366 day cells, loaded from the vehicle's
// planner file at every show and stored when the form closes.
class TfrmPlanning : public TForm {
    Q_OBJECT
public:
    explicit TfrmPlanning(QWidget *owner = nullptr);
    // Built in steps: the first here, the others by ProssimoPasso(), which
    // says whether more are left.
    TfrmPlanning(QWidget *owner, APassi);
    bool ProssimoPasso();

    QWidget *panContainer, *panMemGiorni;
    QLabel *txtAnno, *lblPosizione, *panInfo;
    QLineEdit *txtVeicolo, *txtMarca, *txtModello, *txtTarga;
    ClickLabel *cmdIntervallo, *cmdRiepilogo, *cmdAnteprima, *cmdStampa, *cmdGuida, *cmdEsci, *cmdNuovo, *cmdSalva;
    // The day controls, in the order of GiorniPlanner(): free picture, booked
    // picture and hidden text of each day.
    std::vector<ClickLabel *> lib, occ;
    std::vector<QLabel *> mem;

    // Sets a day's text, trimmed, and shows its booked picture when the text
    // is not empty, its free picture otherwise.
    void ImpostaGiorno(int giorno, const QString &testo);
    // Sets every day from the record, or frees them all without one.
    void ImpostaGiorni(const TRecPlanning *r);

    // Asked before the form closes: a store that failed lets the user stay, one
    // cancelled keeps the planner open.
    void FormCloseQuery(bool &CanClose);

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdEsciClick();
    // The click on either picture of a day (occGen_01Click ... occDic_31Click).
    void occGiornoClick(int giorno);
    void cmdIntervalloClick();
    void cmdRiepilogoClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdGuidaClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_sezione;
    QGridLayout *m_griglia;
    Passi m_passi;
    // The year as last read or stored.
    LetturaPlanning m_letto;
    // The ticks left on the days that may have been lost when a store was
    // cancelled, for the next time they are asked about.
    SpunteLasciate m_spunteGiorni;
    // The day controls of one month (1 to 12), after those of the months before.
    void creaGiorni(int mese);
    // How a store ended: a failure is reported; Annullata: the user cancelled
    // it on a question, and nothing was stored.
    enum class Archiviazione { Salvata, Fallita, Annullata };
    Archiviazione Archivia();
    QString Percorso() const;
    // A field of the year as the question about a change made elsewhere names it.
    QString NomeGiorno(const FieldInfo &campo) const;
};

extern TfrmPlanning *frmPlanning;
