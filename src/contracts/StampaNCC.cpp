/*
 * Supplies the N.C.C. texts, colours, options and conditions PDF name as one record, which the
 * constructor passes to TStampaContratto along with the owner.
 */
#include "contracts/StampaNCC.h"
#include "contracts/ContrattiNCC.h"

TfrmStampaNCC *frmStampaNCC = nullptr;

namespace {

const DefinizioneStampaContratto &definizioneNCC()
{
    // Initialised once, on first use, and shared afterwards. The final lambda looks up
    // frmContrattiNCC at call time, so a form created after this record is still found.
    static const DefinizioneStampaContratto d{
        QStringLiteral(" Stampa contratto N.C.C."),
        418,
        QColor(0x39, 0x70, 0x97),
        QColor(0xA7, 0xC9, 0xE0),
        QStringLiteral("Stampa contratto N.C.C."),
        QStringLiteral("L'operazione stampa su carta il documento con i dati digitati nei campi della scheda del "
                       "contratto.\n\nPremere il pulsante di stampa per avviare la stampa su carta, oppure "
                       "annullare l'operazione."),
        QStringLiteral("Stampa Contratto N.C.C. (fronte)"),
        false,
        QStringLiteral("Condizioni_Contrattuali_NCC.pdf"),
        false,
        ModelloContratto::FronteNCC,
        [] { return static_cast<QWidget *>(frmContrattiNCC); },
    };
    return d;
}

} // namespace

TfrmStampaNCC::TfrmStampaNCC(QWidget *owner) : TStampaContratto(definizioneNCC(), owner) {}
