#include "invoices/StampaFat.h"
#include "common/controls/Artwork.h"
#include "common/output/SchedaStampa.h"
#include "common/text/Testo.h"
#include "invoices/SintesiFattura.h"
#include "platform/Ui.h"

TfrmStampaFat *frmStampaFat = nullptr;

namespace {

QString ErroreStampaFattura()
{
    return QStringLiteral("Attenzione: il sistema non permette di stampare la fattura.\n\r\n\r"
                          "Accertarsi che la stampante sia pronta.");
}

} // namespace

TfrmStampaFat::TfrmStampaFat(QWidget *owner)
    : TFinestraStampa(QStringLiteral(" Stampa fattura"), QStringLiteral("Stampa"), owner),
      repDocumento(CreaSintesiFattura())
{
    // What the operation does and how to start it, with a person at a printer.
    imgLogo01 = Immagine(QStringLiteral("imgLogo01"),
                         SpiegazionePixmap(QSize(318, 199), QStringLiteral("Stampa fattura"),
                                           QStringLiteral("L'operazione stampa su carta il documento di sintesi "
                                                          "della fattura elettronica."),
                                           GlifoPixmap(Glifo::Persona, 64, QColor(0x1F, 0x4E, 0x9A)), false,
                                           QStringLiteral("Premere il pulsante Stampa per avviare la stampa, oppure "
                                                          "Annulla per annullare l'operazione.")),
                         22, 25);
    m_logo = ImmaginiLogo(this, imgLogo, imgTemp);
}

TfrmStampaFat::~TfrmStampaFat() = default;

void TfrmStampaFat::FormShow()
{
    // A missing or unreadable logo leaves the built-in picture, silently.
    m_logo = MostraLogo(LogoDitta(), imgLogo, imgTemp);
}

void TfrmStampaFat::btnStampaClick()
{
    CompilaSintesiFattura(*repDocumento, m_logo, m_fattura);
    // On a failure the window stays: the user may try again or leave.
    if (!StampaOAvvisa(*repDocumento, this, ErroreStampaFattura()))
        return;
    Close();
}
