#pragma once
// The list of the booked days of the planner form, one line per day in
// calendar order, with find-next, print and close.
#include "common/controls/Layout.h"
#include "common/lists/ListaSchede.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

class TfrmPlanning;
struct GiornoPlanner;

// "05 gennaio     " + the day's text, trimmed: the day and month padded to 15.
QString RigaGiornoPrenotato(const GiornoPlanner &giorno, const QString &testo);
// The lines of the days whose text is not blank, 1 January to 31 December with
// 29 February in every year; none without a planner.
QStringList RigheGiorniPrenotati(const TfrmPlanning *planning);

class TElencoGiorni : public TForm {
    Q_OBJECT
public:
    QWidget *panContainer;
    QLabel *imgLogo, *lblRigo01, *lblRigo02, *imgLente;
    QLineEdit *txtTrova;
    QPushButton *btnTrova, *btnChiudi, *btnStampa;
    TElenco *lstRecords;
    std::unique_ptr<TfrxReport> frxReport;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();

protected:
    // Builds the list from the planner form there is now (FormCreate).
    TElencoGiorni(const QString &caption, QWidget *owner);

private:
    // The last text searched in this list, forgotten when it is shown.
    QString m_ricordato;
};
