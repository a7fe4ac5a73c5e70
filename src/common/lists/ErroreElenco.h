#pragma once
// A list that cannot be built from what its archive holds (a stored figure
// that is no number): the list dialog shows the text and no partial list.
#include <QString>
#include <stdexcept>

class ErroreElenco : public std::runtime_error {
public:
    explicit ErroreElenco(const QString &messaggio)
        : std::runtime_error(messaggio.toStdString()), m_messaggio(messaggio)
    {
    }
    const QString &Messaggio() const { return m_messaggio; }

private:
    QString m_messaggio;
};

#include <functional>

// Stops a list at a stored value that cannot be read: "la scheda n. <numero>
// (<chi>) riporta nel campo <campo> il valore "<valore>", che non è <cosa>",
// and that <opera> cannot be built.
[[noreturn]] void SchedaIlleggibile(int numero, const QString &chi, const QString &campo, const QString &valore,
                                    const QString &cosa, const QString &opera);

// Runs the reading of a list or a figure; a failure of its archive
// (EInOutError) or of a stored figure (ErroreElenco) is shown as an error
// box, and false comes back.
bool LetturaRiuscita(const std::function<void()> &leggi);
