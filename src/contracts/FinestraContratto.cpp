/*
 * Builds the window that prints or previews a contract, and carries out its commands. A definition
 * supplies the texts, colours, report model and contract form, and says whether there is a third
 * command for the vehicle check sheet. Showing the window refreshes the logo; each print or
 * preview then fills the report again from the contract form before output. The contract
 * conditions take another path: they are a file beside the program that is simply opened.
 */
#include "contracts/FinestraContratto.h"
#include "common/storage/AppDir.h"
#include "common/controls/Artwork.h"
#include "common/output/FinestraStampa.h"
#include "common/output/SchedaStampa.h"
#include "common/controls/Tasti.h"
#include "platform/Collega.h"

#include <stdexcept>

namespace {

QString ErroreStampaContratto()
{
    return QStringLiteral("Attenzione: il sistema non permette di stampare il contratto.\n\r\n\r"
                          "Accertarsi che la stampante sia pronta.");
}

} // namespace

TStampaContratto::TStampaContratto(const DefinizioneStampaContratto &d, QWidget *owner)
    : TForm(owner, true), m_def(d)
{
    SetCaption(d.caption);
    SetClientSize(d.verifica ? 363 : 364, d.altezza);
    SetFixedBorder();
    SetPosizione(Posizione::CentroProprietario);
    SetGradient(d.gradiente, Qt::white);

    auto *riquadro = Named<QWidget>(this, QStringLiteral("shpLogo"));
    riquadro->setAttribute(Qt::WA_StyledBackground);
    // The name selector keeps the white background to this panel, so the label inside it does not
    // inherit the rule.
    riquadro->setStyleSheet(QStringLiteral("#shpLogo { background: white; }"));
    riquadro->setGeometry(18, 14, 326, 207);
    imgLogo01 = MakeLabel(riquadro, QStringLiteral("imgLogo01"), QString());
    imgLogo01->setPixmap(TestoPixmap(d.titolo, d.spiegazione, 297, 173));
    imgLogo01->setGeometry(15, 17, 297, 173);

    // The commands on their bands, top to bottom, then the separator.
    const int primaBanda = d.verifica ? 232 : 240;
    auto banda = [&](int y, int altezza) {
        auto *b = new QWidget(this);
        b->setAttribute(Qt::WA_StyledBackground);
        b->setStyleSheet(QStringLiteral("background: %1;").arg(d.bande.name()));
        b->setGeometry(18, y, 326, altezza);
    };
    // Rows are 56 apart: a band of 50 and a gap of 6. With the check sheet the bands start at 232,
    // 288 and 344; without it, at 240 and 296.
    auto comando = [&](const char *nome, const QString &testo, int riga) {
        const int y = primaBanda + 56 * riga;
        // The band is made before its button because later siblings are stacked on top; the other
        // way round it would cover the button.
        banda(y, 50);
        auto *b = MakeButton(this, QString::fromLatin1(nome), testo);
        b->setGeometry(28, y + 10, 306, 30);
        return b;
    };
    btnStampa = comando("btnStampa", d.fronte, 0);
    btnCondizioni = comando("btnCondizioni", QStringLiteral("Stampa Condizioni contrattuali (retro)"), 1);
    if (d.verifica)
        btnSchedaVerifica = comando("btnSchedaVerifica", QStringLiteral("Stampa Scheda verifica stato veicolo"), 2);
    // Takes the row after the last command: 232 + 56 * 3 = 400 with the check sheet, 240 + 56 * 2
    // = 352 without.
    const int separatore = primaBanda + 56 * (d.verifica ? 3 : 2);
    banda(separatore, 6);
    btnAnteprima = MakeButton(this, QStringLiteral("btnAnteprima"), QStringLiteral("Anteprima"));
    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    btnAnteprima->setGeometry(18, separatore + (d.verifica ? 18 : 16), 130, 30);
    // 214 + 130 = 344, the right edge of the bands (18 + 326).
    btnAnnulla->setGeometry(214, separatore + (d.verifica ? 18 : 16), 130, 30);
    // Must follow the creation of all the buttons, since it styles those it finds at this moment.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setFont(FontPixel(QStringLiteral("Verdana"), 11));
        b->setCursor(Qt::PointingHandCursor);
    }

    m_logo = ImmaginiLogo(this, imgLogo, imgTemp);
    // The main report is created once here and refilled at every use.
    repDocumento = CreaModelloContratto(d.modello);

    Collega(btnStampa, &QPushButton::clicked, this, &TStampaContratto::btnStampaClick);
    Collega(btnCondizioni, &QPushButton::clicked, this, &TStampaContratto::btnCondizioniClick);
    // This button is made only when the definition asks for the check sheet.
    if (btnSchedaVerifica)
        Collega(btnSchedaVerifica, &QPushButton::clicked, this, &TStampaContratto::btnSchedaVerificaClick);
    Collega(btnAnteprima, &QPushButton::clicked, this, &TStampaContratto::btnAnteprimaClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TStampaContratto::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
}

void TStampaContratto::FormShow()
{
    // The logo of the company, else the built-in euro picture; read at every showing.
    m_logo = MostraLogo(LogoDitta(), imgLogo, imgTemp);
}

// Fills the report with the form's current values and the logo last read by FormShow. The form is
// looked up at each call, and a null one raises an exception before anything is printed.
void TStampaContratto::Compila(TfrxReport &rep, ModelloContratto modello)
{
    QWidget *contratto = m_def.contratto();
    if (!contratto)
        throw std::runtime_error("the contract form is not there");
    CompilaModelloContratto(rep, modello, contratto, m_logo);
}

void TStampaContratto::Stampa(TfrxReport &rep, ModelloContratto modello)
{
    Compila(rep, modello);
    // When printing does not succeed the window stays open, so the user can try again; it closes
    // only after a successful print.
    if (!StampaOAvvisa(rep, this, ErroreStampaContratto()))
        return;
    Close();
}

void TStampaContratto::btnStampaClick() { Stampa(*repDocumento, m_def.modello); }

void TStampaContratto::btnSchedaVerificaClick()
{
    if (!m_def.verifica)
        return;
    // Made at the first print: its vehicle drawing would hold the start-up for a whole turn.
    if (!repVerifica)
        repVerifica = CreaModelloContratto(ModelloContratto::VerificaNSC);
    // The report is kept between prints, but Stampa refills it each time, so it follows changes in
    // the form.
    Stampa(*repVerifica, ModelloContratto::VerificaNSC);
}

void TStampaContratto::btnAnteprimaClick()
{
    Compila(*repDocumento, m_def.modello);
    repDocumento->Preview(this);
    // Whether the window outlives the preview depends on the definition.
    if (m_def.chiudeDopoAnteprima)
        Close();
}

// The quotes keep a program folder with spaces in its path as one name. The window stays open.
void TStampaContratto::btnCondizioniClick() { TMisc::Open(u'"' + AppDir() + m_def.condizioni + u'"'); }

void TStampaContratto::btnAnnullaClick() { Close(); }
