#include "contracts/ContrattoRtf.h"
#include "common/AppDir.h"
#include "common/Artwork.h"
#include "common/Record.h"
#include "common/Rtf.h"
#include "common/Testo.h"
#include "platform/Collega.h"

#include <QVBoxLayout>

TStampaContrattoRtf::TStampaContrattoRtf(const DocumentoContratto &documento, QWidget *owner)
    : TForm(owner, true), m_doc(documento)
{
    SetCaption(QStringLiteral(" Esporta e stampa contratto ") + m_doc.sigla);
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
    imgEsporta01 = MakePicture(
        panContainer, QStringLiteral("imgEsporta01"),
        HeadingPixmap(Glifo::Documento, QStringLiteral("Esporta e stampa"),
                      {QStringLiteral("Contratto ") + m_doc.sigla,
                       QStringLiteral("Il pulsante sottostante esporta il contratto in un documento in formato RTF."),
                       QStringLiteral("Il testo potrà essere modificato prima di stamparlo su carta.")},
                      332, 194));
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
    Collega(btnAnnulla, &QPushButton::clicked, this, &TStampaContrattoRtf::btnAnnullaClick);
    Collega(btnStampa, &QPushButton::clicked, this, &TStampaContrattoRtf::btnStampaClick);
}

QByteArray TStampaContrattoRtf::Documento() const
{
    QWidget *form = m_doc.form();
    return ComponiRtf(m_doc.modello(), [form](const QString &nome) { return Trim(ControlText(Control(form, nome))); });
}

void TStampaContrattoRtf::btnStampaClick()
{
    if (Trim(lblMemory->text()) != m_doc.tag)
        return;
    // The dialog closes whatever the outcome.
    struct Chiudi {
        TStampaContrattoRtf *dlg;
        ~Chiudi() { dlg->Close(); }
    } chiudi{this};
    ScriviContrattoRtf();
}

void TStampaContrattoRtf::btnAnnullaClick() { Close(); }

void TStampaContrattoRtf::ScriviContrattoRtf()
{
    if (MessageDlg(QStringLiteral("Questa procedura esporterà il testo del contratto di trivanta ") + m_doc.tipo
                       + QStringLiteral(" in un documento in formato RTF.\r\n\r\nSi conferma la creazione del file?"),
                   TMsgDlgType::mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    const QString percorso = AppDir() + m_doc.file;
    if (!ScriviRtf(percorso, Documento())) {
        ShowMessage(QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che "
                                   "il documento non sia già aperto."));
        return;
    }
    if (MessageDlg(QStringLiteral("Il file del contratto ") + m_doc.sigla
                       + QStringLiteral(" è stato creato con successo.\r\n\r\nSi vuole aprire il documento?"),
                   TMsgDlgType::mtConfirmation, mbYes | mbNo)
        == mrYes)
        TMisc::Open(u'"' + percorso + u'"');
}
