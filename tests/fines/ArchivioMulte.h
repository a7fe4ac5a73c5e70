/*
 * Builds fine records for the tests and drives the fine form through its controls. A test puts
 * records into Multe.pro, then works the global frmMulte, filling and reading controls by name.
 * That form must exist before a test touches it, so a derived SetUp calls this one first.
 */
#pragma once
// Fines for the tests, and the fine form shown from the main menu.
#include "fines/Multe.h"
#include "support/Schede.h"
#include "support/TestEnv.h"

#include <QFocusEvent>

// A fine with the fields the list line shows; others as given.
inline ValoriScheda Multa(const char *infrazione, const char *cliente, const char *verbale,
                          const ValoriScheda &altri = {})
{
    ValoriScheda v = {{"Ditta", QStringLiteral("Noleggi Sud")},
                      {"Infrazione", QString::fromUtf8(infrazione)},
                      {"Articolo", QStringLiteral("142")},
                      {"Cliente", QString::fromUtf8(cliente)},
                      {"NumVerb", QString::fromUtf8(verbale)},
                      {"DataVerb", QStringLiteral("03/02/2024")},
                      {"EnteVerb", QStringLiteral("Polizia Municipale")},
                      {"CittaVerb", QStringLiteral("Bari")},
                      {"Esito", QStringLiteral("Accolto")}};
    // Goes after the defaults, so a name given again, such as Esito, stands twice; the tests count
    // on the later value being stored.
    v.insert(v.end(), altri.begin(), altri.end());
    return v;
}

// Every form created and the fine form shown.
class MulteEnv : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmMulte->Show();
        QApplication::setActiveWindow(frmMulte);
    }
    TfrmMulte *f() { return frmMulte; }
    QString archivio() const { return path(QStringLiteral("Multe.pro")); }
    void archivia(const std::vector<ValoriScheda> &schede) { ArchiviaSchede<TRecMulta>(archivio(), schede); }
    void scrivi(const std::vector<std::pair<const char *, QString>> &valori)
    {
        for (const auto &[nome, valore] : valori)
            SetControlText(Control(f(), QString::fromLatin1(nome)), valore);
    }
    QString testo(const char *nome) { return ControlText(Control(f(), QString::fromLatin1(nome))); }
    static void lascia(QWidget *w)
    {
        // sendEvent runs the handlers before it returns, so the event can live on the stack.
        QFocusEvent e(QEvent::FocusOut);
        QCoreApplication::sendEvent(w, &e);
    }
};
