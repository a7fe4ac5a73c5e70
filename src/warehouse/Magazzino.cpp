#include "warehouse/Magazzino.h"
#include "common/Archive.h"
#include "common/Impostazioni.h"
#include "common/ImportoTroppoLungo.h"
#include "common/Messaggi.h"
#include "common/Numeri.h"
#include "common/SchedaForm.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "shell/Dialoghi.h"
#include "shell/Guida.h"
#include "shell/Navigazione.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Giacenza.h"
#include "warehouse/SchedaArticolo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"
#include "warehouse/ValoreTotale.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <tuple>

TfrmMagazzino *frmMagazzino = nullptr;

namespace {

const QString kZero = QStringLiteral("0");
const QString kZeroImporto = QStringLiteral("0,00");

QString AvvisoCalcola()
{
    return QStringLiteral("Attenzione: valori non validi.\r\n\r\n"
                          "Inserire correttamente il prezzo e l'aliquota IVA prima di premere il pulsante Calcola.");
}

QString AvvisoScorpora()
{
    return QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e "
                          "l'aliquota IVA prima di premere il pulsante Scorpora.");
}

QString AvvisoValore()
{
    return QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza "
                          "prima di premere il pulsante Calcola valore.");
}

// The text of a field, or its default when it is empty.
QString OPredefinito(const QLineEdit *e, const QString &predefinito)
{
    return Trim(e->text()).isEmpty() ? predefinito : e->text();
}

void Predefinito(QLineEdit *e, const QString &predefinito) { e->setText(OPredefinito(e, predefinito)); }

} // namespace

TfrmMagazzino::TfrmMagazzino(QWidget *owner) : TForm(owner)
{
    SetCaption(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Magazzino Prodotti e Servizi"));
    SetMaximised(true);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    resize(1200, 800);
    panInfo = MakeLabel(this, QStringLiteral("panInfo"), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    lblPosizione = MakeLabel(this, QStringLiteral("lblPosizione"), QString());
    lblPosizione->setMinimumWidth(60);
    lblPosizione->setAlignment(Qt::AlignCenter);
    SetFontOf(lblPosizione, QStringLiteral("Verdana"), 12, true);
    TestoDiStato(lblPosizione, panInfo, QString());

    auto edit = [&](const char *name, Qt::Alignment align = Qt::AlignLeft) {
        auto *e = MakeEdit(this, QString::fromLatin1(name));
        SetFontOf(e, QStringLiteral("Verdana"), 12, true);
        e->setAlignment(align | Qt::AlignVCenter);
        return e;
    };
    txtCodice = edit("txtCodice");
    txtTipologia = edit("txtTipologia");
    txtMarca = edit("txtMarca");
    txtModello = edit("txtModello");
    txtDescrizione = edit("txtDescrizione");
    txtAccessori = edit("txtAccessori");
    txtFornitore = edit("txtFornitore");
    txtRecapiti = edit("txtRecapiti");
    txtData = edit("txtData");
    txtDocumento = edit("txtDocumento");
    txtOrdine = edit("txtOrdine");
    txtGiacenza = edit("txtGiacenza", Qt::AlignHCenter);
    txtSottoscorta = edit("txtSottoscorta", Qt::AlignHCenter);
    txtCosto = edit("txtCosto", Qt::AlignRight);
    txtValore = edit("txtValore", Qt::AlignRight);
    txtPrezzo = edit("txtPrezzo", Qt::AlignRight);
    txtPercIva = ComboModificabile(this, QStringLiteral("txtPercIva"), {});
    SetFontOf(txtPercIva, QStringLiteral("Verdana"), 12, true);
    txtPrezzo_con_Iva = edit("txtPrezzo_con_Iva", Qt::AlignRight);
    txtCollocazione = edit("txtCollocazione");
    txtNote = edit("txtNote");
    memIva01 = HiddenLabel(this, QStringLiteral("memIva01"));
    memIva02 = HiddenLabel(this, QStringLiteral("memIva02"));
    memIva03 = HiddenLabel(this, QStringLiteral("memIva03"));
    memConsumo = HiddenLabel(this, QStringLiteral("memConsumo"));
    memAderenza = HiddenLabel(this, QStringLiteral("memAderenza"));
    memRumore = HiddenLabel(this, QStringLiteral("memRumore"));
    memOnde = HiddenLabel(this, QStringLiteral("memOnde"));
    QLabel **nascoste[] = {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03,
                           &lblCartella, &lblCartellaDesc};
    const char *nomi[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03",
                          "lblCartella", "lblCartellaDesc"};
    for (int i = 0; i < 8; ++i)
        *nascoste[i] = HiddenLabel(this, QString::fromLatin1(nomi[i]));

    auto button = [&](const char *name, const char *caption, const char *status) {
        auto *b = MakeButton(this, QString::fromLatin1(name), QString::fromUtf8(caption));
        TestoDiStato(b, panInfo, QString::fromUtf8(status));
        return b;
    };
    btnPneumatici = button("btnPneumatici", "Altre informazioni", "Registra ulteriori informazioni sul prodotto corrente.");
    btnAggiungi = button("btnAggiungi", "+", "Aggiorna la giacenza aggiungendo una certa quantità.");
    btnSottrai = button("btnSottrai", "-", "Aggiorna la giacenza sottraendo una certa quantità.");
    btnValore = button("btnValore", "Calcola valore",
                       "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza.");
    btnCalcola = button("btnCalcola", "Calcola",
                        "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata.");
    btnScorpora = button("btnScorpora", "Scorpora",
                         "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
                         "all'aliquota IVA indicata.");
    for (QPushButton *b : {btnAggiungi, btnSottrai})
        b->setFixedWidth(40);

    // An input in its focus frame, followed by buttons or a text.
    auto riga = [&](QWidget *input, std::initializer_list<QWidget *> dopo, int larghezza = 0) -> QWidget * {
        if (larghezza)
            input->setFixedWidth(larghezza);
        auto *row = new QWidget(this);
        auto *rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->addWidget(Cornice(input), larghezza ? 0 : 1);
        for (QWidget *w : dopo)
            rl->addWidget(w);
        if (larghezza)
            rl->addStretch(1);
        return row;
    };
    auto testo = [&](const char *t) { return new QLabel(QString::fromUtf8(t), this); };
    auto sezione = [&](std::vector<RigaSezione> rows) { return Sezione(this, QString(), rows, panInfo, 260); };
    auto *panels = new QWidget(this);
    auto *pl = new QVBoxLayout(panels);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(sezione({{QStringLiteral("Codice articolo:"), riga(txtCodice, {btnPneumatici})},
                           {QStringLiteral("Tipologia:"), Cornice(txtTipologia)},
                           {QStringLiteral("Marca:"), Cornice(txtMarca)},
                           {QStringLiteral("Modello:"), Cornice(txtModello)},
                           {QStringLiteral("Descrizione in fattura:"), Cornice(txtDescrizione)},
                           {QStringLiteral("Accessori:"), Cornice(txtAccessori)}}));
    pl->addWidget(sezione({{QStringLiteral("Fornitore:"), Cornice(txtFornitore)},
                           {QStringLiteral("Recapito preferenziale:"), Cornice(txtRecapiti)},
                           {QStringLiteral("Data di acquisto:"), Cornice(txtData)},
                           {QStringLiteral("Estremi documento di acquisto:"), Cornice(txtDocumento)},
                           {QStringLiteral("Modalità di ordine merce:"), Cornice(txtOrdine)}}));
    pl->addWidget(sezione({{QStringLiteral("Giacenza:"), riga(txtGiacenza, {btnAggiungi, btnSottrai}, 200)},
                           {QStringLiteral("Avviso sottoscorta n."), riga(txtSottoscorta, {testo("pezzi rimasti.")}, 200)},
                           {QStringLiteral("Costo:"), riga(txtCosto, {}, 200)},
                           {QStringLiteral("Valore (costo x giacenza):"), riga(txtValore, {btnValore}, 200)},
                           {QStringLiteral("Prezzo:"), riga(txtPrezzo, {}, 200)},
                           {QStringLiteral("Perc. IVA:"), riga(txtPercIva, {testo("%")}, 200)},
                           {QStringLiteral("Prezzo con IVA:"), riga(txtPrezzo_con_Iva, {btnCalcola, btnScorpora}, 200)}}));
    pl->addWidget(sezione({{QStringLiteral("Collocazione in magazzino:"), Cornice(txtCollocazione)},
                           {QStringLiteral("Note:"), Cornice(txtNote)}}));
    pl->addStretch();
    TestoDiStato(panels, panInfo, QString());

    // Commands: a column on the right with the navigation strip below it.
    auto cmd = [&](const char *name, const char *caption, const char *status) {
        return Comando(this, QString::fromLatin1(name), QString::fromUtf8(caption), panInfo, QString::fromUtf8(status));
    };
    cmdNuovo = cmd("cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.");
    cmdDuplica = cmd("cmdDuplica", "Duplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.");
    cmdFile = cmd("cmdFile", "Allega file", "Allega file alla scheda corrente.");
    cmdSalva = cmd("cmdSalva", "Salva", "Salva la scheda corrente in archivio.");
    cmdTrova = cmd("cmdTrova", "Trova", "Trova una scheda in archivio.");
    cmdStampa = cmd("cmdStampa", "Stampa", "Stampa la scheda corrente.");
    cmdPDF = cmd("cmdPDF", "Crea PDF", "Esporta la scheda in formato PDF.");
    cmdWeb = cmd("cmdWeb", "Inventario", "Visualizza l'inventario di magazzino con il valore totale degli articoli in giacenza.");
    cmdSottoscorta = cmd("cmdSottoscorta", "Sottoscorta", "Visualizza l'elenco dei materiali in esaurimento.");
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
    for (QPushButton *b : {cmdNuovo, cmdDuplica, cmdFile, cmdSalva, cmdTrova, cmdStampa, cmdPDF, cmdWeb,
                           cmdSottoscorta, cmdEsporta, cmdGuida, cmdEsci}) {
        b->setMinimumHeight(34);
        cl->addWidget(b);
    }
    cl->addStretch();
    cl->addWidget(GruppoComandi(column, {cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo}, panInfo));
    TestoDiStato(column, panInfo, QString());

    auto *lay = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    body->addWidget(panels, 1);
    body->addWidget(column);
    lay->addLayout(body, 1);
    lay->addWidget(BarraStato(this, panInfo));
    TestoDiStato(this, panInfo, QString());

    // Field editing: capacities, the Enter ring, key filters and the rules for leaving a field.
    ApplyCapacities<TRecArticolo>(this);
    CatenaInvio(Ingressi());
    OnKeyDown(txtDescrizione, [](int &key, QChar &ch, Qt::KeyboardModifiers) { CaratteriVietati(key, ch); });
    for (QLineEdit *e : {txtGiacenza, txtSottoscorta})
        OnKeyDown(e, [](int &key, QChar &ch, Qt::KeyboardModifiers) { FiltroCifre(key, ch); });
    for (QLineEdit *e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
        OnKeyDown(e, [](int &key, QChar &ch, Qt::KeyboardModifiers) { FiltroImporto(key, ch); });
    SoloDaLista(txtPercIva, false);
    const std::pair<QLineEdit *, void (TfrmMagazzino::*)()> uscite[] = {
        {txtGiacenza, &TfrmMagazzino::txtGiacenzaExit}, {txtSottoscorta, &TfrmMagazzino::txtSottoscortaExit},
        {txtCosto, &TfrmMagazzino::txtCostoExit},       {txtValore, &TfrmMagazzino::txtValoreExit},
        {txtPrezzo, &TfrmMagazzino::txtPrezzoExit},     {txtPrezzo_con_Iva, &TfrmMagazzino::txtPrezzo_con_IvaExit},
    };
    for (const auto &[e, uscita] : uscite)
        OnFocus(e, nullptr, [this, uscita = uscita] { (this->*uscita)(); });

    m_registro = std::make_unique<Registro>(this, TipoRecord::Di<TRecArticolo>(),
                                            [] { return ArchivioMagazzino(); }, lblPosizione);

    const std::pair<QPushButton *, void (TfrmMagazzino::*)()> handlers[] = {
        {cmdNuovo, &TfrmMagazzino::cmdNuovoClick},       {cmdDuplica, &TfrmMagazzino::cmdDuplicaClick},
        {cmdFile, &TfrmMagazzino::cmdFileClick},         {cmdSalva, &TfrmMagazzino::cmdSalvaClick},
        {cmdTrova, &TfrmMagazzino::cmdTrovaClick},       {cmdStampa, &TfrmMagazzino::cmdStampaClick},
        {cmdPDF, &TfrmMagazzino::cmdPDFClick},           {cmdWeb, &TfrmMagazzino::cmdWebClick},
        {cmdSottoscorta, &TfrmMagazzino::cmdSottoscortaClick}, {cmdEsporta, &TfrmMagazzino::cmdEsportaClick},
        {cmdGuida, &TfrmMagazzino::cmdGuidaClick},       {cmdEsci, &TfrmMagazzino::cmdEsciClick},
        {cmdPrimo, &TfrmMagazzino::cmdPrimoClick},       {cmdIndietro, &TfrmMagazzino::cmdIndietroClick},
        {cmdAvanti, &TfrmMagazzino::cmdAvantiClick},     {cmdUltimo, &TfrmMagazzino::cmdUltimoClick},
        {btnPneumatici, &TfrmMagazzino::btnPneumaticiClick}, {btnAggiungi, &TfrmMagazzino::btnAggiungiClick},
        {btnSottrai, &TfrmMagazzino::btnSottraiClick},   {btnValore, &TfrmMagazzino::btnValoreClick},
        {btnCalcola, &TfrmMagazzino::btnCalcolaClick},   {btnScorpora, &TfrmMagazzino::btnScorporaClick},
    };
    for (const auto &[b, handler] : handlers)
        connect(b, &QPushButton::clicked, this, handler);
}

std::vector<QWidget *> TfrmMagazzino::Ingressi() const
{
    return {txtCodice,   txtTipologia, txtMarca,          txtModello,     txtDescrizione, txtAccessori, txtFornitore,
            txtRecapiti, txtData,      txtDocumento,      txtOrdine,      txtGiacenza,    txtSottoscorta, txtCosto,
            txtValore,   txtPrezzo,    txtPercIva,        txtPrezzo_con_Iva, txtCollocazione, txtNote};
}

void TfrmMagazzino::PulisciScheda()
{
    ClearForm<TRecArticolo>(this);
    for (QLineEdit *e : {txtGiacenza, txtSottoscorta})
        e->setText(kZero);
    for (QLineEdit *e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
        e->setText(kZeroImporto);
    SvuotaCombo(txtPercIva);
    lblPosizione->clear();
    txtCodice->setFocus();
}

void TfrmMagazzino::CaricaScheda(const TRecArticolo &r, int numero)
{
    RecordToForm(r, this);
    lblPosizione->setText(QString::number(numero));
}

void TfrmMagazzino::FormShow()
{
    const auto aliquote = AliquoteIva();
    QLabel *mem[] = {memIva01, memIva02, memIva03};
    txtPercIva->clear();
    for (int i = 0; i < 3; ++i) {
        mem[i]->setText(aliquote[size_t(i)]);
        txtPercIva->addItem(Trim(aliquote[size_t(i)]));
    }
    PulisciScheda();
}

void TfrmMagazzino::FormClose() { TornaAlMenu(this); }
void TfrmMagazzino::cmdNuovoClick() { PulisciScheda(); }

void TfrmMagazzino::cmdDuplicaClick()
{
    // The pass-through texts go with the attachments.
    if (!Trim(lblPosizione->text()).isEmpty()) {
        lblCartella->clear();
        lblCartellaDesc->clear();
    }
    m_registro->Duplica(txtCodice);
}

void TfrmMagazzino::cmdFileClick() { ApriAllegati(this, Tag::magazzino); }

QWidget *TfrmMagazzino::PrezzoConIva(const QString &prezzo, const QString &prezzoConIva, QString &risultato) const
{
    double x;
    if (!TestoInNumero(prezzo, x))
        return txtPrezzo;
    // The price with VAT is replaced, but it must be a number all the same.
    if (!TestoInNumero(prezzoConIva, x))
        return txtPrezzo_con_Iva;
    const auto t = CalcolaPrezzoConIva(prezzo, txtPercIva->currentText());
    if (!t)
        return txtPercIva;
    risultato = *t;
    return nullptr;
}

void TfrmMagazzino::cmdSalvaClick()
{
    if (!CampiRichiesti({{txtCodice, QStringLiteral("il codice articolo")},
                         {txtDescrizione, QStringLiteral("la descrizione dell'articolo da riportare in fattura")}}))
        return;
    // Everything is computed first: a failure leaves the card as typed and stores nothing.
    QString giacenza = OPredefinito(txtGiacenza, kZero), sottoscorta = OPredefinito(txtSottoscorta, kZero);
    const QString costo = OPredefinito(txtCosto, kZeroImporto), prezzo = OPredefinito(txtPrezzo, kZeroImporto);
    for (auto &[campo, testo] : {std::pair<QLineEdit *, QString *>{txtGiacenza, &giacenza}, {txtSottoscorta, &sottoscorta}}) {
        double v;
        if (!TestoInNumero(*testo, v)) {
            Avviso(ErroreArchivio(), TMsgDlgType::mtError);
            campo->setFocus();
            return;
        }
        *testo = NumeroInTesto(Arrotonda(v, 0));
    }
    QString prezzoConIva;
    if (QWidget *errato = PrezzoConIva(prezzo, OPredefinito(txtPrezzo_con_Iva, kZeroImporto), prezzoConIva)) {
        Avviso(AvvisoCalcola(), TMsgDlgType::mtWarning);
        errato->setFocus();
        return;
    }
    const auto valore = ValoreGiacenza(costo, giacenza);
    if (!valore) {
        Avviso(AvvisoValore(), TMsgDlgType::mtWarning);
        txtCosto->setFocus();
        return;
    }
    // A computed figure that does not fit is refused before it reaches its field (which would cut it).
    for (const auto &[campo, testo, nome] : {std::tuple{txtValore, *valore, QStringLiteral("Valore (costo x giacenza)")},
                                             std::tuple{txtPrezzo_con_Iva, prezzoConIva, QStringLiteral("Prezzo con IVA")}})
        if (testo.size() > campo->maxLength())
            return AvvisoImportoTroppoLungo(campo, nome);
    txtGiacenza->setText(giacenza);
    txtSottoscorta->setText(sottoscorta);
    txtCosto->setText(costo);
    txtValore->setText(*valore);
    txtPrezzo->setText(prezzo);
    txtPrezzo_con_Iva->setText(prezzoConIva);
    if (!ImportiCheStanno({{txtCosto, QStringLiteral("Costo")}, {txtPrezzo, QStringLiteral("Prezzo")}}, 2))
        return;
    m_registro->Salva();
}

void TfrmMagazzino::cmdTrovaClick() { ApriModale<TfrmTrovaMagazzino>(this, Tag::magazzino); }
void TfrmMagazzino::cmdStampaClick() { StampaScheda(*SchedaArticolo(this), this); }
void TfrmMagazzino::cmdPDFClick() { PdfScheda(*SchedaArticolo(this), QStringLiteral("Articolo.pdf")); }
void TfrmMagazzino::cmdWebClick() { ApriModale<TfrmValoreTotale>(this); }
void TfrmMagazzino::cmdSottoscortaClick() { ApriModale<TfrmSottoscorta>(this); }
void TfrmMagazzino::cmdEsportaClick() { ApriModale<TfrmExpMagazzino>(this); }

void TfrmMagazzino::cmdGuidaClick()
{
    MostraGuida(
        this, QStringLiteral("Applicazione Magazzino Prodotti e Servizi."),
        ParagrafiGuida({
            QStringLiteral("L'applicazione Magazzino Prodotti e Servizi conserva una scheda per ogni articolo "
                           "dell'attività, come i ricambi di un'officina interna, e anche per i servizi offerti ai "
                           "clienti, come il noleggio di un veicolo o le riparazioni dopo un incidente: i dati delle "
                           "schede si possono importare nelle fatture elettroniche, e l'elenco dei materiali in "
                           "esaurimento aiuta a riordinare la merce."),
            QStringLiteral("Per inserire una scheda premere Nuovo, compilare i campi e premere Salva; il codice "
                           "articolo e la descrizione da riportare in fattura sono obbligatori. Per aggiornare una "
                           "scheda, richiamarla con la ricerca o con le frecce (precedente, successiva, prima, "
                           "ultima), apportare le modifiche e premere Salva."),
            QStringLiteral("Il pulsante Duplica aiuta a registrare un articolo che ha molti dati in comune con una "
                           "scheda già in archivio: visualizzare la scheda, premere Duplica, modificare i dati e "
                           "premere Salva."),
            QStringLiteral("Ogni scheda riporta codice, tipologia della merce, marca, modello, descrizione in "
                           "fattura, accessori, collocazione in magazzino, fornitore con i suoi recapiti, data e "
                           "documento di acquisto e modalità di ordine della merce; il pulsante Altre informazioni "
                           "registra altezza, larghezza, lunghezza e data di scadenza."),
            QStringLiteral("Il campo Giacenza riporta la quantità in magazzino: i pulsanti più e meno la aggiornano "
                           "aggiungendo o sottraendo una quantità. La giacenza si aggiorna anche quando l'articolo "
                           "viene importato in una fattura."),
            QStringLiteral("Calcola ricava il prezzo IVA inclusa dal prezzo senza IVA e dall'aliquota; Calcola "
                           "valore moltiplica il costo per la giacenza; Scorpora ricava il prezzo senza IVA dal "
                           "prezzo IVA inclusa e dall'aliquota."),
            QStringLiteral("Nel campo Avviso sottoscorta si indica il numero di pezzi rimasti sotto il quale la "
                           "merce va riordinata: il comando Sottoscorta elenca i materiali in esaurimento."),
            QStringLiteral("Il campo Note accoglie un testo libero, che la ricerca può trovare."),
            QStringLiteral("La ricerca accetta chiavi parziali in uno o più campi contemporaneamente, e i suoi "
                           "risultati si possono stampare."),
            QStringLiteral("Il comando Inventario mostra l'inventario di magazzino con il valore totale degli "
                           "articoli in giacenza."),
            QStringLiteral("A ogni scheda si possono allegare fino a tre file esterni."),
            QStringLiteral("La scheda si può stampare o esportare in PDF; Esporta archivio scrive tutte le schede in "
                           "un file che i comuni programmi per ufficio possono aprire."),
        }));
}

void TfrmMagazzino::cmdEsciClick() { Close(); }
void TfrmMagazzino::cmdPrimoClick() { m_registro->Primo(); }
void TfrmMagazzino::cmdIndietroClick() { m_registro->Indietro(); }
void TfrmMagazzino::cmdAvantiClick() { m_registro->Avanti(); }
void TfrmMagazzino::cmdUltimoClick() { m_registro->Ultimo(); }

void TfrmMagazzino::btnPneumaticiClick()
{
    auto dlg = std::make_unique<TfrmDatiPneumatici>(this);
    dlg->txtConsumo->setText(Trim(memConsumo->text()));
    dlg->txtAderenza->setText(Trim(memAderenza->text()));
    dlg->txtRumore->setText(Trim(memRumore->text()));
    dlg->txtOnde->setText(Trim(memOnde->text()));
    dlg->ShowModal();
}

void TfrmMagazzino::AggiornaGiacenza(const QString &operazione)
{
    Predefinito(txtGiacenza, kZero);
    auto dlg = std::make_unique<TfrmGiacenza>(this);
    dlg->lblAggiunta->setText(operazione);
    dlg->txtGiacenza->setText(Trim(txtGiacenza->text()));
    dlg->txtAggiunta->setText(kZero);
    dlg->txtTotale->setText(Trim(txtGiacenza->text()));
    dlg->ShowModal();
}

void TfrmMagazzino::btnAggiungiClick() { AggiornaGiacenza(TfrmGiacenza::Aggiungere()); }
void TfrmMagazzino::btnSottraiClick() { AggiornaGiacenza(TfrmGiacenza::Sottrarre()); }

void TfrmMagazzino::btnValoreClick()
{
    Predefinito(txtCosto, kZeroImporto);
    Predefinito(txtGiacenza, kZero);
    Predefinito(txtValore, kZeroImporto);
    if (const auto v = ValoreGiacenza(txtCosto->text(), txtGiacenza->text())) {
        txtValore->setText(*v);
        return;
    }
    txtCosto->setText(kZeroImporto);
    txtGiacenza->setText(kZero);
    txtValore->setText(kZeroImporto);
}

void TfrmMagazzino::btnCalcolaClick()
{
    Predefinito(txtPrezzo, kZeroImporto);
    Predefinito(txtPrezzo_con_Iva, kZeroImporto);
    QString t;
    if (!PrezzoConIva(txtPrezzo->text(), txtPrezzo_con_Iva->text(), t)) {
        txtPrezzo_con_Iva->setText(t);
        return;
    }
    Avviso(AvvisoCalcola(), TMsgDlgType::mtWarning);
    txtPrezzo->setText(kZeroImporto);
    SvuotaCombo(txtPercIva);
    txtPrezzo_con_Iva->setText(kZeroImporto);
    txtPrezzo_con_Iva->setFocus();
}

void TfrmMagazzino::btnScorporaClick()
{
    Predefinito(txtPrezzo_con_Iva, kZeroImporto);
    if (const auto p = ScorporaIva(txtPrezzo_con_Iva->text(), txtPercIva->currentText())) {
        txtPrezzo->setText(*p);
        return;
    }
    Avviso(AvvisoScorpora(), TMsgDlgType::mtWarning);
    txtPrezzo->setText(kZeroImporto);
    SvuotaCombo(txtPercIva);
    txtPrezzo_con_Iva->setText(kZeroImporto);
    txtPrezzo_con_Iva->setFocus();
}

void TfrmMagazzino::txtGiacenzaExit() { NormalizzaIntero(txtGiacenza, kZero); }
void TfrmMagazzino::txtSottoscortaExit() { NormalizzaIntero(txtSottoscorta, kZero); }
void TfrmMagazzino::txtCostoExit() { NormalizzaImporto(txtCosto, 2, kZeroImporto); }
void TfrmMagazzino::txtValoreExit() { NormalizzaImporto(txtValore, 2, kZeroImporto); }
void TfrmMagazzino::txtPrezzoExit() { NormalizzaImporto(txtPrezzo, 2, kZeroImporto); }
void TfrmMagazzino::txtPrezzo_con_IvaExit() { NormalizzaImporto(txtPrezzo_con_Iva, 2, kZeroImporto); }
