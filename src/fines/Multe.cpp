#include "fines/Multe.h"
#include "common/FiltroIncollato.h"
#include "common/Risorse.h"
#include "common/Artwork.h"
#include "common/Date.h"
#include "common/ErroriFile.h"
#include "common/Impostazioni.h"
#include "common/Messaggi.h"
#include "common/Moduli.h"
#include "common/Numeri.h"
#include "common/Province.h"
#include "common/RigaLista.h"
#include "common/SchedaForm.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "fines/ExpMulte.h"
#include "fines/ImpContrattiNSC.h"
#include "fines/Sospeso.h"
#include "fines/StampaRicorso.h"
#include "fines/TrovaMulte.h"
#include "platform/Collega.h"
#include "common/Archive.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

DEFINE_RECORD_FIELDS(TRecMulta, TRECMULTA_FIELDS)

TfrmMulte *frmMulte = nullptr;

namespace {

const QColor kBlu(0x1F, 0x4E, 0x9A);
const QString kSezione = QStringLiteral("Multe");
const QString kZeroImporto = QStringLiteral("0,00");

QStringList guida()
{
    return ParagrafiRisorsa(QStringLiteral(":/fines/testi/Multe.txt"));
}

// A white section: its rows of captions over inputs, each input with its share of the width.
using CellaSezione = std::pair<QWidget *, int>;
QGroupBox *sezione(QWidget *parent, const QString &titolo, QLabel *panInfo,
                   const std::vector<std::vector<CellaSezione>> &righe)
{
    auto *g = SectionPanel(parent, titolo);
    g->setStyleSheet(QStringLiteral("QGroupBox { background: white; font-weight: bold; }"));
    auto *v = new QVBoxLayout(g);
    v->setContentsMargins(6, 2, 6, 4);
    v->setSpacing(2);
    for (const auto &riga : righe) {
        auto *h = new QHBoxLayout;
        h->setSpacing(8);
        for (const auto &[cella, quota] : riga)
            h->addWidget(cella, quota, Qt::AlignBottom);
        v->addLayout(h);
    }
    TestoDiStato(g, panInfo, QString());
    return g;
}

} // namespace

QString RigaElencoMulte(const TRecMulta &r)
{
    RigaLista l;
    l.Colonna(r.Infrazione, 35) << u"  Art. ";
    l.Colonna(r.Articolo, 15) << u"  Cl. ";
    l.Colonna(r.Cliente, 25) << u"  Verb. n. ";
    l.Inizio() << r.NumVerb << u" del " << r.DataVerb;
    l.Colonna(25) << u"  Esito: " << r.Esito;
    return std::move(l).Testo();
}

TfrmMulte::TfrmMulte(QWidget *owner)
    : TRegistroForm(owner, {.record = TipoRecord::Di<TRecMulta>(),
                            .titolo = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Ruzazeru ricorsi contro multe"),
                            .comandi = {{Cmd::Nuovo}, {Cmd::Salva}, {Cmd::Trova}, {Cmd::Allega},
                                        {Cmd::Stampa, nullptr, "Esporta e stampa il ricorso corrente."},
                                        {Cmd::Esporta}, {Cmd::Guida}, {Cmd::Esci}},
                            .allegati = Tag::multe,
                            .titoloGuida = QStringLiteral("Applicazione Ruzazeru ricorsi contro multe."),
                            .guida = guida(),
                            .pronto = QStringLiteral("Pronto per stampare una nuova scheda...")})
{
    QWidget *panel = Contenitore();
    txtProvRes = ComboProvince(panel, QStringLiteral("txtProvRes"));
    txtProvNasc = ComboProvince(panel, QStringLiteral("txtProvNasc"));
    txtVeicolo = ComboModificabile(panel, QStringLiteral("txtVeicolo"), TipiVeicolo());
    OnFocus(txtVeicolo, [this] { DeselezionaCombo(txtVeicolo); }, nullptr);
    chkSospeso = Named<QCheckBox>(panel, QStringLiteral("chkSospeso"), QStringLiteral("In sospeso"));
    CreaCampi();
    for (QWidget *w : Ingressi())
        SetFontOf(w, QStringLiteral("Verdana"), 12, true);
    SetFontOf(chkSospeso, QStringLiteral("Verdana"), 12, true);
    for (QLineEdit *e : {txtDataVerb, txtDataNot, txtDataNasc, txtDataContratto, txtDataInizio, txtDataFine,
                         txtDataInf, txtData, txtOraInizio, txtOraFine, txtOraInf})
        e->setAlignment(Qt::AlignCenter);
    txtImporto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cmdImporta = NuovoComando("cmdImporta", "Importa",
                              "Importa i dati dall'archivio annuale dei contratti di trivanta senza conducente.");
    cmdSospeso = NuovoComando("cmdSospeso", "In sospeso", "Visualizza l'elenco dei ricorsi in sospeso.");
    btnCodFisc = NuovaImmagine("btnCodFisc", CaptionPixmap(QStringLiteral("CF"), kBlu, 32, 26),
                               "Controlla il codice fiscale.");

    // The seven sections, in the order of the Enter ring.
    auto c = [&](const char *caption, QWidget *input, QWidget *accanto = nullptr) {
        return CampoSopra(panel, QString::fromUtf8(caption), input, accanto);
    };
    auto *ditta = sezione(panel, QStringLiteral(" Ditta "), panInfo, {{{c("Ditta trivanta:", txtDitta), 1}}});
    auto *contatto = sezione(panel, QStringLiteral(" Referente "), panInfo,
                             {{{c("Nome contatto:", txtNomeCont), 3}, {c("Tel. contatto:", txtTelCont), 2}}});
    auto *verbale = sezione(panel, QStringLiteral(" Verbale "), panInfo, {
        {{c("Verbale n.", txtNumVerb), 2}, {c("Data verbale:", txtDataVerb), 1},
         {c("Ente emittente:", txtEnteVerb), 3}, {c("Città:", txtCittaVerb), 2}},
        {{c("Agente accertatore:", txtAgente), 2}, {c("Data notifica:", txtDataNot), 1},
         {c("Importo sanzione:", txtImporto), 1}, {c("Proprietario veicolo:", txtProprietario), 4}},
    });
    auto *cliente = sezione(panel, QStringLiteral(" Cliente "), panInfo, {
        {{c("Cliente responsabile:", txtCliente), 3},
         {c("Residente in Via / Piazza e numero civico:", txtIndirizzoRes), 4},
         {c("Comune di residenza:", txtComuneRes), 3}, {c("Prov.", txtProvRes), 0}, {c("CAP:", txtCapRes), 0}},
        {{c("Codice fiscale:", txtCodFisc, btnCodFisc), 3}, {c("Tel.", txtRecapito), 2},
         {c("Data di nascita:", txtDataNasc), 2}, {c("Comune di nascita:", txtComuneNasc), 3},
         {c("Prov.", txtProvNasc), 0}},
    });
    auto *contratto = sezione(panel, QStringLiteral(" Contratto di noleggio "), panInfo, {
        {{c("Contratto n.", txtNumContratto), 2}, {c("Data contratto:", txtDataContratto), 1},
         {c("Data inizio noleggio:", txtDataInizio), 1}, {c("Ora inizio:", txtOraInizio), 1},
         {c("Data fine noleggio:", txtDataFine), 1}, {c("Ora fine:", txtOraFine), 1}},
    });
    auto *veicolo = sezione(panel, QStringLiteral(" Veicolo "), panInfo, {
        {{c("Tipo veicolo:", txtVeicolo), 2}, {c("Marca:", txtMarca), 2}, {c("Modello:", txtModello), 2},
         {c("Targa:", txtTarga), 1}},
    });
    auto *infrazione = sezione(panel, QStringLiteral(" Infrazione e ricorso "), panInfo, {
        {{c("Infrazione:", txtInfrazione), 5}, {c("Articolo violato:", txtArticolo), 2},
         {c("Data infrazione:", txtDataInf), 1}, {c("Ora infrazione:", txtOraInf), 1}},
        {{c("Esito ricorso:", txtEsito), 3}, {c("Luogo:", txtLuogo), 2}, {c("Data:", txtData), 1},
         {c("Firma:", txtFirma), 2}, {chkSospeso, 0}},
    });
    for (QWidget *piccolo : std::initializer_list<QWidget *>{txtProvRes, txtProvNasc})
        piccolo->setFixedWidth(62);
    txtCapRes->setFixedWidth(72);

    auto *lay = new QVBoxLayout(panel);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(4);
    lay->addWidget(BarraComandi({{cmdNuovo, cmdSalva, cmdTrova}, {cmdImporta}, {cmdFile}, {cmdStampa},
                                 Navigazione(), {cmdSospeso}, {cmdEsporta}, {cmdGuida, cmdEsci}}));
    for (QPushButton *b : {cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo})
        b->setFixedWidth(30);
    auto *testata = new QHBoxLayout;
    testata->addWidget(ditta, 3);
    testata->addWidget(contatto, 2);
    lay->addLayout(testata);
    for (QWidget *s : std::initializer_list<QWidget *>{verbale, cliente, contratto, veicolo, infrazione})
        lay->addWidget(s);
    lay->addStretch(1);
    lay->addWidget(BarraStato());
    for (QPushButton *b : panel->findChildren<QPushButton *>())
        b->setCursor(Qt::PointingHandCursor);

    Richiesti({{txtDitta, QStringLiteral("il nome della Ditta di trivanta")},
               {txtNumVerb, QStringLiteral("il numero di verbale")},
               {txtDataVerb, QStringLiteral("il numero la data del verbale")},
               {txtEnteVerb, QStringLiteral("l'Ente che ha emesso il verbale")},
               {txtCittaVerb, QStringLiteral("la città dell'Ente che ha emesso il verbale")},
               {txtCliente, QStringLiteral("il nome del Cliente")},
               {txtInfrazione, QStringLiteral("l'infrazione commessa dal Cliente")}});

    // Field editing: capacities and the Enter ring, the amount, the codes.
    FineCampi();
    setTabOrder(txtFirma, chkSospeso);
    FiltroCampo(txtImporto, FiltroImporto);
    OnFocus(txtImporto, nullptr, [this] { txtImportoExit(); });
    for (QLineEdit *e : {txtCodFisc, txtTarga, txtProvRes->lineEdit(), txtProvNasc->lineEdit()})
        MaiuscoleTrim(e);
    for (QComboBox *prov : {txtProvRes, txtProvNasc})
        OnFocus(prov, nullptr, [prov] { prov->setEditText(Trim(UpperAZ(prov->currentText()))); });

    const std::pair<QPushButton *, void (TfrmMulte::*)()> comandi[] = {
        {cmdImporta, &TfrmMulte::cmdImportaClick},
        {cmdSospeso, &TfrmMulte::cmdSospesoClick},
    };
    for (const auto &[comando, gestore] : comandi)
        Collega(comando, &QPushButton::clicked, this, gestore);
    Collega(btnCodFisc, &ClickLabel::clicked, this, &TfrmMulte::btnCodFiscClick);
}

std::vector<std::pair<QString, QWidget *>> TfrmMulte::Impostazioni() const
{
    return {{QStringLiteral("Ditta"), txtDitta},
            {QStringLiteral("Nome Contatto"), txtNomeCont},
            {QStringLiteral("Telefono Contatto"), txtTelCont},
            {QStringLiteral("Luogo"), txtLuogo},
            {QStringLiteral("Firma"), txtFirma}};
}

void TfrmMulte::FormShow()
{
    LeggiSezione(FileTrivanta(), kSezione, Impostazioni());
    TRegistroForm::FormShow();
}

void TfrmMulte::FormClose()
{
    // The company data shown become the defaults of the next showing.
    try {
        ScriviSezione(FileTrivanta(), kSezione, Impostazioni());
    } catch (const EInOutError &) {
        MessageDlg(ErroreScrittura(FileTrivanta()), TMsgDlgType::mtError, mbOK);
    }
    TRegistroForm::FormClose();
}

void TfrmMulte::PulisciScheda()
{
    // The company data stay as they are shown.
    std::vector<std::pair<QWidget *, QString>> tenuti;
    for (const auto &[chiave, controllo] : Impostazioni())
        tenuti.emplace_back(controllo, ControlText(controllo));
    TRegistroForm::PulisciScheda();
    for (const auto &[controllo, testo] : tenuti)
        SetControlText(controllo, testo);
    txtImporto->setText(kZeroImporto);
    txtData->setText(DataInTesto(QDate::currentDate()));
    txtNumVerb->setFocus();
}

bool TfrmMulte::ControlliSalvataggio()
{
    // An amount is stored whole or not at all.
    return ImportiCheStanno({{txtImporto, QStringLiteral("Importo sanzione")}}, 4);
}

void TfrmMulte::txtImportoExit() { NormalizzaImporto(txtImporto, 4, kZeroImporto); }

void TfrmMulte::cmdTrovaClick() { ApriModale<TfrmTrovaMulte>(this, Tag::multe); }
void TfrmMulte::cmdImportaClick() { ApriModale<TfrmImpContrattiNSC>(this, Tag::multe); }
void TfrmMulte::cmdStampaClick() { ApriModale<TfrmStampaRicorso>(this, Tag::multe); }
void TfrmMulte::cmdSospesoClick() { ApriModale<TfrmSospeso>(this); }
void TfrmMulte::cmdEsportaClick() { ApriModale<TfrmExpMulte>(this); }
void TfrmMulte::btnCodFiscClick() { ApriControlloCodice(this, txtCodFisc->text()); }
