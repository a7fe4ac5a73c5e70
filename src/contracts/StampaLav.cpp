/*
 * Configures a contract print dialog through data alone: the constructor hands one definition
 * record, holding titles, colours, help text, options and the conditions PDF name, to
 * TStampaContratto.
 */
#include "contracts/StampaLav.h"
#include "contracts/ContrattiNSC.h"

TfrmStampaLav *frmStampaLav = nullptr;

namespace {

const DefinizioneStampaContratto &definizione()
{
    // Built on the first call and then kept, so the returned reference stays valid. The lambda
    // reads frmContrattiNSC when it is called, not when the record is built.
    static const DefinizioneStampaContratto d{
        QStringLiteral(" Stampa contratto N.S.C."),
        468,
        QColor(0x46, 0x82, 0xB4),
        QColor(0xB0, 0xC4, 0xDE),
        QStringLiteral("Stampa contratto N.S.C."),
        QStringLiteral("L'operazione stampa su carta il documento con i dati digitati nei campi della scheda del "
                       "contratto.\n\nI pulsanti sottostanti stampano il fronte e il retro del contratto, oppure la "
                       "scheda per la verifica dello stato del veicolo al rientro."),
        QStringLiteral("Stampa Contratto N.S.C. (fronte)"),
        true,
        QStringLiteral("Condizioni_Contrattuali_NSC.pdf"),
        true,
        ModelloContratto::FronteNSC,
        [] { return static_cast<QWidget *>(frmContrattiNSC); },
    };
    return d;
}

} // namespace

TfrmStampaLav::TfrmStampaLav(QWidget *owner) : TStampaContratto(definizione(), owner) {}
