#include "contracts/Contratto.h"
#include "common/lists/Scelta.h"
#include "contracts/ImpPrenotazioni.h"
#include "common/controls/FiltroIncollato.h"
#include "common/forms/DataScheda.h"
#include "common/storage/Archive.h"
#include "common/controls/Artwork.h"
#include "common/text/Date.h"
#include "common/storage/Impostazioni.h"
#include "common/forms/Legame.h"
#include "common/forms/Etichette.h"
#include "common/controls/Numeri.h"
#include "common/forms/Province.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "platform/Collega.h"
#include "common/text/Testo.h"
#include "customers/RecCliente.h"
#include "fleet/RecAutomezzo.h"
#include "rates/RecTariffa.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/Moduli.h"
#include "common/messages/ErroriFile.h"
#include "common/forms/Navigazione.h"
#include "common/forms/NumeroDocumento.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QSet>
#include <QVBoxLayout>

namespace {

const QColor kBlu(0x1F, 0x4E, 0x9A);

// The card's header fields, kept in the settings section by these keys.
const std::pair<const char *, const char *> kIntestazione[] = {
    {"Ditta", "txtDitta"},           {"Luogo", "txtLuogo"}, {"Sede Ritiro", "txtSedeRit"},
    {"Sede Riconsegna", "txtSedeRic"}, {"Foro", "txtForo"},  {"Titolare Privacy", "txtPrivacy"},
};

bool diIntestazione(const QString &controllo)
{
    for (const auto &[chiave, nome] : kIntestazione)
        if (controllo == QLatin1String(nome))
            return true;
    return false;
}

const QSet<QString> &centrati()
{
    static const QSet<QString> s = {
        QStringLiteral("txtNumContratto"), QStringLiteral("txtData"),     QStringLiteral("txtSesso"),
        QStringLiteral("txtDataNasc"),     QStringLiteral("txtTipoPat"),  QStringLiteral("txtDataRil"),
        QStringLiteral("txtDataSca"),      QStringLiteral("txtDataInizio"), QStringLiteral("txtOraInizio"),
        QStringLiteral("txtDataFine"),     QStringLiteral("txtOraFine"),  QStringLiteral("txtTotGiorni"),
        QStringLiteral("txtKmPrevisti"),   QStringLiteral("txtKmParte"),  QStringLiteral("txtKmRientro")};
    return s;
}

// The toolbar, left to right: the standard commands as a contract words them.
std::vector<ComandoRegistro> comandiStandard()
{
    return {
        {Cmd::Nuovo, nullptr, "Predispone la schermata per l'emissione di un nuovo contratto."},
        {Cmd::Salva, nullptr, "Salva o aggiorna il contratto corrente."},
        {Cmd::Trova, nullptr, "Trova un contratto in archivio."},
        {Cmd::Allega, "Allega", "Allega file al contratto corrente."},
        {Cmd::Stampa, nullptr, "Stampa il contratto corrente."},
        {Cmd::Primo, nullptr, "Visualizza il primo contratto in archivio."},
        {Cmd::Indietro, nullptr, "Visualizza il contratto precedente in archivio."},
        {Cmd::Avanti, nullptr, "Visualizza il contratto successivo in archivio."},
        {Cmd::Ultimo, nullptr, "Visualizza l'ultimo contratto in archivio."},
        {Cmd::Esporta, "Esporta", "Esporta i contratti in archivio in un file di Microsoft Excel."},
        {Cmd::Guida},
        {Cmd::Esci},
    };
}

// The width a field takes in its row, from its capacity.
void larghezza(QWidget *cella, int capacita, int &stretch)
{
    stretch = 0;
    if (capacita <= 2)
        cella->setFixedWidth(58);
    else if (capacita <= 5)
        cella->setFixedWidth(112);
    else if (capacita <= 10)
        cella->setFixedWidth(136);
    else if (capacita <= 20)
        cella->setFixedWidth(150);
    else
        stretch = capacita <= 16 ? 0 : capacita <= 30 ? 2 : capacita <= 50 ? 3 : 4;
    if (capacita > 10 && capacita <= 16)
        cella->setFixedWidth(220);
}

// A caption over its framed input.
QWidget *casella(QWidget *parent, const QString &caption, QWidget *input)
{
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *l = new QLabel(caption, w);
    l->setBuddy(input);
    SetFontOf(l, QStringLiteral("Verdana"), 11);
    v->addWidget(l);
    v->addWidget(Cornice(input));
    return w;
}

QString oggi() { return DataInTesto(QDate::currentDate()); }

const QString kNonEsiste = QStringLiteral(" non esiste.\n\r\n\rPer poter visualizzare il riepilogo è necessario "
                                          "indicare una data valida.");

} // namespace

TContratto::TContratto(const TestiContratto &testi, const TipoRecord &tipo, QWidget *owner)
    : TRegistroForm(owner, {.record = tipo,
                            .titolo = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Contratti di trivanta ")
                                      + testi.tipo,
                            .comandi = comandiStandard(),
                            .allegati = testi.tag,
                            .titoloGuida = testi.titoloGuida,
                            .guida = testi.guida,
                            .pronto = testi.infoIniziale,
                            .contenitore = {1240, 692}}),
      m_testi(testi)
{
    ArchivioAnnuale(CreaPannelloAnno(this, m_testi.titolo), m_testi.archivio);
    lblInizio = HiddenLabel(panContainer, QStringLiteral("lblInizio"), QStringLiteral("1"));
    creaCampi();
    creaComandi();
    disponi();
    regoleTasti();
    Archivio().SetTipoErrore(Registro::Operazione::Primo, TMsgDlgType::mtWarning);
    Archivio().SetTipoErrore(Registro::Operazione::Salva, TMsgDlgType::mtWarning);
    // Two workstations may have proposed the same number.
    auto controllo = std::make_unique<ControlloNumero>(numerazione(), txtNumContratto);
    m_numeri = &controllo->Numeri();
    Archivio().SetControllo(std::move(controllo));
}

NumerazioneDocumento TContratto::numerazione() const
{
    return NumerazioneAnnuale(m_testi.tag, [this] { return PercorsoArchivio(); }, Definizione().record,
                              QStringLiteral("NumContratto"), QStringLiteral("un contratto"),
                              QStringLiteral("il contratto"));
}

void TContratto::creaCampi()
{
    // The check box of the flag and the combo edits where the kind lists items;
    // the base makes the plain edits and the hidden labels.
    auto *chk = Named<QCheckBox>(panContainer, QStringLiteral("chkDaSaldare"), QStringLiteral("Da saldare"));
    SetFontOf(chk, QStringLiteral("Verdana"), 12, true);
    for (const char *prov : {"txtProvRes", "txtProvNasc"})
        ComboProvince(panContainer, QString::fromLatin1(prov));
    for (const auto &[nome, voci] : m_testi.elenchi)
        ComboModificabile(panContainer, QString::fromLatin1(nome), *voci);
    CreaCampi();
    const IndiceControlli controlli(this);
    for (const FieldInfo &f : *Definizione().record.campi) {
        if (!f.control.startsWith(QLatin1String("txt")))
            continue;
        QWidget *input = controlli(f.control);
        if (auto *e = qobject_cast<QLineEdit *>(input); e && centrati().contains(f.control))
            e->setAlignment(Qt::AlignCenter);
        SetFontOf(input, QStringLiteral("Verdana"), 12, true);
    }
    for (const char *importo : m_testi.importi) {
        auto *e = Figlio<QLineEdit>(importo);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setText(QStringLiteral("0,00"));
    }

}

void TContratto::creaComandi()
{
    cmdImporta = NuovoComando("cmdImporta", "Importa", "Importa i dati dall'archivio annuale delle prenotazioni.");
    cmdWord = NuovoComando("cmdWord", "Word", "Esporta e stampa il contratto corrente.");
    cmdDaSaldare = NuovoComando("cmdDaSaldare", "Da saldare", "Visualizza il riepilogo dei contratti da saldare.");
    cmdNumerazione = NuovoComando("cmdNumerazione", "Numerazione",
                                  "Imposta il numero iniziale per la numerazione dei contratti.");
    cmdCalcola = NuovoComando("cmdCalcola", "Calcola", "Calcola il numero totale dei giorni di noleggio.");
    const std::pair<QPushButton *, void (TContratto::*)()> comandi[] = {
        {cmdImporta, &TContratto::cmdImportaClick},   {cmdWord, &TContratto::cmdWordClick},
        {cmdDaSaldare, &TContratto::cmdDaSaldareClick}, {cmdNumerazione, &TContratto::cmdNumerazioneClick},
        {cmdCalcola, &TContratto::cmdCalcolaClick},
    };
    for (const auto &[comando, gestore] : comandi)
        Collega(comando, &QPushButton::clicked, this, gestore);

    auto immagine = [this](const char *nome, const QPixmap &pm, const char *stato) {
        return NuovaImmagine(nome, pm, stato);
    };
    impCliente = immagine("impCliente", GlifoPixmap(Glifo::Persona, 28, kBlu),
                          "Importa i dati dall'archivio anagrafico dei Clienti.");
    impVeicolo = immagine("impVeicolo", GlifoPixmap(Glifo::Auto, 28, kBlu), "Importa i dati dalla Flotta Automezzi.");
    impTariffa = immagine("impTariffa", GlifoPixmap(Glifo::Euro, 28, kBlu), "Importa i dati dal Tariffario Noleggi.");
    btnCodFisc = immagine("btnCodFisc", CaptionPixmap(QStringLiteral("CF"), kBlu, 32, 26), "Controlla il codice fiscale.");
    btnLogo = immagine("btnLogo", GlifoPixmap(Glifo::Documento, 28, kBlu), "Carica il logo della Ditta emittente.");
    for (const ComandoContratto &c : m_testi.comandi) {
        if (c.pulsante)
            NuovoComando(c.nome, c.didascalia, c.stato);
        else
            immagine(c.nome, CaptionPixmap(QString::fromUtf8(c.didascalia), kBlu, 32, 26), c.stato);
    }
    const std::pair<ClickLabel *, void (TContratto::*)()> immagini[] = {
        {impCliente, &TContratto::impClienteClick}, {impVeicolo, &TContratto::impVeicoloClick},
        {impTariffa, &TContratto::impTariffaClick}, {btnCodFisc, &TContratto::btnCodFiscClick},
        {btnLogo, &TContratto::btnLogoClick},
    };
    for (const auto &[img, gestore] : immagini)
        Collega(img, &ClickLabel::clicked, this, gestore);
}

void TContratto::disponi()
{
    auto *lay = new QVBoxLayout(panContainer);
    lay->setContentsMargins(8, 8, 8, 8);
    std::vector<QWidget *> frecce = Navigazione();
    lay->addWidget(BarraComandi({{cmdNuovo, cmdImporta, cmdSalva, cmdTrova, cmdFile, cmdWord, cmdStampa, cmdDaSaldare},
                                 frecce,
                                 {cmdEsporta, cmdNumerazione, cmdGuida, cmdEsci}}));
    for (QPushButton *b : {cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo})
        b->setFixedWidth(30);

    // The card: its rows on a white panel, captions over the fields.
    auto *scheda = Named<QFrame>(panContainer, QStringLiteral("shpContainer"));
    scheda->setAutoFillBackground(true);
    QPalette pal = scheda->palette();
    pal.setColor(QPalette::Window, Qt::white);
    scheda->setPalette(pal);
    auto *righe = new QVBoxLayout(scheda);
    righe->setSpacing(4);
    for (const auto &riga : m_testi.righe) {
        auto *r = new QHBoxLayout;
        r->setSpacing(8);
        bool allunga = false;
        for (const CellaContratto &c : riga) {
            QWidget *w = Figlio<QWidget>(c.nome);
            if (!c.etichetta) {
                w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
                r->addWidget(w, 0, Qt::AlignBottom);
                continue;
            }
            QWidget *cella = casella(scheda, QString::fromUtf8(c.etichetta), w);
            int stretch = 0;
            for (const FieldInfo &f : *Definizione().record.campi)
                if (f.control == QLatin1String(c.nome))
                    larghezza(cella, f.capacity, stretch);
            r->addWidget(cella, stretch, Qt::AlignBottom);
            allunga = allunga || stretch > 0;
        }
        if (!allunga)
            r->addStretch(1);
        righe->addLayout(r);
    }
    righe->addStretch();
    TestoDiStato(scheda, panInfo, QString());
    lay->addWidget(scheda, 1);
    lay->addWidget(BarraStato());
}

std::vector<QWidget *> TContratto::Ingressi() const
{
    std::vector<QWidget *> v;
    for (const char *nome : m_testi.catena)
        v.push_back(Figlio<QWidget>(nome));
    return v;
}

void TContratto::regoleTasti()
{
    // The chain first: Enter moves on before any filter sees it.
    FineCampi();
    const std::vector<QWidget *> catena = Ingressi();
    for (std::size_t i = 1; i < catena.size(); ++i)
        setTabOrder(catena[i - 1], catena[i]);
    setTabOrder(txtTotGiorni, cmdCalcola);
    setTabOrder(catena.back(), chkDaSaldare);

    FiltroCampo(txtTotGiorni, FiltroCifre);
    for (const char *nome : m_testi.cifre)
        FiltroCampo(Figlio<QWidget>(nome), FiltroCifre);
    for (const char *nome : m_testi.importi) {
        auto *e = Figlio<QLineEdit>(nome);
        FiltroCampo(e, FiltroImporto);
        OnFocus(e, nullptr, [e] { NormalizzaImporto(e, 4, QStringLiteral("0,00")); });
    }
    CampoData(txtDataInizio, this, m_testi.tagDataInizio);
    CampoData(txtDataFine, this, m_testi.tagDataFine);

    MaiuscoleAZ(txtSesso);
    for (QLineEdit *e : {txtCodFisc, txtTarga, txtProvRes->lineEdit(), txtProvNasc->lineEdit()})
        MaiuscoleTrim(e);
    for (QComboBox *prov : {txtProvRes, txtProvNasc})
        OnFocus(prov, nullptr, [prov] { prov->setEditText(Trim(UpperAZ(prov->currentText()))); });
    // Every combo edit comes in with no list item selected.
    for (const auto &[nome, voci] : m_testi.elenchi) {
        auto *c = Figlio<QComboBox>(nome);
        OnFocus(c, [c] { DeselezionaCombo(c); }, nullptr);
    }
}

QString TContratto::NomeCampo(const char *nome) const
{
    for (const auto &riga : m_testi.righe)
        for (const CellaContratto &c : riga)
            if (c.etichetta && QLatin1String(c.nome) == QLatin1String(nome)) {
                QString t = QString::fromUtf8(c.etichetta);
                if (t.endsWith(u':'))
                    t.chop(1);
                return t;
            }
    return QString::fromLatin1(nome);
}

std::vector<std::pair<QString, QWidget *>> TContratto::intestazione() const
{
    std::vector<std::pair<QString, QWidget *>> v;
    for (const auto &[chiave, nome] : kIntestazione)
        v.emplace_back(QString::fromLatin1(chiave), Figlio<QWidget>(nome));
    return v;
}

// ---- showing, opening a year, closing ------------------------------------

void TContratto::FormShow()
{
    LeggiSezione(FileTrivanta(), m_testi.sezione, intestazione());
    TRegistroForm::FormShow();
}

void TContratto::FormClose()
{
    // The header of the card shown becomes the default of the next showing.
    try {
        ScriviSezione(FileTrivanta(), m_testi.sezione, intestazione());
    } catch (const EInOutError &e) {
        MessageDlg(ErroreScrittura(FileTrivanta(), e), TMsgDlgType::mtError, mbOK);
    }
    TRegistroForm::FormClose();
}

void TContratto::PulisciScheda()
{
    const IndiceControlli controlli(this);
    for (const FieldInfo &f : *Definizione().record.campi) {
        if (f.control.isEmpty() || diIntestazione(f.control))
            continue;
        SetControlText(controlli(f.control), f.kind == FieldKind::Flag ? FlagSiNo(false) : QString());
    }
    for (const char *importo : m_testi.importi)
        Figlio<QLineEdit>(importo)->setText(QStringLiteral("0,00"));
    for (const char *combo : m_testi.azzerati)
        SvuotaCombo(Figlio<QComboBox>(combo));
    lblPosizione->clear();
    txtCliente->setFocus();
}

// ---- the archive commands --------------------------------------------------

void TContratto::cmdNuovoClick()
{
    try {
        txtNumContratto->setText(NumeroNuovoDocumento(lblInizio, lblPosizione, *m_numeri,
                                                      m_numeri->Numerazione().anno(nullptr),
                                                      [this] { PulisciScheda(); }));
    } catch (const EInOutError &e) {
        Avviso(ErroreArchivio(e), TMsgDlgType::mtError);
        return;
    }
    txtData->setText(oggi());
    txtDataInizio->setText(oggi());
    txtOraInizio->setText(OraInTesto(QTime::currentTime()));
    txtCliente->setFocus();
}

bool TContratto::ControlliSalvataggio()
{
    if (!CampiRichiesti({{txtDitta, QStringLiteral("la denominazione della propria Ditta di trivanta")},
                         {txtNumContratto, QStringLiteral("il numero del contratto")},
                         {txtData, QStringLiteral("la data di stipula del contratto")}}))
        return false;
    if (!DataSchedaValida(txtData))
        return false;
    if (!CampiRichiesti({{txtLuogo, QStringLiteral("il luogo di stipula del contratto")},
                         {txtCliente, QStringLiteral("il nome del Cliente")}}))
        return false;
    // No amount is stored cut.
    for (const char *importo : m_testi.importi)
        if (!ImportiCheStanno({{Figlio<QLineEdit>(importo), NomeCampo(importo)}}, 4))
            return false;
    return true;
}

void TContratto::cmdCalcolaClick()
{
    const std::pair<QLineEdit *, const char *> richiesti[] = {
        {txtDataInizio, "la data di inizio noleggio."}, {txtDataFine, "la data di fine noleggio."}};
    for (const auto &[campo, cosa] : richiesti)
        if (Trim(campo->text()).isEmpty()) {
            Avviso(QStringLiteral("Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare ")
                       + QString::fromUtf8(cosa),
                   TMsgDlgType::mtWarning);
            campo->setFocus();
            return;
        }
    QDate date[2];
    QLineEdit *campi[2] = {txtDataInizio, txtDataFine};
    for (int i = 0; i < 2; ++i)
        if (!TestoInData(campi[i]->text(), date[i])) {
            ShowMessage(QStringLiteral("Attenzione: la data ") + Trim(campi[i]->text()) + kNonEsiste);
            campi[i]->setFocus();
            return;
        }
    if (date[0] > date[1]) {
        ShowMessage(QStringLiteral("Attenzione: la data di fine noleggio (") + Trim(txtDataFine->text())
                    + QStringLiteral(") non può essere anteriore a quella di inizio noleggio (")
                    + Trim(txtDataInizio->text())
                    + QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un "
                                     "intervallo di tempo valido."));
        return;
    }
    const qint64 giorni = std::max<qint64>(date[0].daysTo(date[1]), 1);
    const QString testo = QString::number(giorni);
    // A total that does not fit the field is not shown cut.
    if (testo.size() > LunghezzaMassima(txtTotGiorni)) {
        Avviso(QStringLiteral("Attenzione: il totale di ") + testo
                   + QStringLiteral(" giorni è troppo lungo per il campo \"") + NomeCampo("txtTotGiorni")
                   + QStringLiteral("\", che ne accetta al massimo %1 cifre.").arg(LunghezzaMassima(txtTotGiorni)),
               TMsgDlgType::mtWarning);
        return;
    }
    txtTotGiorni->setText(testo);
}

// ---- the dialogs -----------------------------------------------------------

void TContratto::cmdTrovaClick() { m_testi.trova(this); }
void TContratto::cmdStampaClick() { m_testi.stampa(this); }
void TContratto::cmdWordClick() { m_testi.word(this); }
void TContratto::cmdEsportaClick() { m_testi.esporta(this); }
void TContratto::cmdDaSaldareClick() { m_testi.daSaldare(this); }

void TContratto::cmdNumerazioneClick()
{
    ApriNumerazione(this, m_testi.tag, QStringLiteral(" Impostazione inizio numerazione contratti"));
}


void TContratto::impClienteClick()
{
    if (const auto r = ScegliDi<TRecCliente>(this, m_testi.tag))
        ClienteScelto(*r);
}

void TContratto::ClienteScelto(const TRecCliente &r)
{
    Scrivi({{txtCliente, CognomeNome(r)},
            {txtSesso, Trim(r.Sesso)},
            {txtIndirizzoRes, Trim(r.IndirizzoRes)},
            {txtComuneRes, Trim(r.ComuneRes)},
            {txtProvRes, Trim(r.ProvRes)},
            {txtCapRes, Trim(r.CapRes)},
            {txtCodFisc, Trim(r.CodFisc)},
            {txtRecapito, Trim(r.Recapito)},
            {txtDataNasc, Trim(r.DataNasc)},
            {txtComuneNasc, Trim(r.ComuneNasc)},
            {txtProvNasc, Trim(r.ProvNasc)}});
}

// A stored vehicle: make and model in one control.
void TContratto::impVeicoloClick()
{
    if (const auto r = ScegliDi<TRecAutomezzo>(this, m_testi.tag))
        Scrivi({{txtVeicolo, Trim(r->Veicolo)},
                {txtMarca, MarcaModello(*r)},
                {txtColore, Trim(r->Colore)},
                {txtAlimentazione, Trim(r->Alimentazione)},
                {txtImpianti, Trim(r->Impianti)},
                {txtTarga, Trim(r->Targa)},
                {txtPosti, Trim(r->Posti)}});
}

void TContratto::impTariffaClick()
{
    if (const auto r = ScegliDi<TRecTariffa>(this, m_testi.tag))
        Scrivi({{txtTariffa, Trim(r->Tariffa)},
                {txtConteggio, Trim(r->Conteggio)},
                {txtEccedenza, Trim(r->Eccedenza)},
                {txtImporto, Trim(r->Importo)},
                {txtCauzione, Trim(r->Cauzione)},
                {txtAssicurazioni, Trim(r->Assicurazioni)}});
}

// A stored booking: the rental period, the vehicle, the customer and the
// sites; texts whole, the contract's save cuts them to its fields.
void TContratto::cmdImportaClick()
{
    const auto r = ApriScelta<TfrmImpPrenotazioni>(this, m_testi.tag);
    if (!r)
        return;
    Scrivi({{txtDataInizio, Trim(r->DataRit)},
            {txtOraInizio, Trim(r->OraRit)},
            {txtDataFine, Trim(r->DataRic)},
            {txtOraFine, Trim(r->OraRic)},
            {txtVeicolo, Trim(r->Veicolo)},
            {txtMarca, Trim(r->Marca) + u' ' + Trim(r->Modello)},
            {txtColore, Trim(r->Colore)},
            {txtAlimentazione, Trim(r->Alimentazione)},
            {txtTarga, Trim(r->Targa)},
            {txtPosti, Trim(r->Posti)},
            {txtCliente, Trim(r->Cliente)},
            {txtCodFisc, Trim(r->CodFisc)},
            {txtRecapito, Trim(r->Recapito)},
            {txtSedeRit, Trim(r->SedeRit)},
            {txtSedeRic, Trim(r->SedeRic)}});
}
void TContratto::btnCodFiscClick() { ApriControlloCodice(this, txtCodFisc->text()); }
void TContratto::btnLogoClick() { ApriLogo(this); }
