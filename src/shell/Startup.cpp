/*
 * Creates the program's forms and installs the functions through which common reaches the shell.
 * The table kForms gives each form a step function, a destroyer and a getter; g_creati counts the
 * finished ones from the front. AvviaForms completes the first form, shows it and lets a
 * zero-interval timer create the rest between events, while CompletaForms finishes what is left at
 * once when a form is needed. CreaForms does it all without the timer. DistruggiForms takes the
 * forms down in reverse and resets the count, so creation can start again.
 */
#include "shell/Startup.h"
#include "common/forms/Etichette.h"
#include "common/forms/AvvioModuli.h"
#include "common/lists/PrimoUso.h"
#include "common/controls/Moduli.h"
#include "common/forms/Passi.h"
#include "common/controls/Tasti.h"
#include "platform/Ambiente.h"
#include "platform/Form.h"

#include "shell/Password.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Guida.h"
#include "shell/Dialoghi.h"
#include "shell/Iban.h"
#include "shell/Logo.h"
#include "shell/PartitaIva.h"
#include "fleet/Flotta.h"
#include "shell/AllegaCartella.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/TrovaFlotta.h"
#include "customers/Clienti.h"
#include "customers/Ricontatta.h"
#include "customers/ExpClienti.h"
#include "customers/TrovaClienti.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/ExpImminenti.h"
#include "maintenance/ExpGiornaliere.h"
#include "maintenance/ExpMensili.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/Confermati.h"
#include "maintenance/NonConfermati.h"
#include "maintenance/TrovaScadenzario.h"
#include "maintenance/DaConfermare.h"
#include "bookings/Prenotazioni.h"
#include "bookings/TrovaPrenotazioni.h"
#include "bookings/ExpPrenotazioni.h"
#include "bookings/RiepAnnualePren.h"
#include "bookings/RiepMensilePren.h"
#include "bookings/RiepGiornalieroPren.h"
#include "planner/MenuDisponibili.h"
#include "planner/Disponibilita.h"
#include "rates/MenuTariffario.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/TrovaMagazzino.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/ValoreTotale.h"
#include "rates/Tariffario.h"
#include "rates/ExpTariffario.h"
#include "rates/Listino.h"
#include "rates/TrovaTariffa.h"
#include "contracts/MenuContratti.h"
#include "contracts/ContrattiNSC.h"
#include "shell/Numerazione.h"
#include "contracts/ImpPrenotazioni.h"
#include "contracts/ExpContratti.h"
#include "contracts/DaSaldare.h"
#include "contracts/TrovaContrattiNSC.h"
#include "contracts/StampaContrattoNSC.h"
#include "contracts/StampaLav.h"
#include "contracts/StampaContrattoNCC.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/TrovaContrattiNCC.h"
#include "contracts/DaSaldareNCC.h"
#include "contracts/ExpContrattiNCC.h"
#include "contracts/StampaNCC.h"
#include "fines/Multe.h"
#include "fines/ExpMulte.h"
#include "fines/Sospeso.h"
#include "fines/TrovaMulte.h"
#include "fines/StampaRicorso.h"
#include "fines/ImpContrattiNSC.h"
#include "documents/MenuPreventivi.h"
#include "documents/Preventivi.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "documents/DatiVeicolo.h"
#include "documents/ExpPreventivi.h"
#include "documents/TrovaPreventivi.h"
#include "documents/Sospesi.h"
#include "documents/StampaPrev.h"
#include "documents/AnteprimaPrev.h"
#include "documents/Crea_PDF_Prev.h"
#include "documents/DDT.h"
#include "shell/Calendario.h"
#include "documents/DatiTrasporto.h"
#include "documents/SospesiDDT.h"
#include "documents/TrovaDDT.h"
#include "documents/ExpDDT.h"
#include "documents/StampaDDT.h"
#include "documents/AnteprimaDDT.h"
#include "documents/Crea_PDF_DDT.h"
#include "invoices/MenuFattureXML.h"
#include "invoices/FattureXML.h"
#include "invoices/NumerazioneXML.h"
#include "invoices/ImportaMagazzino.h"
#include "invoices/AliquoteIva.h"
#include "reports/MenuRiepCosti.h"
#include "reports/RiepCosti.h"
#include "reports/Statistiche.h"
#include "invoices/ImpTipoDocumento.h"
#include "invoices/ImpDivisa.h"
#include "invoices/ImpProvince.h"
#include "invoices/ImpRegimeFiscale.h"
#include "invoices/ImpStatoLiquidazione.h"
#include "invoices/ImpPaese.h"
#include "invoices/ImpEsenzioneIva.h"
#include "invoices/Istruzioni.h"
#include "invoices/TrovaFattureXML.h"
#include "invoices/Sospese.h"
#include "invoices/StampaFat.h"
#include "invoices/ExpFattureXML.h"
#include "invoices/ImpCondizioniPagamento.h"
#include "invoices/ImpModalitaPagamento.h"
#include "invoices/ImportaPreventivi.h"
#include "invoices/ImportaDDT.h"
#include "invoices/ImpSocioUnico.h"
#include "planner/Planning.h"
#include "planner/AnteprimaPlanning.h"
#include "planner/StampaPlanning.h"
#include "planner/Giorno.h"
#include "contracts/Privacy.h"
#include "planner/Intervallo.h"
#include "planner/RiepPrenotazioni.h"

#include <QTimer>

#include <concepts>
#include <memory>
#include <stdexcept>
#include <iterator>
#include <type_traits>
#include <utility>

namespace {

// What common asks of the shell, set before any form needs it.
void impostaGuscio()
{
    // The lambda reads frmAvvio when it is called, so the hooks can be set before the form exists.
    Guscio g{[] { frmAvvio->Show(); }, ApriAllegatiCartella, ApriGuida, MostraCalendario, MostraControllo, MostraDialogoLogo,
             MostraNumerazione};
    // Turns a menu key into its form; the global is read at the call and is null while that form
    // is not yet created.
    g.formScelto = [](const QString &key) -> TForm * {
        if (key == Tag::magazzino)
            return frmMagazzino;
        if (key == Tag::riepilogo)
            return frmMenuRiepCosti;
        if (key == Tag::statistiche)
            return frmStatistiche;
        // An unknown key is a programming error and is thrown, not answered with null.
        throw std::logic_error("no form for this menu choice");
    };
    // The temporary lives to the end of the full expression, so the dialog is destroyed after
    // ShowModal returns.
    g.apriAliquoteIva = [](QWidget *owner) { std::make_unique<TfrmAliquoteIva>(owner)->ShowModal(); };
    ImpostaGuscio(std::move(g));
    // One slot per record type, each filled with ApriScelta for the search form that picks such a
    // record.
    SceltaDi<TRecCliente>() = &ApriScelta<TfrmTrovaClienti>;
    SceltaDi<TRecAutomezzo>() = &ApriScelta<TfrmTrovaFlotta>;
    SceltaDi<TRecTariffa>() = &ApriScelta<TfrmTrovaTariffa>;
}

} // namespace

void PreparaApplicazione()
{
    PrimoUso::AvvioApplicazione();
    PreparaModuli();
    // CreaForms and AvviaForms run this too, so the hooks are in place whichever is called first.
    impostaGuscio();
}

void ImpostaGanci()
{
    ImpostaGanciModuli();
    impostaGuscio();
}

namespace {

// One start-up form: a step of its creation (true once it is in its global),
// how to destroy it and reset the global, and the global.
struct Voce {
    // Plain function pointers, so one table can hold forms of different classes.
    bool (*passo)();
    void (*distruggi)();
    TForm *(*istanza)();
};

// A form built in steps (see Passi.h).
template <class F>
concept APassiForm = requires(F *f) {
    // A class qualifies by having this constructor and a ProssimoPasso() that returns bool; other
    // classes are created in one go by voce().
    new F(nullptr, APassi{});
    { f->ProssimoPasso() } -> std::same_as<bool>;
};

// The form whose steps are under way; its global stays empty until the last.
template <class F> F *g_inCorso = nullptr;

// G is the address of a form's global and a template argument, so the lambdas need no capture and
// convert to function pointers. The class of the form is taken from the global's type.
template <auto *G> constexpr Voce voce()
{
    using F = std::remove_pointer_t<std::remove_reference_t<decltype(*G)>>;
    if constexpr (APassiForm<F>) {
        return {[] {
                    try {
                        // The first call only constructs; each later one runs a step. If
                        // ProssimoPasso() returns true twice and then false, the fourth call moves
                        // the form into its global and returns true.
                        if (!g_inCorso<F>) {
                            g_inCorso<F> = new F(nullptr, APassi{});
                            return false;
                        }
                        if (g_inCorso<F>->ProssimoPasso())
                            return false;
                    } catch (...) {
                        // Started again from the first step when asked again.
                        delete std::exchange(g_inCorso<F>, nullptr);
                        throw;
                    }
                    *G = std::exchange(g_inCorso<F>, nullptr);
                    return true;
                },
                [] {
                    // A form still in its steps is not in its global, so it is deleted separately;
                    // deleting a null pointer does nothing, which covers forms never started.
                    delete std::exchange(g_inCorso<F>, nullptr);
                    delete *G;
                    *G = nullptr;
                },
                []() -> TForm * { return *G; }};
    } else {
        // The global is assigned once the constructor has returned; if it throws, the global keeps
        // its null and the form can be tried again.
        return {[] {
                    *G = new F;
                    return true;
                },
                [] {
                    delete *G;
                    *G = nullptr;
                },
                []() -> TForm * { return *G; }};
    }
}

// Every form, in the start-up order; the login form comes first, being the one shown at start.
const Voce kForms[] = {
    voce<&frmPassword>(),
    voce<&frmAvvio>(),
    voce<&frmCambiaPassword>(),
    voce<&frmCarta>(),
    voce<&frmCodFisc>(),
    voce<&frmGuida>(),
    voce<&frmIban>(),
    voce<&frmLogo>(),
    voce<&frmPartitaIva>(),
    voce<&frmFlotta>(),
    voce<&frmAllegaCartella>(),
    voce<&frmDisponibili>(),
    voce<&frmExpFlotta>(),
    voce<&frmTrovaFlotta>(),
    voce<&frmClienti>(),
    voce<&frmRicontatta>(),
    voce<&frmExpClienti>(),
    voce<&frmTrovaClienti>(),
    voce<&frmScadenzario>(),
    voce<&frmExpImminenti>(),
    voce<&frmExpGiornaliere>(),
    voce<&frmExpMensili>(),
    voce<&frmExpScadenzario>(),
    voce<&frmConfermati>(),
    voce<&frmNonConfermati>(),
    voce<&frmTrovaScadenzario>(),
    voce<&frmDaConfermare>(),
    voce<&frmPrenotazioni>(),
    voce<&frmTrovaPrenotazioni>(),
    voce<&frmExpPrenotazioni>(),
    voce<&frmRiepAnnualePren>(),
    voce<&frmRiepMensilePren>(),
    voce<&frmRiepGiornalieroPren>(),
    voce<&frmMenuDisponibili>(),
    voce<&frmDisponibilita>(),
    voce<&frmMenuTariffario>(),
    voce<&frmMagazzino>(),
    voce<&frmGiacenza>(),
    voce<&frmSottoscorta>(),
    voce<&frmExpMagazzino>(),
    voce<&frmTrovaMagazzino>(),
    voce<&frmDatiPneumatici>(),
    voce<&frmValoreTotale>(),
    voce<&frmTariffario>(),
    voce<&frmExpTariffario>(),
    voce<&frmListino>(),
    voce<&frmTrovaTariffa>(),
    voce<&frmMenuContratti>(),
    voce<&frmContrattiNSC>(),
    voce<&frmNumerazione>(),
    voce<&frmImpPrenotazioni>(),
    voce<&frmExpContratti>(),
    voce<&frmDaSaldare>(),
    voce<&frmTrovaContrattiNSC>(),
    voce<&frmStampaContrattoNSC>(),
    voce<&frmStampaLav>(),
    voce<&frmStampaContrattoNCC>(),
    voce<&frmContrattiNCC>(),
    voce<&frmTrovaContrattiNCC>(),
    voce<&frmDaSaldareNCC>(),
    voce<&frmExpContrattiNCC>(),
    voce<&frmStampaNCC>(),
    voce<&frmMulte>(),
    voce<&frmExpMulte>(),
    voce<&frmSospeso>(),
    voce<&frmTrovaMulte>(),
    voce<&frmStampaRicorso>(),
    voce<&frmImpContrattiNSC>(),
    voce<&frmMenuPreventivi>(),
    voce<&frmPreventivi>(),
    voce<&frmImportaMagazzinoDoc>(),
    voce<&frmDatiVeicolo>(),
    voce<&frmExpPreventivi>(),
    voce<&frmTrovaPreventivi>(),
    voce<&frmSospesi>(),
    voce<&frmStampaPrev>(),
    voce<&frmAnteprimaPrev>(),
    voce<&frmCrea_PDF_Prev>(),
    voce<&frmDDT>(),
    voce<&frmCalendario>(),
    voce<&frmDatiTrasporto>(),
    voce<&frmSospesiDDT>(),
    voce<&frmTrovaDDT>(),
    voce<&frmExpDDT>(),
    voce<&frmStampaDDT>(),
    voce<&frmAnteprimaDDT>(),
    voce<&frmCrea_PDF_DDT>(),
    voce<&frmMenuFattureXML>(),
    voce<&frmFattureXML>(),
    voce<&frmNumerazioneXML>(),
    voce<&frmImportaMagazzino>(),
    voce<&frmAliquoteIva>(),
    voce<&frmMenuRiepCosti>(),
    voce<&frmRiepCosti>(),
    voce<&frmStatistiche>(),
    voce<&frmImpTipoDocumento>(),
    voce<&frmImpDivisa>(),
    voce<&frmImpProvince>(),
    voce<&frmImpRegimeFiscale>(),
    voce<&frmImpStatoLiquidazione>(),
    voce<&frmImpPaese>(),
    voce<&frmImpEsenzioneIva>(),
    voce<&frmIstruzioni>(),
    voce<&frmTrovaFattureXML>(),
    voce<&frmSospese>(),
    voce<&frmStampaFat>(),
    voce<&frmExpFattureXML>(),
    voce<&frmImpCondizioniPagamento>(),
    voce<&frmImpModalitaPagamento>(),
    voce<&frmImportaPreventivi>(),
    voce<&frmImportaDDT>(),
    voce<&frmImpSocioUnico>(),
    voce<&frmPlanning>(),
    voce<&frmAnteprimaPlanning>(),
    voce<&frmStampaPlanning>(),
    voce<&frmGiorno>(),
    voce<&frmPrivacy>(),
    voce<&frmIntervallo>(),
    voce<&frmRiepPrenotazioni>()
};

} // namespace

namespace {

constexpr std::size_t kQuanti = std::size(kForms);
// How many forms of the list exist, always a prefix of it.
std::size_t g_creati = 0;
// Creates the rest of the list one form, or one step of a form, per turn of
// the event loop.
QTimer *g_attesa = nullptr;

void fermaAttesa()
{
    // g_attesa is null until AvviaForms makes it, and again after DistruggiForms.
    if (g_attesa)
        g_attesa->stop();
}

void creaProssimo()
{
    // The caller makes sure g_creati is below kQuanti, as the index is not tested here. An
    // exception leaves the count alone, so the next call takes up the same form.
    if (kForms[g_creati].passo())
        ++g_creati;
}

} // namespace

void CreaForms()
{
    impostaGuscio();
    CompletaForms();
}

void AvviaForms()
{
    impostaGuscio();
    // A loop, because the first form may itself take several steps; it has to be in frmPassword
    // before MostraPrimoForm uses it.
    while (g_creati == 0)
        creaProssimo();
    MostraPrimoForm();
    if (g_creati >= kQuanti)
        return;
    // The timer is kept after it stops and is started again by a later call.
    if (!g_attesa) {
        g_attesa = new QTimer;
        // An interval of 0 fires once the pending events are handled, so the login window answers
        // between two steps.
        g_attesa->setInterval(0);
        // The timer is also the receiver, so deleting it in DistruggiForms drops the connection.
        QObject::connect(g_attesa, &QTimer::timeout, g_attesa, [] {
            // An exception must not leave a slot called from the event loop.
            try {
                creaProssimo();
            } catch (...) {
                // Left to CompletaForms, which fails again where the user asked for the menu.
                fermaAttesa();
                return;
            }
            // Without this stop the next turn would index past the end of kForms.
            if (g_creati >= kQuanti)
                fermaAttesa();
        });
    }
    g_attesa->start();
}

void CompletaForms()
{
    // Stopped first, so that no later turn calls creaProssimo once the list is complete or while
    // this loop is running.
    fermaAttesa();
    // Goes on from where the timer left off, even in the middle of a form; an exception reaches
    // the caller and the count stays where it was.
    while (g_creati < kQuanti)
        creaProssimo();
}

void MostraPrimoForm() { frmPassword->Show(); }

void DistruggiForms()
{
    // The timer goes first, so no form is created while the others are destroyed; fermaAttesa then
    // sees the null.
    delete g_attesa;
    g_attesa = nullptr;
    // In reverse, so a form goes before those created ahead of it. The whole table is walked, not
    // just the first g_creati, to catch a form halfway through its steps.
    for (auto v = std::rbegin(kForms); v != std::rend(kForms); ++v)
        v->distruggi();
    g_creati = 0;
}

std::vector<TForm *> FormsAvvio()
{
    std::vector<TForm *> forms;
    // One entry for each row of kForms, in its order, with null for a form not yet finished.
    for (const Voce &v : kForms)
        forms.push_back(v.istanza());
    return forms;
}
