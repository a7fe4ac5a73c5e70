#pragma once
// What the yearly, monthly and daily booking summaries share: a grid of the
// bookings of the open year that fall in the period, sorted by pick-up,
// exported to the bookings' spreadsheet; the monthly and daily ones choose
// their period first on a selection panel.
#include "bookings/RecPrenotazione.h"
#include "common/output/EsportazioneExcel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <functional>
#include <memory>

// The sort key of a booking: month (of the pick-up date), day, hour and minutes
// of the pick-up, as stored ("03" + "05" + "14" + "07").
QString ChiavePartenza(const TRecPrenotazione &r);

class TRiepilogoPren : public TEsportazioneExcel {
    Q_OBJECT
public:
    // True when the grid holds every booking of the period (false after a failed reading).
    bool Completo() const { return GrigliaCompleta(); }

public Q_SLOTS:
    void cmdGuidaClick() override;

protected:
    TRiepilogoPren(const QString &caption, QWidget *owner);

    // Lists the bookings of the open year for which accetta holds, numbered in
    // archive order, then sorts them by pick-up. On a failure the grid is left
    // empty and the error shown.
    Esito Riempi(const std::function<bool(const TRecPrenotazione &)> &accetta);
    QString PercorsoArchivio() const override;
};

// The monthly and daily summaries: the period is chosen on panAnno, which lies
// over the grid until the grid has been filled.
class TRiepilogoPeriodo : public TRiepilogoPren {
    Q_OBJECT
public:
    QWidget *panAnno;
    QLabel *lblApri;
    QComboBox *cboSelezione;
    QLabel *lblAnno;
    QPushButton *btnVisualizza;
    ClickLabel *icoGuida, *icoEsci;

public Q_SLOTS:
    void FormShow() override;
    virtual void btnVisualizzaClick() = 0;
    void icoEsciClick();

protected:
    TRiepilogoPeriodo(const QString &caption, const QString &istruzioni, QWidget *owner);
    // Where the daily summary puts its day before the month.
    QHBoxLayout *Scelte() const { return m_scelte; }
    // The chosen month in lower case ("gennaio").
    QString MeseScelto() const;
    // Fills the grid; an empty archive keeps the panel with a notice.
    void Visualizza(const std::function<bool(const TRecPrenotazione &)> &accetta);

private:
    QHBoxLayout *m_scelte;
};

// How the booking form opens the monthly or daily summary: with the year it
// shows in lblAnno.
template <class T>
void ApriRiepilogoPeriodo(QWidget *owner, const QString &anno)
{
    auto dlg = std::make_unique<T>(owner);
    dlg->lblAnno->setText(anno);
    dlg->ShowModal();
}
