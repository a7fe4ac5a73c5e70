#pragma once
// What the imminent, daily and monthly deadline summaries share: the deadlines
// of one year's archive that pass the summary's rule, in a grid sorted by
// month, day, hour and minute, exported to the summary's spreadsheet.
#include "common/output/EsportazioneExcel.h"
#include "maintenance/RecScadenza.h"

// The sort key of a deadline: month (of Data), day, hour and minutes, as stored
// ("03" + "15" + "09" + "30").
QString ChiaveScadenza(const TRecScadenza &r);

class TRiepilogoScadenze : public TEsportazioneExcel {
    Q_OBJECT
public Q_SLOTS:
    void FormShow() override;
    void cmdGuidaClick() override;

protected:
    TRiepilogoScadenze(const QString &caption, const QString &file, const QString &foglio, QWidget *owner);
    // The year whose archive is read.
    virtual QString Anno() const = 0;
    virtual bool Accetta(const TRecScadenza &r) const = 0;
    QString PercorsoArchivio() const override;
};

// The daily and monthly summaries read the day chosen on the form's calendar.
QDate GiornoScelto();
