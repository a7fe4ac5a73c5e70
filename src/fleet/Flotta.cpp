#include "fleet/Flotta.h"
#include "common/AppDir.h"
#include "common/Artwork.h"
#include "common/Messaggi.h"
#include "common/SchedaForm.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "customers/TrovaClienti.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/SchedaAutomezzo.h"
#include "fleet/TrovaFlotta.h"
#include "shell/Dialoghi.h"
#include "shell/Guida.h"
#include "shell/Navigazione.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

DEFINE_RECORD_FIELDS(TRecAutomezzo, TRECAUTOMEZZO_FIELDS)

TfrmFlotta *frmFlotta = nullptr;

QString ArchivioFlotta() { return AppDir() + QStringLiteral("Flotta_Automezzi.pro"); }

TfrmFlotta::TfrmFlotta(QWidget *owner) : TForm(owner)
{
    SetCaption(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Parco Automezzi"));
    SetMaximised(true);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    resize(1200, 800);
    panInfo = MakeLabel(this, QStringLiteral("panInfo"), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    lblPosizione = MakeLabel(this, QStringLiteral("lblPosizione"), QString());
    lblPosizione->setMinimumWidth(60);
    lblPosizione->setAlignment(Qt::AlignCenter);
    SetFontOf(lblPosizione, QStringLiteral("Verdana"), 12, true);
    TestoDiStato(lblPosizione, panInfo, QString());

    auto edit = [&](const char *name) {
        auto *e = MakeEdit(this, QString::fromLatin1(name));
        SetFontOf(e, QStringLiteral("Verdana"), 12, true);
        return e;
    };
    auto combo = [&](const char *name, const QStringList &items) {
        auto *c = ComboModificabile(this, QString::fromLatin1(name), items);
        SetFontOf(c, QStringLiteral("Verdana"), 12, true);
        return c;
    };
    txtVeicolo = combo("txtVeicolo", TipiVeicolo());
    txtMarca = edit("txtMarca");
    txtModello = edit("txtModello");
    txtColore = edit("txtColore");
    txtAlimentazione = combo("txtAlimentazione", Alimentazioni());
    txtTarga = edit("txtTarga");
    txtImpianti = edit("txtImpianti");
    txtTelaio = edit("txtTelaio");
    txtImmatricolazione = edit("txtImmatricolazione");
    txtCilindrata = edit("txtCilindrata");
    txtCavalli = edit("txtCavalli");
    txtDataAcq = edit("txtDataAcq");
    txtPrezzoAcq = edit("txtPrezzoAcq");
    txtTelepass = edit("txtTelepass");
    txtPosti = edit("txtPosti");
    txtPeso = edit("txtPeso");
    txtViacard = edit("txtViacard");
    txtLitro = edit("txtLitro");
    txtUso = edit("txtUso");
    txtPneumatici = edit("txtPneumatici");
    txtAssi = edit("txtAssi");
    txtAmbientale = edit("txtAmbientale");
    txtOfficina = edit("txtOfficina");
    txtCompagnia = edit("txtCompagnia");
    txtIncidenti = edit("txtIncidenti");
    txtStato = combo("txtStato", {QStringLiteral("Ottimo"), QStringLiteral("Buono"), QStringLiteral("Discreto"),
                                  QStringLiteral("Utilizzabile"), QStringLiteral("Precario"),
                                  QStringLiteral("Da rottamare")});
    txtConducente = edit("txtConducente");
    txtCodFisc = edit("txtCodFisc");
    txtRecapito = edit("txtRecapito");
    txtNote = edit("txtNote");
    chkDisponibile = Named<QCheckBox>(this, QStringLiteral("chkDisponibile"), QStringLiteral("Veicolo disponibile"));
    TestoDiStato(chkDisponibile, panInfo,
                 QStringLiteral("Spunta questa casella per annotare che il veicolo è attualmente disponibile."));
    QLabel **allegati[] = {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03};
    const char *nomi[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
    for (int i = 0; i < 6; ++i)
        *allegati[i] = HiddenLabel(this, QString::fromLatin1(nomi[i]));
    impAutomezzo = MakePicture(this, QStringLiteral("impAutomezzo"), GlifoPixmap(Glifo::Persona, 26, QColor(0x1F, 0x5F, 0xBF)));
    TestoDiStato(impAutomezzo, panInfo,
                 QStringLiteral("Importa i dati del proprietario o responsabile del veicolo dall'archivio anagrafico "
                                "dei clienti."));
    btnCodFisc = MakePicture(this, QStringLiteral("btnCodFisc"), CaptionPixmap(QStringLiteral("CF"), QColor(0x1F, 0x5F, 0xBF), 32, 26));
    TestoDiStato(btnCodFisc, panInfo, QStringLiteral("Controlla il codice fiscale."));

    // Fields: nine rows in the order of the Enter chain, then the owner and the notes.
    auto *fields = new QWidget(this);
    auto *grid = new QGridLayout(fields);
    auto cell = [&](int row, int col, const char *label, QWidget *input, int span = 1) {
        auto *box = new QWidget(fields);
        auto *bl = new QVBoxLayout(box);
        bl->setContentsMargins(0, 0, 0, 0);
        bl->setSpacing(0);
        bl->addWidget(new QLabel(QString::fromUtf8(label), box));
        bl->addWidget(input->objectName().startsWith(QLatin1String("txt")) ? static_cast<QWidget *>(Cornice(input)) : input);
        grid->addWidget(box, row, col, 1, span);
    };
    cell(0, 0, "Tipo veicolo:", txtVeicolo);
    cell(0, 1, "Marca:", txtMarca);
    cell(0, 2, "Modello:", txtModello, 2);
    cell(1, 0, "Colore:", txtColore);
    cell(1, 1, "Alimentazione:", txtAlimentazione);
    cell(1, 2, "Targa:", txtTarga, 2);
    cell(2, 0, "Impianti e accessori:", txtImpianti, 2);
    cell(2, 2, "Telaio:", txtTelaio);
    cell(2, 3, "Data immatricolazione:", txtImmatricolazione);
    cell(3, 0, "Cilindrata:", txtCilindrata);
    cell(3, 1, "Cavalli fiscali / kW:", txtCavalli);
    cell(3, 2, "Data acquisto:", txtDataAcq);
    cell(3, 3, "Prezzo acquisto:", txtPrezzoAcq);
    cell(4, 0, "Apparato Telepass:", txtTelepass);
    cell(4, 1, "Numero posti:", txtPosti);
    cell(4, 2, "Peso massimo (in t):", txtPeso, 2);
    cell(5, 0, "Tessera Viacard:", txtViacard);
    cell(5, 1, "Km al litro:", txtLitro);
    cell(5, 2, "Destinazione ed uso:", txtUso, 2);
    cell(6, 0, "Pneumatici:", txtPneumatici, 2);
    cell(6, 2, "Numero assi:", txtAssi);
    cell(6, 3, "Compatibilità ambientale:", txtAmbientale);
    cell(7, 0, "Estremi Libretto di circolazione e Certificato di proprietà:", txtOfficina, 3);
    cell(7, 3, "Compagnia assicurazione:", txtCompagnia);
    cell(8, 0, "Incidenti subiti:", txtIncidenti, 3);
    cell(8, 3, "Stato veicolo:", txtStato);
    auto *proprietario = SectionPanel(fields, QStringLiteral("Proprietario o responsabile"));
    auto *ol = new QGridLayout(proprietario);
    auto ownerCell = [&](int col, const char *label, QWidget *input, QWidget *button) {
        ol->addWidget(new QLabel(QString::fromUtf8(label), proprietario), 0, col);
        ol->addWidget(Affianca(Cornice(input), button), 1, col);
    };
    ownerCell(0, "Proprietario o responsabile:", txtConducente, impAutomezzo);
    ownerCell(1, "Codice fiscale:", txtCodFisc, btnCodFisc);
    ol->addWidget(new QLabel(QStringLiteral("Telefono preferenziale:"), proprietario), 0, 2);
    ol->addWidget(Cornice(txtRecapito), 1, 2);
    grid->addWidget(proprietario, 9, 0, 1, 4);
    cell(10, 0, "Note:", txtNote, 3);
    grid->addWidget(chkDisponibile, 10, 3, Qt::AlignBottom);
    grid->setRowStretch(11, 1);
    TestoDiStato(fields, panInfo, QString());

    // Commands: a column on the right with the navigation strip below it.
    auto cmd = [&](const char *name, const char *caption, const char *status) {
        return Comando(this, QString::fromLatin1(name), QString::fromUtf8(caption), panInfo, QString::fromUtf8(status));
    };
    cmdNuovo = cmd("cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.");
    cmdDuplica = cmd("cmdDuplica", "Duplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.");
    cmdAllega = cmd("cmdAllega", "Allega file", "Allega file alla scheda corrente.");
    cmdSalva = cmd("cmdSalva", "Salva", "Salva la scheda corrente in archivio.");
    cmdTrova = cmd("cmdTrova", "Trova", "Trova una scheda in archivio.");
    cmdAnteprima = cmd("cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa.");
    cmdStampa = cmd("cmdStampa", "Stampa", "Stampa la scheda corrente.");
    cmdPDF = cmd("cmdPDF", "Crea PDF", "Esporta la scheda in formato PDF.");
    cmdDisponibili = cmd("cmdDisponibili", "Disponibili", "Visualizza il riepilogo dei veicoli attualmente disponibili.");
    cmdEsporta = cmd("cmdEsporta", "Esporta archivio", "Esporta le schede in archivio in un file di Microsoft Excel.");
    cmdGuida = cmd("cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.");
    cmdEsci = cmd("cmdEsci", "Esci", "Esci da questa schermata di lavoro.");
    cmdPrimo = cmd("cmdPrimo", "|<", "Visualizza la prima scheda in archivio.");
    cmdIndietro = cmd("cmdIndietro", "<", "Visualizza la scheda precedente in archivio.");
    cmdAvanti = cmd("cmdAvanti", ">", "Visualizza la scheda successiva in archivio.");
    cmdUltimo = cmd("cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.");
    auto *column = new QWidget(this);
    column->setAutoFillBackground(true);
    column->setStyleSheet(QStringLiteral("background: white;"));
    auto *cl = new QVBoxLayout(column);
    for (QPushButton *b : {cmdNuovo, cmdDuplica, cmdAllega, cmdSalva, cmdTrova, cmdAnteprima, cmdStampa, cmdPDF,
                           cmdDisponibili, cmdEsporta, cmdGuida, cmdEsci}) {
        b->setMinimumHeight(34);
        cl->addWidget(b);
    }
    cl->addStretch();
    cl->addWidget(GruppoComandi(column, {cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo}, panInfo));
    TestoDiStato(column, panInfo, QString());

    auto *lay = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    body->addWidget(fields, 1);
    body->addWidget(column);
    lay->addLayout(body, 1);
    lay->addWidget(BarraStato(this, panInfo));
    TestoDiStato(this, panInfo, QString());

    ApplyCapacities<TRecAutomezzo>(this);
    CatenaInvio(Ingressi());
    for (QLineEdit *e : {txtMarca, txtModello, txtTarga, txtTelaio})
        OnKeyDown(e, [](int &key, QChar &ch, Qt::KeyboardModifiers) {
            if (!IsEnter(key))
                CaratteriVietati(key, ch);
        });
    OnKeyDown(txtLitro, [](int &key, QChar &ch, Qt::KeyboardModifiers) {
        if (!IsEnter(key))
            FiltroCifre(key, ch);
    });
    OnFocus(txtLitro, nullptr, [this] { txtLitroExit(); });
    MaiuscoleTrim(txtTarga);
    OnKeyUp(txtCodFisc, [this] {
        const QString u = Trim(UpperAZ(txtCodFisc->text()));
        if (u != txtCodFisc->text())
            txtCodFisc->setText(u);
    });
    for (QComboBox *c : {txtVeicolo, txtAlimentazione, txtStato})
        OnFocus(c, [c] { DeselezionaCombo(c); }, nullptr);

    m_registro = std::make_unique<Registro>(this, TRecAutomezzo::Fields(), int(sizeof(TRecAutomezzo)),
                                            [] { return ArchivioFlotta(); }, lblPosizione);

    const std::pair<QPushButton *, void (TfrmFlotta::*)()> handlers[] = {
        {cmdNuovo, &TfrmFlotta::cmdNuovoClick}, {cmdDuplica, &TfrmFlotta::cmdDuplicaClick},
        {cmdAllega, &TfrmFlotta::cmdAllegaClick}, {cmdSalva, &TfrmFlotta::cmdSalvaClick},
        {cmdTrova, &TfrmFlotta::cmdTrovaClick}, {cmdAnteprima, &TfrmFlotta::cmdAnteprimaClick},
        {cmdStampa, &TfrmFlotta::cmdStampaClick}, {cmdPDF, &TfrmFlotta::cmdPDFClick},
        {cmdDisponibili, &TfrmFlotta::cmdDisponibiliClick}, {cmdEsporta, &TfrmFlotta::cmdEsportaClick},
        {cmdGuida, &TfrmFlotta::cmdGuidaClick}, {cmdEsci, &TfrmFlotta::cmdEsciClick},
        {cmdPrimo, &TfrmFlotta::cmdPrimoClick}, {cmdIndietro, &TfrmFlotta::cmdIndietroClick},
        {cmdAvanti, &TfrmFlotta::cmdAvantiClick}, {cmdUltimo, &TfrmFlotta::cmdUltimoClick},
    };
    for (const auto &[button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, handler);
    connect(impAutomezzo, &ClickLabel::clicked, this, &TfrmFlotta::impAutomezzoClick);
    connect(btnCodFisc, &ClickLabel::clicked, this, &TfrmFlotta::btnCodFiscClick);
}

std::vector<QWidget *> TfrmFlotta::Ingressi() const
{
    return {txtVeicolo, txtMarca, txtModello, txtColore, txtAlimentazione, txtTarga, txtImpianti, txtTelaio,
            txtImmatricolazione, txtCilindrata, txtCavalli, txtDataAcq, txtPrezzoAcq, txtTelepass, txtPosti,
            txtPeso, txtViacard, txtLitro, txtUso, txtPneumatici, txtAssi, txtAmbientale, txtOfficina,
            txtCompagnia, txtIncidenti, txtStato, txtConducente, txtCodFisc, txtRecapito, txtNote};
}

void TfrmFlotta::PulisciScheda()
{
    ClearForm<TRecAutomezzo>(this);
    for (QComboBox *c : {txtVeicolo, txtAlimentazione, txtStato})
        SvuotaCombo(c);
    lblPosizione->clear();
    txtVeicolo->setFocus();
}

void TfrmFlotta::FormShow() { PulisciScheda(); }
void TfrmFlotta::FormClose() { TornaAlMenu(this); }
void TfrmFlotta::cmdNuovoClick() { PulisciScheda(); }
void TfrmFlotta::cmdDuplicaClick() { m_registro->Duplica(txtVeicolo); }
void TfrmFlotta::cmdAllegaClick() { ApriAllegati(this, Tag::flotta); }

void TfrmFlotta::cmdSalvaClick()
{
    if (!CampiRichiesti({{txtVeicolo, QStringLiteral("il tipo di veicolo")},
                         {txtMarca, QStringLiteral("la marca del veicolo")},
                         {txtModello, QStringLiteral("il modello del veicolo")},
                         {txtTarga, QStringLiteral("la targa del veicolo")}}))
        return;
    m_registro->Salva();
}

void TfrmFlotta::cmdTrovaClick() { ApriModale<TfrmTrovaFlotta>(this, Tag::flotta); }
void TfrmFlotta::cmdAnteprimaClick() { AnteprimaScheda(*SchedaAutomezzo(this), this); }
void TfrmFlotta::cmdStampaClick() { StampaScheda(*SchedaAutomezzo(this), this); }
void TfrmFlotta::cmdPDFClick() { PdfScheda(*SchedaAutomezzo(this), QStringLiteral("Automezzo.pdf")); }
void TfrmFlotta::cmdDisponibiliClick() { ApriModale<TfrmDisponibili>(this); }
void TfrmFlotta::cmdEsportaClick() { ApriModale<TfrmExpFlotta>(this); }

void TfrmFlotta::cmdGuidaClick()
{
    MostraGuida(this, QStringLiteral("Applicazione Parco Automezzi."),
                ParagrafiGuida({
                    QStringLiteral("La scheda di ogni veicolo registra tipo, marca, modello, colore, alimentazione "
                                   "(benzina, diesel, elettricità, GPL, ibrida, metano), targa, impianti e accessori, "
                                   "telaio, immatricolazione, cilindrata, cavalli, dati di acquisto, Telepass e "
                                   "Viacard, posti, peso, consumi, uso, pneumatici, assi e classe ambientale."),
                    QStringLiteral("Si possono annotare gli incidenti subiti, la compagnia di assicurazione e lo stato "
                                   "del veicolo, e collegare un proprietario o responsabile con nome, codice fiscale e "
                                   "telefono preferenziale."),
                    QStringLiteral("A ogni scheda si possono allegare file esterni di qualsiasi tipo, come le "
                                   "scansioni del libretto di circolazione, del certificato di proprietà e del "
                                   "contratto di assicurazione."),
                    QStringLiteral("Per inserire una nuova scheda premere Nuovo, compilare i campi e premere Salva; "
                                   "tipo veicolo, marca, modello e targa sono obbligatori, e i dati del proprietario si "
                                   "possono importare dall'archivio clienti."),
                    QStringLiteral("Una scheda in archivio si richiama con la ricerca o con le frecce (precedente, "
                                   "successiva, prima, ultima), si modifica e si salva di nuovo."),
                    QStringLiteral("Trova cerca con chiavi parziali e più filtri contemporaneamente, per esempio tutti "
                                   "i veicoli di un proprietario, di una marca o di un modello, e ne stampa i "
                                   "risultati."),
                    QStringLiteral("Tenere aggiornata la spunta di disponibilità e scrivere nelle note il periodo di "
                                   "disponibilità o indisponibilità: Disponibili elenca tutti i veicoli disponibili "
                                   "in questo momento con le loro note."),
                    QStringLiteral("Stampa stampa la scheda, che si può anche esportare in PDF; l'intero archivio si "
                                   "esporta in un file di Microsoft Excel."),
                }));
}

void TfrmFlotta::cmdEsciClick() { Close(); }
void TfrmFlotta::cmdPrimoClick() { m_registro->Primo(); }
void TfrmFlotta::cmdIndietroClick() { m_registro->Indietro(); }
void TfrmFlotta::cmdAvantiClick() { m_registro->Avanti(); }
void TfrmFlotta::cmdUltimoClick() { m_registro->Ultimo(); }
void TfrmFlotta::impAutomezzoClick() { ApriModale<TfrmTrovaClienti>(this, Tag::flotta); }

void TfrmFlotta::btnCodFiscClick() { ApriControlloCodice(this, txtCodFisc->text()); }

void TfrmFlotta::txtLitroExit()
{
    if (!SoloCifre(txtLitro->text()))
        txtLitro->setText(QStringLiteral("0"));
}
