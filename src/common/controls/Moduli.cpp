/*
 * Forwards what module windows ask for to functions kept in one shared hook set, which leaves this
 * code free of the dialog classes. ImpostaGuscio has to run first, since a request whose hook is
 * empty throws std::logic_error. ApriCalendario works through ScegliData and ApriControlloCodice
 * through ApriControllo, while the help text functions at the end use no hook.
 */
#include "common/controls/Moduli.h"
#include "common/text/Risorse.h"
#include "common/controls/Tasti.h"
#include "common/text/Date.h"
#include "common/text/Testo.h"
#include "platform/Ambiente.h"
#include "platform/Form.h"
#include "platform/system/Processo.h"

#include <stdexcept>

namespace {
Guscio &guscio()
{
    // Built on the first call, so it is ready however early ImpostaGuscio runs; until then every
    // hook is empty.
    static Guscio g;
    return g;
}

template <class F> const F &richiesto(const F &f)
{
    if (!f)
        throw std::logic_error("start-up has not set the shell hooks");
    return f;
}
} // namespace

// Replaces the whole set: a hook left empty in g is empty afterwards, even if an earlier call had
// set it.
void ImpostaGuscio(Guscio g) { guscio() = std::move(g); }

void TornaAlMenu(TForm *form)
{
    // A missing hook throws before Hide, so the form then stays on screen.
    richiesto(guscio().mostraMenu)();
    form->Hide();
}

std::optional<AllegatiScheda> ApriAllegati(QWidget *caller, const QString &tag, const AllegatiScheda &attuali)
{
    return richiesto(guscio().apriAllegati)(caller, tag, attuali);
}

void MostraGuida(QWidget *owner, const QString &titolo, const QString &testo)
{
    richiesto(guscio().mostraGuida)(owner, titolo, testo);
}

std::optional<QDate> ScegliData(QWidget *owner, const QString &tag, const std::optional<QString> &tasto,
                                const QDate &data)
{
    return richiesto(guscio().scegliData)(owner, tag, tasto, data);
}

void ApriCalendario(QWidget *owner, const QString &tag, QLineEdit *campo, const std::optional<QString> &tasto)
{
    QDate attuale;  // stays none unless the field holds a date
    TestoInData(campo->text(), attuale);
    // A picker closed without a date leaves the field's text untouched.
    if (const auto data = ScegliData(owner, tag, tasto, attuale))
        campo->setText(DataInTesto(*data));
}

void ApriControllo(QWidget *caller, Dialogo which, const QString &text)
{
    richiesto(guscio().apriControllo)(caller, which, Trim(text));
}

TForm *FormScelto(const QString &key) { return richiesto(guscio().formScelto)(key); }

void ApriAliquoteIva(QWidget *owner) { richiesto(guscio().apriAliquoteIva)(owner); }

void ApriControlloCodice(QWidget *caller, const QString &text)
{
    const QString code = Trim(text);
    // Empty text goes to CodFisc, whatever SoloCifre answers for it.
    ApriControllo(caller, !code.isEmpty() && SoloCifre(code) ? Dialogo::PartitaIva : Dialogo::CodFisc, code);
}

void ApriLogo(QWidget *owner) { richiesto(guscio().apriLogo)(owner); }

void ApriNumerazione(QWidget *owner, const QString &tag, const QString &caption)
{
    richiesto(guscio().apriNumerazione)(owner, tag, caption);
}

QString ParagrafiGuida(const QStringList &paragraphs) { return paragraphs.join(QStringLiteral("\r\n\r\n")); }

QString GuidaRisorsa(const QString &path) { return ParagrafiGuida(ParagrafiRisorsa(path)); }
