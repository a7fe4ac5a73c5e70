/*
 * Builds the export dialog and carries out the steps of an RTF export. A derived class supplies
 * ScriviDocumento, which btnStampaClick runs only when the text of lblMemory matches the tag given
 * to the constructor, so that label must be filled before the click. DocumentoDaForm makes the
 * bytes from a form's controls, and EsportaDocumentoRtf takes a function that yields such bytes,
 * writes them and offers to open the result.
 */
#include "common/output/DialogoRtf.h"
#include "common/controls/Artwork.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/output/Rtf.h"
#include "common/text/Testo.h"
#include "common/controls/Tasti.h"
#include "platform/Collega.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TDialogoRtf::TDialogoRtf(const QString &caption, const QStringList &titolo, const QString &tag, QWidget *owner)
    : TForm(owner, true), m_tag(tag)
{
    SetCaption(caption);
    SetClientSize(388, 292);
    SetFixedBorder();
    SetPosizione(Posizione::CentroProprietario);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(12, 12, 12, 12);
    panContainer = Named<QWidget>(this, QStringLiteral("panContainer"));
    panContainer->setAutoFillBackground(true);
    QPalette pal = panContainer->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panContainer->setPalette(pal);
    auto *pl = new QVBoxLayout(panContainer);
    // value(0) and mid(1) give empty results on a list with no lines, so an empty titolo is not
    // read out of range.
    imgEsporta01 = MakePicture(panContainer, QStringLiteral("imgEsporta01"),
                               HeadingPixmap(Glifo::Documento, titolo.value(0), titolo.mid(1), 332, 194));
    imgEsporta01->setCursor(Qt::ArrowCursor);
    pl->addWidget(imgEsporta01, 0, Qt::AlignCenter);
    lay->addWidget(panContainer, 1);
    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnStampa = MakeButton(this, QStringLiteral("btnStampa"), QStringLiteral("Esporta e stampa"));
    auto *comandi = new QHBoxLayout;
    for (QPushButton *b : {btnAnnulla, btnStampa}) {
        b->setFixedSize(145, 28);
        b->setCursor(Qt::PointingHandCursor);
        SetFontOf(b, QStringLiteral("Verdana"), 12);
        comandi->addWidget(b);
    }
    lay->addLayout(comandi);
    setTabOrder(btnAnnulla, btnStampa);
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));
    Collega(btnAnnulla, &QPushButton::clicked, this, &TDialogoRtf::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
    Collega(btnStampa, &QPushButton::clicked, this, &TDialogoRtf::btnStampaClick);
}

void TDialogoRtf::btnStampaClick()
{
    // Spaces around the tag do not count. On a mismatch nothing is written and the dialog stays
    // open, because the closing guard does not exist yet.
    if (Trim(lblMemory->text()) != m_tag)
        return;
    // The destructor closes the dialog on every way out of the function, also when ScriviDocumento
    // returns early or throws.
    struct Chiudi {
        TDialogoRtf *dlg;
        ~Chiudi() { dlg->Close(); }
    } chiudi{this};
    ScriviDocumento();
}

void TDialogoRtf::btnAnnullaClick() { Close(); }

QByteArray DocumentoDaForm(QStringView modello, QWidget *form)
{
    return ComponiRtf(modello, [form](const QString &nome) { return TestoControllo(form, nome); });
}

void EsportaDocumentoRtf(const QString &oggetto, const QString &oggettoFile, const QString &percorso,
                         const std::function<QByteArray()> &documento)
{
    // Any answer but Yes ends here, before documento is called, so a refused export composes
    // nothing.
    if (MessageDlg(QStringLiteral("Questa procedura esporterà il testo ") + oggetto
                       + QStringLiteral(" in un documento in formato RTF.\r\n\r\nSi conferma la creazione del file?"),
                   TMsgDlgType::mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    // The document is composed at this point, from what its source holds after the confirmation.
    if (!ScriviRtf(percorso, documento())) {
        ShowMessage(QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che "
                                   "il documento non sia già aperto."));
        return;
    }
    // oggettoFile only words the question; the file opened is percorso, put in double quotes so
    // that spaces do not split it.
    if (MessageDlg(QStringLiteral("Il file ") + oggettoFile
                       + QStringLiteral(" è stato creato con successo.\r\n\r\nSi vuole aprire il documento?"),
                   TMsgDlgType::mtConfirmation, mbYes | mbNo)
        == mrYes)
        TMisc::Open(u'"' + percorso + u'"');
}
