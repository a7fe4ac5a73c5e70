#pragma once
// Dates typed by the user.
//
// A date typed on a calendar, as every calendar of the program takes it:
// digits and "/", "." or "-" make a date (DataDigitata), which the calendar
// shows once it is a real one it can show, and while it is none the calendar
// shows no day; what follows a whole date (DataIntera) is kept but changes
// nothing; Backspace takes back the last character; another character before
// a whole date, another key or a click starts afresh from the date shown (the
// one shown before the typing when none is). After a date typed whole that
// names no day ("31/11/2026"), or one refused, a digit begins a new date.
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
    // The day to hand over: the date typed, or the day shown when nothing is
    // typed. None while what is typed names no day: that is said, and the date
    // typed is refused.
    std::optional<QDate> Scegli();

private:
    void tasto(int &key, QChar &ch);
    void mostra();
    void abbandona();
    bool finita() const;
    void seleziona(const QDate &data);
    void nascondi();

    QCalendarWidget *m_calendario;
    std::function<void()> m_invio;
    QString m_digitato;
    QDate m_base;  // the date shown when the typing began
    bool m_rifiutata = false;  // the date typed was refused
    bool m_nascosta = false;   // the calendar shows no day
};
