#pragma once
// Dates typed by the user.
//
// A date typed on a calendar, as every calendar of the program takes it:
// digits and "/", "." or "-" make a date (DataDigitata), which the calendar
// shows once it is a real one it can show; what follows a whole date
// (DataIntera) is kept but changes nothing; Backspace takes back the last
// character; another character before a whole date, another key or a click
// starts afresh from the date shown.
#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QCalendarWidget;
class QLineEdit;

// A field where a date is typed as "dd/mm/yyyy": at most 10 characters, only
// digits and "/" typed (editing keys pass). A full field that takes the focus
// (by a click, Tab, the program or its window) has its text selected, so what
// is typed replaces it; a click that selects a part of it keeps that part.
void CampoDataDigitata(QLineEdit *campo);

class CalendarioDigitato final : public QObject {
public:
    // Without invio, Enter ends the typing and goes on to the calendar. With
    // it, Enter goes no further and runs invio when nothing was typed or what
    // was typed names a date.
    explicit CalendarioDigitato(QCalendarWidget *calendario, std::function<void()> invio = {});

    // A character typed: false when it makes no date, which starts afresh.
    bool Digita(QChar c);
    // The date typed, none while it names no date the calendar can show.
    std::optional<QDate> Data() const;

private:
    void tasto(int &key, QChar &ch);
    void mostra();

    QCalendarWidget *m_calendario;
    std::function<void()> m_invio;
    QString m_digitato;
    QDate m_base;  // the date shown when the typing began
};
