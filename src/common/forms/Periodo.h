#pragma once
// An interval of two dates inside one year, each chosen by a day and a month
// combo: the combos, their group boxes and the ordered check of the dates.
#include <QString>
#include <functional>

class QComboBox;
class QDate;
class QGroupBox;
class QLabel;
class QWidget;

// A day ("01".."31") or month name combo whose value comes from its list only;
// on leaving, a text that is no value of the list (after trimming; a month in
// any letter case) is emptied, any other stays as it is.
QComboBox *ComboGiorno(QWidget *parent, const QString &nome, int larghezza);
QComboBox *ComboMese(QWidget *parent, const QString &nome, int larghezza);

// Group " Data inizio intervallo: " or " Data fine intervallo: ": the captions
// "Giorno:" and "Mese:" over the combos (in their focus frames when asked),
// the year label beside them.
QGroupBox *GruppoData(QWidget *parent, const QString &nome, const QString &titolo, QWidget *giorno,
                      QWidget *mese, QLabel *anno, bool cornici = true);

struct CampiPeriodo {
    QComboBox *giornoInizio, *meseInizio, *giornoFine, *meseFine;
    QLabel *annoInizio, *annoFine;
    QLabel *dataInizio, *dataFine;  // the dates built, "dd/mm/yyyy"
};

// What each window asks for after the line breaks of a date report.
struct ScopoPeriodo {
    QString dataInizio;  // "Per poter ... è necessario indicare una data valida."
    QString dataFine;
    QString intervallo;  // "... un intervallo di tempo valido."
};

// The check in its order: the four combos filled (a notice and the focus), the
// start date real, then the end date, then the end not before the start. The
// date labels hold what was built before a failing step. ritira runs before
// each report, and after the start date's once its box is closed and the focus
// has moved. On success dal and al get the two dates.
bool ControllaPeriodo(const CampiPeriodo &c, const ScopoPeriodo &scopo, const std::function<void()> &ritira,
                      QDate &dal, QDate &al);
