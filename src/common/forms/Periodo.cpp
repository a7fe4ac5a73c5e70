/*
 * Builds the day and month combos of a date interval with their group boxes, and turns what was
 * chosen into two dates. ComboGiorno and ComboMese differ just in their list and in the test that
 * ComboData runs when the field is left; an unacceptable text is emptied there, so
 * ControllaPeriodo later finds it blank. ControllaPeriodo joins day, month and year label into a
 * text, writes it into the window's label and parses it from there, stopping at the first failure.
 */
#include "common/forms/Periodo.h"
#include "common/text/Date.h"
#include "common/controls/Layout.h"
#include "common/forms/Registro.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>

namespace {

QComboBox *ComboData(QWidget *parent, const QString &nome, int larghezza, const QStringList &voci,
                     bool (*valido)(const QString &))
{
    auto *c = ComboModificabile(parent, nome, voci);
    c->setFixedWidth(larghezza);
    SetFontOf(c, QStringLiteral("Verdana"), 12, true);
    SoloDaLista(c, false);
    // Leaving the field keeps a name in other capitals as it is.
    c->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // The test runs on leaving and not at each key, so that a half-typed value is not wiped.
    // valido is copied into the handler, which outlives this call.
    OnFocus(c, nullptr, [c, valido] {
        if (!valido(c->currentText()))
            c->setEditText(QString());
    });
    return c;
}

// Trimming allows blanks around a day, but the digits must match an entry of the list: " 07 "
// passes, while "7" and "32" are emptied.
bool GiornoValido(const QString &testo) { return NumeriDueCifre(1, 31).contains(Trim(testo)); }

// A month is accepted when CifreMese finds its digits, the same conversion that DataComposta
// relies on later.
bool MeseValido(const QString &testo) { return !CifreMese(testo).isEmpty(); }

} // namespace

QComboBox *ComboGiorno(QWidget *parent, const QString &nome, int larghezza)
{
    return ComboData(parent, nome, larghezza, NumeriDueCifre(1, 31), GiornoValido);
}

QComboBox *ComboMese(QWidget *parent, const QString &nome, int larghezza)
{
    return ComboData(parent, nome, larghezza, NomiMesi(), MeseValido);
}

QGroupBox *GruppoData(QWidget *parent, const QString &nome, const QString &titolo, QWidget *giorno, QWidget *mese,
                      QLabel *anno, bool cornici)
{
    auto *g = SectionPanel(parent, titolo);
    g->setObjectName(nome);
    auto *l = new QGridLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Giorno:"), g), 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Mese:"), g), 0, 1);
    l->addWidget(cornici ? Cornice(giorno) : giorno, 1, 0);
    l->addWidget(cornici ? Cornice(mese) : mese, 1, 1);
    anno->setParent(g);
    l->addWidget(anno, 1, 2);
    l->setColumnStretch(3, 1);
    return g;
}

bool ControllaPeriodo(const CampiPeriodo &c, const ScopoPeriodo &scopo, const std::function<void()> &ritira,
                      QDate &dal, QDate &al)
{
    const auto riporta = [&] {
        if (ritira)
            ritira();
    };
    const std::pair<QComboBox *, const char *> richiesti[] = {
        {c.giornoInizio, "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."},
        {c.meseInizio, "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."},
        {c.giornoFine, "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."},
        {c.meseFine, "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."},
    };
    // Only blankness is tested here; a day the month does not have, such as 31 with Febbraio, gets
    // past this loop and is stopped by TestoInData as 31/02.
    for (const auto &[combo, messaggio] : richiesti)
        if (Trim(combo->currentText()).isEmpty()) {
            riporta();
            Avviso(QString::fromUtf8(messaggio), TMsgDlgType::mtWarning);
            combo->setFocus();
            return false;
        }

    const QString nonEsiste = QStringLiteral("Attenzione: la data ");
    const QString interruzioni = QStringLiteral("\n\r\n\r");
    c.dataInizio->setText(DataComposta(c.giornoInizio, c.meseInizio, c.annoInizio));
    const QString inizio = Trim(c.dataInizio->text());
    if (!TestoInData(inizio, dal)) {
        ShowMessage(nonEsiste + inizio + QStringLiteral(" di inizio intervallo non esiste.") + interruzioni
                    + scopo.dataInizio);
        c.giornoInizio->setFocus();
        riporta();
        return false;
    }
    c.dataFine->setText(DataComposta(c.giornoFine, c.meseFine, c.annoFine));
    const QString fine = Trim(c.dataFine->text());
    if (!TestoInData(fine, al)) {
        riporta();
        ShowMessage(nonEsiste + fine + QStringLiteral(" di fine intervallo non esiste.") + interruzioni + scopo.dataFine);
        c.giornoFine->setFocus();
        return false;
    }
    // Equal dates pass, so an interval of one day is allowed. By now dal and al have both been
    // written, so a caller may use them only when the result is true.
    if (dal > al) {
        riporta();
        ShowMessage(QStringLiteral("Attenzione: la data di fine intervallo (") + fine
                    + QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + inizio
                    + QStringLiteral(").") + interruzioni + scopo.intervallo);
        return false;
    }
    return true;
}
