#include "rates/Tariffario.h"
#include "common/AppDir.h"
#include "common/Artwork.h"
#include "common/Messaggi.h"
#include "common/Numeri.h"
#include "common/SchedaForm.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "rates/ExpTariffario.h"
#include "rates/Listino.h"
#include "rates/SchedaTariffa.h"
#include "rates/TrovaTariffa.h"
#include "shell/Dialoghi.h"
#include "shell/Guida.h"
#include "shell/Navigazione.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

DEFINE_RECORD_FIELDS(TRecTariffa, TRECTARIFFA_FIELDS)

TfrmTariffario *frmTariffario = nullptr;

QString ArchivioTariffario() { return AppDir() + QStringLiteral("Tariffario.pro"); }

namespace {

const QStringList kClassi = {QStringLiteral("Compatta"), QStringLiteral("Economica"), QStringLiteral("Grande"),
                             QStringLiteral("Intermedia"), QStringLiteral("Lusso"), QStringLiteral("Mini"),
                             QStringLiteral("Premium"), QStringLiteral("Speciale")};

} // namespace

TfrmTariffario::TfrmTariffario(QWidget *owner) : TForm(owner)
{
    SetCaption(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Tariffario Noleggi"));
    SetMaximised(true);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    resize(1200, 800);

    auto *lay = new QVBoxLayout(this);
    panInfo = MakeLabel(this, QStringLiteral("panInfo"), QStringLiteral("Pronto per stampare una nuova scheda..."));
    lblPosizione = MakeLabel(this, QStringLiteral("lblPosizione"), QString());
    lblPosizione->setMinimumWidth(60);
    lblPosizione->setAlignment(Qt::AlignCenter);

    // Toolbar: six white groups.
    auto *toolbar = new QHBoxLayout;
    auto group = [&](std::initializer_list<QWidget *> ws) { toolbar->addWidget(GruppoComandi(this, ws, panInfo)); };
    auto cmd = [&](const char *name, const char *caption, const char *status) {
        return Comando(this, QString::fromLatin1(name), QString::fromUtf8(caption), panInfo, QString::fromUtf8(status));
    };
    cmdNuovo = cmd("cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.");
    cmdDuplica = cmd("cmdDuplica", "Duplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.");
    cmdSalva = cmd("cmdSalva", "Salva", "Salva la scheda corrente in archivio.");
    cmdTrova = cmd("cmdTrova", "Trova", "Trova una scheda in archivio.");
    cmdFile = cmd("cmdFile", "Allega file", "Allega file alla scheda corrente.");
    cmdStampa = cmd("cmdStampa", "Stampa scheda", "Stampa la scheda corrente.");
    cmdPrimo = cmd("cmdPrimo", "|<", "Visualizza la prima scheda in archivio.");
    cmdIndietro = cmd("cmdIndietro", "<", "Visualizza la scheda precedente in archivio.");
    cmdAvanti = cmd("cmdAvanti", ">", "Visualizza la scheda successiva in archivio.");
    cmdUltimo = cmd("cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.");
    cmdEsporta = cmd("cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.");
    cmdListino = cmd("cmdListino", "Listino", "Visualizza il listino delle tariffe.");
    cmdGuida = cmd("cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.");
    cmdEsci = cmd("cmdEsci", "Esci", "Esci da questa schermata di lavoro.");
    group({cmdNuovo, cmdDuplica, cmdSalva, cmdTrova});
    group({cmdFile});
    group({cmdStampa});
    group({cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo});
    group({cmdEsporta, cmdListino});
    group({cmdGuida, cmdEsci});
    lay->addLayout(toolbar);

    // Inputs, in record order.
    auto combo = [&](const char *name, const QStringList &items) {
        return ComboModificabile(this, QString::fromLatin1(name), items);
    };
    auto edit = [&](const char *name) { return MakeEdit(this, QString::fromLatin1(name)); };
    txtTariffa = combo("txtTariffa", TipiTariffa());
    txtDescrizione = edit("txtDescrizione");
    txtCodice = edit("txtCodice");
    txtImporto = edit("txtImporto");
    txtConteggio = edit("txtConteggio");
    txtEccedenza = edit("txtEccedenza");
    txtVeicolo = combo("txtVeicolo", TipiVeicolo());
    txtClasse = combo("txtClasse", kClassi);
    txtAlimentazione = combo("txtAlimentazione", Alimentazioni());
    txtPosti = edit("txtPosti");
    txtRitiro = edit("txtRitiro");
    txtRiconsegna = edit("txtRiconsegna");
    txtListino = edit("txtListino");
    txtPrezzoList = edit("txtPrezzoList");
    txtDescList = edit("txtDescList");
    txtPagamento = edit("txtPagamento");
    txtBanca = edit("txtBanca");
    txtCauzione = edit("txtCauzione");
    txtIban = edit("txtIban");
    txtIntestatario = edit("txtIntestatario");
    txtNote = edit("txtNote");
    txtPatente = edit("txtPatente");
    txtDocumenti = edit("txtDocumenti");
    txtAssicurazioni = edit("txtAssicurazioni");
    txtRequisiti = edit("txtRequisiti");
    QLabel **allegati[] = {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03};
    const char *nomiAllegati[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
    for (int i = 0; i < 6; ++i)
        *allegati[i] = HiddenLabel(this, QString::fromLatin1(nomiAllegati[i]));
    btnIban = MakePicture(this, QStringLiteral("btnIban"), CaptionPixmap(QStringLiteral("IBAN"), QColor(0x1F, 0x5F, 0xBF), 48, 24));
    TestoDiStato(btnIban, panInfo, QStringLiteral("Controlla l'IBAN."));

    // Six sections in two columns.
    struct Campo { QWidget *input; const char *label; };
    auto section = [&](const QString &title, std::initializer_list<Campo> campi) {
        std::vector<RigaSezione> rows;
        for (const auto &c : campi) {
            QWidget *box = Cornice(c.input);
            if (c.input == txtIban)
                box = Affianca(box, btnIban);
            rows.emplace_back(QString::fromUtf8(c.label), box);
        }
        return Sezione(this, title, rows, panInfo);
    };
    auto *grid = new QGridLayout;
    grid->addWidget(section(QStringLiteral("Tariffa"), {{txtTariffa, "Tariffa:"}, {txtDescrizione, "Descrizione:"},
                                                        {txtCodice, "Codice:"}, {txtImporto, "Importo unitario:"}}), 0, 0);
    grid->addWidget(section(QStringLiteral("Metodo di conteggio"),
                            {{txtConteggio, "Criterio conteggio (usato per calcolare ore, giorni ecc.):"},
                             {txtEccedenza, "Criterio calcolo eccedenza:"}}), 0, 1);
    grid->addWidget(section(QStringLiteral("Veicolo"), {{txtVeicolo, "Tipo veicolo:"}, {txtClasse, "Classe veicolo:"},
                                                        {txtAlimentazione, "Alimentazione:"}, {txtPosti, "Posti:"},
                                                        {txtRitiro, "Modalità di ritiro:"},
                                                        {txtRiconsegna, "Modalità di riconsegna:"}}), 1, 0);
    grid->addWidget(section(QStringLiteral("Listino"), {{txtListino, "Listino di appartenenza:"},
                                                        {txtPrezzoList, "Prezzo in listino:"},
                                                        {txtDescList, "Descrizione in listino:"}}), 1, 1);
    grid->addWidget(section(QStringLiteral("Pagamento"), {{txtPagamento, "Modalità di pagamento:"},
                                                          {txtBanca, "Banca d'appoggio:"}, {txtCauzione, "Cauzione:"},
                                                          {txtIban, "IBAN:"}, {txtIntestatario, "Intestatario C/C:"},
                                                          {txtNote, "Note:"}}), 2, 0);
    grid->addWidget(section(QStringLiteral("Requisiti"), {{txtPatente, "Patente:"},
                                                          {txtDocumenti, "Documenti richiesti:"},
                                                          {txtAssicurazioni, "Assicurazioni:"},
                                                          {txtRequisiti, "Altri requisiti:"}}), 2, 1);
    lay->addLayout(grid, 1);

    lay->addWidget(BarraStato(this, panInfo));
    TestoDiStato(this, panInfo, QString());

    ApplyCapacities<TRecTariffa>(this);
    CatenaInvio(Ingressi());
    for (QLineEdit *amount : {txtImporto, txtPrezzoList})
        OnKeyDown(amount, [](int &key, QChar &ch, Qt::KeyboardModifiers) {
            if (!IsEnter(key))
                FiltroImporto(key, ch);
        });
    OnFocus(txtImporto, nullptr, [this] { txtImportoExit(); });
    OnFocus(txtPrezzoList, nullptr, [this] { txtPrezzoListExit(); });
    for (QComboBox *c : {txtTariffa, txtVeicolo, txtClasse, txtAlimentazione})
        OnFocus(c, [c] { DeselezionaCombo(c); }, nullptr);
    MaiuscoleTrim(txtIban);

    m_registro = std::make_unique<Registro>(this, TRecTariffa::Fields(), int(sizeof(TRecTariffa)),
                                            [] { return ArchivioTariffario(); }, lblPosizione);

    connect(cmdNuovo, &QPushButton::clicked, this, &TfrmTariffario::cmdNuovoClick);
    connect(cmdDuplica, &QPushButton::clicked, this, &TfrmTariffario::cmdDuplicaClick);
    connect(cmdSalva, &QPushButton::clicked, this, &TfrmTariffario::cmdSalvaClick);
    connect(cmdTrova, &QPushButton::clicked, this, &TfrmTariffario::cmdTrovaClick);
    connect(cmdFile, &QPushButton::clicked, this, &TfrmTariffario::cmdFileClick);
    connect(cmdStampa, &QPushButton::clicked, this, &TfrmTariffario::cmdStampaClick);
    connect(cmdPrimo, &QPushButton::clicked, this, &TfrmTariffario::cmdPrimoClick);
    connect(cmdIndietro, &QPushButton::clicked, this, &TfrmTariffario::cmdIndietroClick);
    connect(cmdAvanti, &QPushButton::clicked, this, &TfrmTariffario::cmdAvantiClick);
    connect(cmdUltimo, &QPushButton::clicked, this, &TfrmTariffario::cmdUltimoClick);
    connect(cmdEsporta, &QPushButton::clicked, this, &TfrmTariffario::cmdEsportaClick);
    connect(cmdListino, &QPushButton::clicked, this, &TfrmTariffario::cmdListinoClick);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmTariffario::cmdGuidaClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmTariffario::cmdEsciClick);
    connect(btnIban, &ClickLabel::clicked, this, &TfrmTariffario::btnIbanClick);
}

std::vector<QWidget *> TfrmTariffario::Ingressi() const
{
    return {txtTariffa, txtDescrizione, txtCodice, txtImporto, txtConteggio, txtEccedenza, txtVeicolo,
            txtClasse, txtAlimentazione, txtPosti, txtRitiro, txtRiconsegna, txtListino, txtPrezzoList,
            txtDescList, txtPagamento, txtBanca, txtCauzione, txtIban, txtIntestatario, txtNote,
            txtPatente, txtDocumenti, txtAssicurazioni, txtRequisiti};
}

void TfrmTariffario::PulisciScheda()
{
    ClearForm<TRecTariffa>(this);
    txtImporto->setText(QStringLiteral("0,00"));
    txtPrezzoList->setText(QStringLiteral("0,00"));
    for (QComboBox *c : {txtTariffa, txtVeicolo, txtClasse, txtAlimentazione})
        SvuotaCombo(c);
    lblPosizione->clear();
    txtTariffa->setFocus();
}

void TfrmTariffario::FormShow() { PulisciScheda(); }

void TfrmTariffario::FormClose() { TornaAlMenu(this); }

void TfrmTariffario::cmdNuovoClick() { PulisciScheda(); }

void TfrmTariffario::cmdDuplicaClick() { m_registro->Duplica(txtTariffa); }

void TfrmTariffario::cmdSalvaClick()
{
    if (!CampiRichiesti({{txtTariffa, QStringLiteral("il tipo di tariffa")},
                         {txtDescrizione, QStringLiteral("la descrizione della tariffa")},
                         {txtCodice, QStringLiteral("il codice della tariffa")},
                         {txtListino, QStringLiteral("il nome del listino di appartenenza della tariffa")},
                         {txtDescList, QStringLiteral("la descrizione della tariffa da riportare in listino")}}))
        return;
    if (!ImportiCheStanno({{txtImporto, QStringLiteral("Importo unitario")},
                                 {txtPrezzoList, QStringLiteral("Prezzo in listino")}}, 4))
        return;
    m_registro->Salva();
}

void TfrmTariffario::cmdTrovaClick() { ApriModale<TfrmTrovaTariffa>(this, Tag::tariffario); }

void TfrmTariffario::cmdFileClick() { ApriAllegati(this, Tag::tariffario); }

void TfrmTariffario::cmdStampaClick() { StampaSchedaTariffa(this); }

void TfrmTariffario::cmdPrimoClick() { m_registro->Primo(); }
void TfrmTariffario::cmdIndietroClick() { m_registro->Indietro(); }
void TfrmTariffario::cmdAvantiClick() { m_registro->Avanti(); }
void TfrmTariffario::cmdUltimoClick() { m_registro->Ultimo(); }

void TfrmTariffario::cmdEsportaClick() { ApriModale<TfrmExpTariffario>(this); }

void TfrmTariffario::cmdListinoClick()
{
    auto dlg = std::make_unique<TfrmListino>(this);
    if (auto *tipologia = dlg->findChild<QLineEdit *>(QStringLiteral("txtTipologia")))
        tipologia->setText(Trim(txtListino->text()));
    dlg->ShowModal();
}

void TfrmTariffario::cmdGuidaClick()
{
    MostraGuida(this, QStringLiteral("Applicazione Tariffario Noleggi."),
                ParagrafiGuida({
                    QStringLiteral("L'applicazione Tariffario Noleggi conserva listini differenziati dei servizi "
                                   "dell'attività di noleggio, richiamabili con pochi clic durante la compilazione di "
                                   "un contratto di trivanta con o senza conducente."),
                    QStringLiteral("Ogni scheda riporta il tipo di tariffa (oraria, giornaliera, weekend, settimanale o "
                                   "chilometrica), la descrizione, il codice, l'importo unitario, il veicolo, le "
                                   "modalità di pagamento, le assicurazioni, i documenti richiesti, le modalità di "
                                   "ritiro e riconsegna, la patente e i criteri di conteggio e di eccedenza."),
                    QStringLiteral("Per inserire una scheda premere Nuovo, compilare i campi e premere Salva; per "
                                   "modificarne una, visualizzarla con le frecce o con la ricerca, apportare le "
                                   "modifiche e premere Salva."),
                    QStringLiteral("Il pulsante Duplica aiuta a registrare più schede dello stesso servizio, per "
                                   "esempio i prezzi stagionali: visualizzare la scheda, premere Duplica, modificare i "
                                   "dati e premere Salva."),
                    QStringLiteral("La ricerca avanzata accetta più criteri contemporaneamente."),
                    QStringLiteral("Il pulsante Esporta archivio scrive tutte le schede in un foglio di calcolo in "
                                   "formato XLS."),
                }));
}

void TfrmTariffario::cmdEsciClick() { Close(); }

void TfrmTariffario::btnIbanClick() { ApriControllo(this, Dialogo::Iban, txtIban->text()); }

void TfrmTariffario::txtImportoExit() { NormalizzaImporto(txtImporto, 4, QStringLiteral("0,00")); }
void TfrmTariffario::txtPrezzoListExit() { NormalizzaImporto(txtPrezzoList, 4, QStringLiteral("0,00")); }
