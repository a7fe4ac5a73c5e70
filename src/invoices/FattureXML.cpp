// The invoice form: it makes its sections (SezioneTestata, SezioneCedente,
// SezioneCessionario, SezioneRighe, SezioneRiepilogo, SezioneCreazione,
// SezioneAltriDati), binds the record and wires the commands.
#include "invoices/FattureXML.h"
#include "invoices/NumeroFattura.h"
#include "common/Messaggi.h"
#include "common/SchedaForm.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "common/Date.h"
#include "common/ImportoTroppoLungo.h"
#include "common/Allegati.h"
#include "common/ErroriFile.h"
#include "invoices/NumerazioneXML.h"
#include "invoices/ControlloFattura.h"
#include "common/ColoraCampo.h"
#include "common/FiltroIncollato.h"
#include "invoices/ImpCondizioniPagamento.h"
#include "invoices/ImpDivisa.h"
#include "invoices/ImpEsenzioneIva.h"
#include "invoices/ImpModalitaPagamento.h"
#include "invoices/ImpPaese.h"
#include "invoices/ImpProvince.h"
#include "invoices/ImpRegimeFiscale.h"
#include "invoices/ImpSocioUnico.h"
#include "invoices/ImpStatoLiquidazione.h"
#include "invoices/ImpTipoDocumento.h"
#include "invoices/ExpFattureXML.h"
#include "invoices/GuidaFatture.h"
#include "invoices/ImportaPreventivi.h"
#include "common/Destinazione.h"
#include "invoices/StampaFat.h"
#include "invoices/Sospese.h"
#include "invoices/TrovaFattureXML.h"
#include "common/Archive.h"
#include "common/Impostazioni.h"
#include "common/IniFile.h"
#include "common/Numeri.h"
#include "common/Passi.h"
#include "platform/Collega.h"
#include "invoices/SezioniFattura.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <set>

using namespace fattura;

TfrmFattureXML *frmFattureXML = nullptr;

TfrmFattureXML::TfrmFattureXML(QWidget *owner) : TfrmFattureXML(owner, APassi{}) { m_passi.Completa(); }

TfrmFattureXML::TfrmFattureXML(QWidget *owner, APassi)
    : TRegistroForm(owner,
                    {.record = TipoRecord::Di<TRecFattura>(),
                     .titolo = QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Fatture Elettroniche XML"),
                     .comandi = {{Cmd::Nuovo, nullptr, "Prepara la schermata per l'emissione di una nuova fattura."},
                                 {Cmd::Salva, nullptr, "Salva in archivio la fattura corrente."},
                                 {Cmd::Trova, nullptr, "Trova una fattura in archivio."},
                                 {Cmd::Allega, "Allega", "Allega file alla fattura corrente."},
                                 {Cmd::Stampa, nullptr, "Stampa il documento di sintesi della fattura corrente."},
                                 {Cmd::Primo, nullptr, "Visualizza la prima fattura in archivio."},
                                 {Cmd::Indietro, nullptr, "Visualizza la fattura precedente in archivio."},
                                 {Cmd::Avanti, nullptr, "Visualizza la fattura successiva in archivio."},
                                 {Cmd::Ultimo, nullptr, "Visualizza l'ultima fattura in archivio."},
                                 {Cmd::Esporta, "Esporta", "Esporta le fatture in archivio in un file di Microsoft Excel."},
                                 {Cmd::Guida, nullptr, "Visualizza la guida in linea."},
                                 {Cmd::Esci}},
                     .allegati = Tag::fattureXML,
                     .pronto = QStringLiteral("Pronto per archiviare una nuova fattura..."),
                     .contenitore = {1400, 900},
                     .riempieFinestra = true,
                     .posizioneSvuotaStato = false})
{
    CreaEtichetteAllegati(this, {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03});

    auto *lay = new QVBoxLayout(Contenitore());
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(creaIntestazione());
    lay->addWidget(creaSchede());
    auto *corpo = new QWidget(Contenitore());
    auto *pile = new QGridLayout(corpo);
    pile->setContentsMargins(0, 0, 0, 0);
    // The sections are made in the body: moved there later, each would be
    // styled again with all it holds.
    m_corpo = corpo;
    // The sections, the lines half a page at a time, in the order of a
    // construction at once.
    m_passi.Aggiungi([this] { panSezione[0] = creaSezioneDitta(); });
    m_passi.Aggiungi([this] { panSezione[1] = creaSezioneCliente(); });
    m_passi.Aggiungi([this] { panSezione[2] = creaSezioneLinee(); });
    for (int pg = 0; pg < kPagine; ++pg)
        for (int meta = 0; meta < 2; ++meta)
            m_passi.Aggiungi([this, pg, meta] { creaLineePagina(pg, meta * kLineePerPagina / 2, kLineePerPagina / 2); });
    m_passi.Aggiungi([this] { completaSezioneLinee(); });
    m_passi.Aggiungi([this] { panSezione[3] = creaSezioneRiepilogo(); });
    m_passi.Aggiungi([this] {
        panSezione[4] = creaSezioneXml();
        panSezione[5] = creaSezioneAltri();
    });
    m_passi.Aggiungi([this, lay, corpo, pile] {
        for (int i = 0; i < kSezioni; ++i) {
            // All six lie on the same place; only the one shown is seen.
            pile->addWidget(panSezione[i], 0, 0);
        }
        lay->addWidget(corpo, 1);
    });
    m_passi.Aggiungi([this, lay] {
        auto *piede = new QHBoxLayout;
        piede->addWidget(::BarraStato(Contenitore(), panInfo), 1);
        chkSaldata = Named<QCheckBox>(this, QStringLiteral("chkSaldata"), QStringLiteral("Saldata"));
        chkSaldata->setFont(carattere(12, true));
        piede->addWidget(chkSaldata);
        lay->addLayout(piede);

        Timer1 = Named<QTimer>(this, QStringLiteral("Timer1"));
        Timer1->setInterval(500);
        Collega(Timer1, &QTimer::timeout, this, &TfrmFattureXML::Timer1Timer);

    });
    m_passi.Aggiungi([this] {
        // Every control is made: the members of the field list are bound.
        CreaCampi();
        MostraSezione(1);
        MostraPaginaLinee(1);

        // The second flag of each pair is the complement of the first control.
        Archivio().SetPrimaDelSalvataggio<TRecFattura>([this](TRecFattura &r) {
            r.CognomeDittaInXml = FlagSiNo(!optDenominazioneDitta->isChecked());
            r.CognomeClienteInXml = FlagSiNo(!chkDenominazioneCliente->isChecked());
            r.PecDestInXml = FlagSiNo(!chkCodiceDest->isChecked());
        });
        Archivio().SetDopoCaricamento<TRecFattura>([this](const TRecFattura &r) { dopoCaricamento(r); });
        // Two workstations may have proposed the same number: a second invoice
        // with it would be refused by the exchange system.
        Archivio().SetControlloNuova<TRecFattura>(&NumeroFatturaUsato, [this](const TRecFattura &r) {
            const QString libero = NumeroFatturaLibero(r);
            const QString numero = Trim(r.Numero);
            if (MessageDlg(QStringLiteral("Attenzione: in archivio c'è già una fattura numero %1 dell'anno %2.\n\r\n\r"
                                          "Il primo numero libero è %3. Salvare comunque la fattura con il numero %1?")
                               .arg(numero, Trim(r.Data).right(4), libero),
                           TMsgDlgType::mtConfirmation, mbYes | mbNo | mbDefaultNo)
                == mrYes)
                return true;
            txtNumero->setText(libero);
            txtNumero->setFocus();
            return false;
        });
        // A field named by a save warning is shown in its section.
        Archivio().SetMostraCampo([this](QWidget *campo) {
            int sezione = 0;
            for (int i = 0; i < kSezioni; ++i)
                if (panSezione[i]->isAncestorOf(campo))
                    sezione = i + 1;
            MostraCampo(campo, sezione);
        });
    });
    m_passi.Aggiungi([this] {
        FormCreate();
        // An XML file only for the invoice on screen as the last check saw it.
        RitiraSuModifica(this, btnCreaXML);
    });
}

bool TfrmFattureXML::ProssimoPasso() { return m_passi.Prossimo(); }

TfrmFattureXML::~TfrmFattureXML() = default;

void TfrmFattureXML::dopoCaricamento(const TRecFattura &r)
{
    // Each customer pair follows its first flag alone.
    chkCognomeCliente->setChecked(Trim(r.DenominazioneClienteInXml) == FlagSiNo(false));
    chkPecDest->setChecked(Trim(r.CodiceDestInXml) == FlagSiNo(false));
    // A summary or a data check of the invoice shown before holds no more.
    AzzeraRiepilogo();
    btnCreaXML->setEnabled(false);
}

DatiFattura TfrmFattureXML::DatiScheda() const
{
    DatiFattura d;
    const IndiceControlli controlli(const_cast<TfrmFattureXML *>(this));
    FormToRecord(controlli, TRecFattura::Fields(), &d.scheda);
    for (const FieldInfo &f : TRecFattura::Fields())
        if (f.kind == FieldKind::Text && !f.control.isEmpty())
            if (const QString t = ControlText(controlli(f.control)); t != f.get(&d.scheda))
                d.interi.insert(f.offset, t);
    // The second boxes of the customer pairs, which no field binds.
    d.scheda.CognomeClienteInXml = FlagSiNo(chkCognomeCliente->isChecked());
    d.scheda.PecDestInXml = FlagSiNo(chkPecDest->isChecked());
    d.aliquote = {memIva01->text(), memIva02->text(), memIva03->text()};
    d.codFiscTrasmittente = txtCodFiscTra->text();
    d.progressivoInvio = txtProgressivo->text();
    return d;
}

void TfrmFattureXML::cmdTrovaClick() { ApriModale<TfrmTrovaFattureXML>(this, Tag::fattureXML); }

void TfrmFattureXML::cmdDaSaldareClick() { ApriModale<TfrmSospese>(this); }

void TfrmFattureXML::cmdImportaPrevClick()
{
    TfrmImportaPreventivi dlg(this);
    ApriImportazione(dlg);
}

void TfrmFattureXML::ApriImportazione(TfrmImportaDocumento &dlg)
{
    dlg.lblMemory->setText(Tag::fatturexml);
    dlg.Destina([this](const ValoriFattura &valori) {
        ConsegnaDiretta(this, valori);
        // The amounts of the lines an import rewrites and the total are out
        // of date, and the XML file is withdrawn.
        for (int n = 1; n <= kLineeImportate; ++n)
            AzzeraLinea(n);
        btnCreaXML->setEnabled(false);
    });
    dlg.ShowModal();
}

void TfrmFattureXML::cmdEsportaClick() { ApriModale<TfrmExpFattureXML>(this); }

void TfrmFattureXML::cmdGuidaClick() { MostraGuida(this, TitoloGuidaFatture(), TestoGuidaFatture()); }

void TfrmFattureXML::cmdStampaClick()
{
    if (Trim(lblPosizione->text()).isEmpty()) {
        Avviso(QStringLiteral("Attenzione: è obbligatorio salvare la fattura in archivio prima di procedere alla "
                              "stampa."),
               TMsgDlgType::mtWarning);
        txtNumero->setFocus();
        return;
    }
    // A line text that does not convert stops here, as the save does.
    if (!CampiObbligatori() || !CalcolaTotali())
        return;
    TfrmStampaFat stampa(this);
    stampa.ImpostaFattura(DatiScheda());
    stampa.ShowModal();
}

// ---- set-up, issuer settings, new invoice --------------------------------

namespace {

const QString kDittaEmittente = QStringLiteral("Ditta Emittente");
const QString kInserimentoXml = QStringLiteral("Inserimento Xml");
const QString kAffermativo = QStringLiteral("Affermativo");

} // namespace

void TfrmFattureXML::FormCreate()
{
    // Typing stops at the capacity of the field in every edit the user types
    // in; a longer text put in by the program (the issuer of the settings
    // file) stays whole, and the save refuses it. The share capital is
    // checked whole at the save.
    const IndiceControlli controlli(this);
    for (const FieldInfo &f : TRecFattura::Fields()) {
        auto *e = f.control.isEmpty() ? nullptr : controlli.Di<QLineEdit>(f.control);
        if (e && !e->isReadOnly() && e != txtCapitaleSociale)
            LimiteDigitazione(e, f.capacity);
    }
    // Not stored: the fiscal code and the number that name the XML file.
    LimiteDigitazione(txtCodFiscTra, 16);
    LimiteDigitazione(txtProgressivo, 5);
    CreaEditori();
}

void TfrmFattureXML::FormShow()
{
    LeggiSezione(FileFatturazione(), kDittaEmittente, chiaviDitta());
    const bool denominazione =
        Trim(IniFile(FileFatturazione()).ReadString(kDittaEmittente, kInserimentoXml, QString())) == kAffermativo;
    SetChecked(optDenominazioneDitta, denominazione);
    SetChecked(optCognomeDitta, !denominazione);
    const std::array<QString, 3> aliquote = AliquoteIva();
    memIva01->setText(aliquote[0]);
    memIva02->setText(aliquote[1]);
    memIva03->setText(aliquote[2]);
    CaricaAliquote();
    PulisciScheda();
}

void TfrmFattureXML::FormClose()
{
    // Section 1 as it stands becomes the issuer of the next showing.
    try {
        // One write: a failure leaves the issuer of the last close whole.
        IniFile::Valori valori = TestiControlli(chiaviDitta());
        valori.emplace_back(kInserimentoXml, optDenominazioneDitta->isChecked() ? kAffermativo
                                                                                : QStringLiteral("Negativo"));
        IniFile(FileFatturazione()).WriteStrings(kDittaEmittente, valori);
    } catch (const EInOutError &e) {
        MessageDlg(ErroreScrittura(FileFatturazione(), e), TMsgDlgType::mtError, mbOK);
    }
    TRegistroForm::FormClose();
}

void TfrmFattureXML::PulisciScheda()
{
    txtTipoDocumento->setText(QStringLiteral("TD01 - Fattura"));
    txtDivisa->setText(QStringLiteral("EUR - Euro"));
    txtPaeseCliente->setText(QStringLiteral("IT - Italia"));
    txtNazioneCliente->setText(QStringLiteral("IT - Italia"));
    if (Trim(txtRegimeFiscaleDitta->text()).isEmpty())
        txtRegimeFiscaleDitta->setText(QStringLiteral("RF01 - Regime Ordinario"));
    for (QComboBox *c : RepEsigibilita)
        SetControlText(c, QString());
    for (QLineEdit *e : RepRife)
        e->clear();
    for (QLineEdit *e : RepRifeNatura)
        e->clear();
    MostraSezione(1);
    Timer1->stop();
    chkSaldata->setChecked(false);
    for (QLineEdit *e : {txtNumero, txtData, txtDenominazioneCliente, txtCognomeCliente, txtNomeCliente,
                         txtIdCodiceCliente, txtCodFiscCliente, txtCodiceDest, txtPecDest, txtIndirizzoCliente,
                         txtComuneCliente, txtCapCliente, txtProvCliente})
        e->clear();
    txtPaeseCliente->setText(QStringLiteral("IT - Italia"));
    txtNazioneCliente->setText(QStringLiteral("IT - Italia"));
    for (QLineEdit *e : {txtCausale, txtImportoBollo, txtBeneficiario, txtCondizioniPagamento, txtModalitaPagamento,
                         txtImportoPagamento, txtIBAN, txtNumeroDDT, txtDataDDT, txtAnnotazioni})
        e->clear();
    // Family after family: a rate emptied runs its line's change step, whose
    // effects the later families replace.
    for (QLineEdit *LineaFattura::*famiglia :
         {&LineaFattura::txtQuant, &LineaFattura::txtDescBene, &LineaFattura::txtPrezzoUni,
          &LineaFattura::txtPercSconto, &LineaFattura::txtImponibile})
        for (LineaFattura &l : Linee)
            (l.*famiglia)->clear();
    for (LineaFattura &l : Linee)
        SetControlText(l.txtPercIva, QString());
    for (LineaFattura &l : Linee)
        l.txtEsenz->clear();
    for (LineaFattura &l : Linee)
        l.txtPrezzoTot->clear();
    for (QLabel *l : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03})
        l->clear();
    for (QLabel *l : {lblAllImponibile, lblAllImposta, lblTotFattura})
        l->setText(QStringLiteral("---"));
    chkDenominazioneCliente->setChecked(true);
    chkCognomeCliente->setChecked(false);
    chkPecDest->setChecked(true);
    chkCodiceDest->setChecked(false);
    lblPosizione->clear();
    txtDenominazioneDitta->setFocus();
}

void TfrmFattureXML::cmdNuovoClick()
{
    int conteggio = 0;
    try {
        lblInizio->setText(IniFile(FileFatturazione())
                               .ReadString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QString()));
        if (Trim(lblInizio->text()).isEmpty())
            lblInizio->setText(QStringLiteral("1"));
        conteggio = Archive<TRecFattura>(ArchivioFatture()).Count();
    } catch (const EInOutError &e) {
        Avviso(ErroreArchivio(e), TMsgDlgType::mtError);
        return;
    }
    PulisciScheda();
    btnCreaXML->setEnabled(false);
    const std::optional<QString> numero = ProssimoNumero(lblInizio->text(), conteggio);
    if (!numero) {
        Avviso(ErroreArchivio(), TMsgDlgType::mtError);
        return;
    }
    // A number beyond five digits is proposed whole, where it fits: cut to its
    // last five it would repeat an earlier invoice's number.
    const bool oltreCinque = numero->size() > 5;
    if (!oltreCinque)
        txtNumero->setText(Destra(QStringLiteral("00000") + *numero, 5));
    else if (numero->size() <= CapacitaCampo(txtNumero->objectName()))
        txtNumero->setText(*numero);
    txtData->setText(DataInTesto(QDate::currentDate()));
    txtDenominazioneDitta->setFocus();
    if (oltreCinque)
        Avviso(QStringLiteral("Attenzione: il numero della nuova fattura (%1) supera le cinque cifre.\n\r\n\r"
                              "Verificare l'inizio della numerazione delle fatture prima di salvare.")
                   .arg(*numero),
               TMsgDlgType::mtWarning);
}

void TfrmFattureXML::cmdNumerazioneClick() { ApriModale<TfrmNumerazioneXML>(this, Tag::fatture); }

// ---- required fields and save ----------------------------------------------

bool TfrmFattureXML::CampiObbligatori()
{
    const QString capo = QStringLiteral("\n\r\n\r");
    const struct {
        QLineEdit *campo;
        QString avviso;
        int sezione; // 0: the head, always shown
    } obblighi[] = {
        {txtTipoDocumento, QStringLiteral("Attenzione: è obbligatorio indicare la tipologia di documento."), 0},
        {txtNumero,
         QStringLiteral("Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento."), 0},
        {txtData, QStringLiteral("Attenzione: è obbligatorio indicare la data di emissione del documento."), 0},
        {txtDenominazioneDitta,
         QStringLiteral("Attenzione: è obbligatorio indicare la denominazione della Ditta emittente.") + capo
             + QStringLiteral("Se tale denominazione non esiste, ripetere il cognome e nome del titolare nello "
                              "stesso campo."),
         1},
        {txtDenominazioneCliente,
         QStringLiteral("Attenzione: è obbligatorio indicare la denominazione della Ditta del cliente.") + capo
             + QStringLiteral("Se tale denominazione non esiste, ripetere il cognome e nome del cliente nello "
                              "stesso campo."),
         2},
        {Linea(1).txtQuant,
         QStringLiteral("Attenzione: è obbligatorio compilare il campo della quantità nella prima linea relativa "
                        "ai beni e servizi forniti."),
         3},
        {Linea(1).txtDescBene,
         QStringLiteral("Attenzione: è obbligatorio compilare il campo della descrizione nella prima linea "
                        "relativa ai beni e servizi forniti."),
         3},
        {Linea(1).txtPrezzoUni,
         QStringLiteral("Attenzione: è obbligatorio compilare il campo del prezzo unitario nella prima linea "
                        "relativa ai beni e servizi forniti."),
         3},
    };
    for (const auto &o : obblighi) {
        if (!Trim(o.campo->text()).isEmpty())
            continue;
        Avviso(o.avviso, TMsgDlgType::mtWarning);
        MostraCampo(o.campo, o.sezione);
        return false;
    }
    return true;
}

void TfrmFattureXML::MostraCampo(QWidget *campo, int sezione)
{
    if (sezione > 0)
        MostraSezione(sezione);
    if (sezione == 3) {
        for (int p = 1; p <= kPagine; ++p)
            if (panLinee[p - 1]->isAncestorOf(campo))
                MostraPaginaLinee(p);
    }
    campo->setFocus();
}

bool TfrmFattureXML::ImportiRegistrabili()
{
    struct Importo {
        QLineEdit *campo;
        int decimali;
        QString nome;
        int sezione;
    };
    std::vector<Importo> importi = {
        {txtCapitaleSociale, 2, QStringLiteral("Capitale sociale"), 1},
        {txtImportoBollo, 2, QStringLiteral("Importo bollo virtuale"), 6},
        {txtImportoPagamento, 2, QStringLiteral("Importo pagamento"), 6},
    };
    for (int n = 1; n <= kLinee; ++n) {
        const LineaFattura &l = Linea(n);
        importi.push_back({l.txtQuant, 2, QStringLiteral("Quantità linea %1").arg(n), 3});
        importi.push_back({l.txtPrezzoUni, 4, QStringLiteral("Prezzo unitario linea %1").arg(n), 3});
        importi.push_back({l.txtPercSconto, 2, QStringLiteral("% Sconto linea %1").arg(n), 3});
    }
    for (const Importo &i : importi) {
        const QString testo = Trim(i.campo->text());
        const int capacita = CapacitaCampo(i.campo->objectName());
        // A line's text that is no number is left to the totals, which name it;
        // the totals do not read the other amounts.
        if (i.sezione != 3 && !ImportoNumerico(i.campo, i.nome)) {
            MostraCampo(i.campo, i.sezione);
            return false;
        }
        if (testo.isEmpty() || NormalizzaImporto(testo, i.decimali, QString()).size() <= capacita)
            continue;
        MostraCampo(i.campo, i.sezione);
        AvvisoImportoTroppoLungo(i.campo, i.nome, capacita);
        return false;
    }
    return true;
}

bool TfrmFattureXML::ImportiCalcolatiRegistrabili()
{
    std::vector<std::pair<QWidget *, QString>> calcolati;
    for (int n = 1; n <= kLinee; ++n) {
        calcolati.emplace_back(Linea(n).txtImponibile, QStringLiteral("Imponibile linea %1").arg(n));
        calcolati.emplace_back(Linea(n).txtPrezzoTot, QStringLiteral("Prezzo totale linea %1").arg(n));
    }
    calcolati.emplace_back(lblAllImponibile, QStringLiteral("Totale imponibile"));
    calcolati.emplace_back(lblAllImposta, QStringLiteral("Totale imposta"));
    calcolati.emplace_back(lblTotFattura, QStringLiteral("Totale fattura"));
    for (const auto &[campo, nome] : calcolati) {
        const QString testo = Trim(ControlText(campo));
        const int capacita = CapacitaCampo(campo->objectName());
        // The exponent form of a huge amount is no amount to store either.
        if (testo.size() <= capacita && !testo.contains(u'E'))
            continue;
        Avviso(QStringLiteral("Attenzione: l'importo calcolato per il campo \"%1\" (%2) è troppo grande per essere "
                              "registrato.")
                   .arg(nome, testo),
               TMsgDlgType::mtWarning);
        return false;
    }
    return true;
}

bool TfrmFattureXML::ControlliSalvataggio()
{
    return CampiObbligatori() && ImportiRegistrabili() && CalcolaTotali() && ImportiCalcolatiRegistrabili();
}

// ---- field editors ---------------------------------------------------------

void TfrmFattureXML::ApriTabella(const QString &tag)
{
    using Apri = int (*)(QWidget *, const QString &);
    static const std::pair<const QString *, Apri> tabelle[] = {
        {&Tag::tipodocumento, &ApriModale<TfrmImpTipoDocumento>},
        {&Tag::divisa, &ApriModale<TfrmImpDivisa>},
        {&Tag::regimefiscaleditta, &ApriModale<TfrmImpRegimeFiscale>},
        {&Tag::provditta, &ApriModale<TfrmImpProvince>},
        {&Tag::ufficioditta, &ApriModale<TfrmImpProvince>},
        {&Tag::provcliente, &ApriModale<TfrmImpProvince>},
        {&Tag::sociounico, &ApriModale<TfrmImpSocioUnico>},
        {&Tag::statoliquidazioneditta, &ApriModale<TfrmImpStatoLiquidazione>},
        {&Tag::paesecliente, &ApriModale<TfrmImpPaese>},
        {&Tag::nazionecliente, &ApriModale<TfrmImpPaese>},
        {&Tag::condizionipagamento, &ApriModale<TfrmImpCondizioniPagamento>},
        {&Tag::modalitapagamento, &ApriModale<TfrmImpModalitaPagamento>},
    };
    for (const auto &[t, apri] : tabelle)
        if (*t == tag)
            return void(apri(this, tag));
    // The natura of a line ("esenz01".."esenz50").
    ApriModale<TfrmImpEsenzioneIva>(this, tag);
}

void TfrmFattureXML::CampoTabellaKeyDown(QLineEdit *campo, const QString &tag, int &key, QChar &)
{
    if (TastoCancella(key))
        return campo->clear();
    if (TastoFreccia(key))
        return;
    ApriTabella(tag);
}

void TfrmFattureXML::ImportoExit(QLineEdit *campo, int decimali) { NormalizzaImporto(campo, decimali, QString()); }

void TfrmFattureXML::CreaEditori()
{
    // Header fields: focus look, key filter (pasted text kept within it),
    // normal form while typing.
    for (QLineEdit *e : {txtNumero, txtData, txtDivisa, txtTipoDocumento, txtDenominazioneDitta, txtCognomeDitta,
                         txtNomeDitta, txtIdCodiceDitta, txtCodFiscDitta, txtRegimeFiscaleDitta, txtIndirizzoDitta,
                         txtComuneDitta, txtCapDitta, txtProvDitta, txtTelefonoDitta, txtEmailDitta, txtUfficioDitta,
                         txtNumeroREADitta, txtCapitaleSociale, txtSocioUnico, txtStatoLiquidazioneDitta,
                         txtDenominazioneCliente, txtCognomeCliente, txtNomeCliente, txtIdCodiceCliente,
                         txtCodFiscCliente, txtPaeseCliente, txtCodiceDest, txtPecDest, txtIndirizzoCliente,
                         txtComuneCliente, txtCapCliente, txtProvCliente, txtNazioneCliente, txtCausale,
                         txtBeneficiario, txtCondizioniPagamento, txtModalitaPagamento, txtImportoPagamento, txtIBAN,
                         txtNumeroDDT, txtDataDDT, txtAnnotazioni, txtImportoBollo})
        ColoraCampo(e);
    using Filtro = void (*)(int &, QChar &);
    const std::pair<Filtro, std::vector<QLineEdit *>> filtri[] = {
        {&Vietati,
         {txtCognomeDitta, txtNomeDitta, txtIndirizzoDitta, txtComuneDitta, txtTelefonoDitta, txtEmailDitta,
          txtNumeroREADitta, txtCognomeCliente, txtNomeCliente, txtIdCodiceCliente, txtCodiceDest, txtPecDest,
          txtIndirizzoCliente, txtComuneCliente, txtCausale, txtBeneficiario, txtAnnotazioni}},
        {&VietatiTranneE, {txtDenominazioneDitta, txtDenominazioneCliente}},
        {&FiltroCifre, {txtIdCodiceDitta, txtCapDitta, txtCapCliente}},
        {&FiltroImporto, {txtCapitaleSociale, txtImportoPagamento, txtImportoBollo}},
        {&FiltroAlfanumerico,
         {txtNumero, txtCodFiscDitta, txtCodFiscCliente, txtIBAN, txtNumeroDDT, txtCodFiscTra, txtProgressivo}},
        {&FiltroLettere, {txtProvCliente}},
    };
    // Codes are trimmed and upper-cased, e-mail addresses trimmed, at every change.
    const std::set<QLineEdit *> codici = {txtNumero,         txtNumeroDDT, txtCodFiscDitta, txtCodFiscCliente,
                                          txtCodFiscTra,     txtIdCodiceCliente, txtCodiceDest, txtNumeroREADitta,
                                          txtIBAN,           txtProvCliente, txtProgressivo};
    const std::set<QLineEdit *> email = {txtEmailDitta, txtPecDest};
    for (const auto &[filtro, campi] : filtri)
        for (QLineEdit *e : campi)
            FiltroCampo(e, filtro, codici.count(e) ? &TrimMaiuscole : email.count(e) ? &Trim : nullptr);
    for (QLineEdit *e : RepRife)
        FiltroCampo(e, &Vietati);
    for (QLineEdit *e : RepRifeNatura)
        FiltroCampo(e, &Vietati);
    for (QLineEdit *e : {txtCapitaleSociale, txtImportoPagamento, txtImportoBollo})
        OnFocus(e, nullptr, [this, e] { ImportoExit(e, 2); });

    // Code-table fields: a key opens the table, Backspace or Delete empties.
    const std::pair<QLineEdit *, const QString *> tabelle[] = {
        {txtTipoDocumento, &Tag::tipodocumento},
        {txtDivisa, &Tag::divisa},
        {txtRegimeFiscaleDitta, &Tag::regimefiscaleditta},
        {txtProvDitta, &Tag::provditta},
        {txtUfficioDitta, &Tag::ufficioditta},
        {txtSocioUnico, &Tag::sociounico},
        {txtStatoLiquidazioneDitta, &Tag::statoliquidazioneditta},
        {txtPaeseCliente, &Tag::paesecliente},
        {txtNazioneCliente, &Tag::nazionecliente},
        {txtCondizioniPagamento, &Tag::condizionipagamento},
        {txtModalitaPagamento, &Tag::modalitapagamento},
    };
    for (const auto &[campo, tag] : tabelle)
        OnKeyDown(campo, [this, campo, tag](int &key, QChar &ch, Qt::KeyboardModifiers) {
            CampoTabellaKeyDown(campo, *tag, key, ch);
        });
    // The launchers of the tables and their hints.
    using Clic = void (TfrmFattureXML::*)();
    const std::tuple<ClickLabel *, Clic, const char *> lanciatori[] = {
        {impTipoDocumento, &TfrmFattureXML::impTipoDocumentoClick, "Seleziona il tipo di documento dall'elenco."},
        {impDivisa, &TfrmFattureXML::impDivisaClick, "Seleziona il tipo di divisa dall'elenco."},
        {impRegimeFiscaleDitta, &TfrmFattureXML::impRegimeFiscaleDittaClick,
         "Seleziona il Regime Fiscale dall'elenco."},
        {impProvDittaDitta, &TfrmFattureXML::impProvDittaDittaClick, "Seleziona la provincia dall'elenco."},
        {impUfficioDitta, &TfrmFattureXML::impUfficioDittaClick, "Seleziona la provincia dall'elenco."},
        {impStatoLiquidazioneDitta, &TfrmFattureXML::impStatoLiquidazioneDittaClick,
         "Seleziona lo Stato Liquidazione dall'elenco."},
        {impSocioUnico, &TfrmFattureXML::impSocioUnicoClick,
         "Indica se la società si compone di un unico socio o di più soci."},
        {impPaeseCliente, &TfrmFattureXML::impPaeseClienteClick, "Seleziona il Paese dall'elenco."},
        {impNazioneCliente, &TfrmFattureXML::impNazioneClienteClick, "Seleziona il Paese dall'elenco."},
        {impProvCliente, &TfrmFattureXML::impProvClienteClick, "Seleziona la sigla della provincia dall'elenco."},
        {hlpCodiceDest, &TfrmFattureXML::hlpCodiceDestClick,
         "Visualizza le informazioni relative al Codice Destinatario."},
        {impCondizioniPagamento, &TfrmFattureXML::impCondizioniPagamentoClick,
         "Seleziona le condizioni di pagamento dall'elenco."},
        {impModalitaPagamento, &TfrmFattureXML::impModalitaPagamentoClick,
         "Seleziona le modalità di pagamento dall'elenco."},
    };
    for (const auto &[lanciatore, clic, suggerimento] : lanciatori) {
        Collega(lanciatore, &ClickLabel::clicked, this, clic);
        TestoDiStato(lanciatore, panInfo, QString::fromUtf8(suggerimento));
    }
    // The check buttons and the portal.
    const std::tuple<ClickLabel *, Clic, const char *> controlli[] = {
        {btnIdCodiceDitta, &TfrmFattureXML::btnIdCodiceDittaClick, "Controlla il numero di partita IVA."},
        {btnCodFiscDitta, &TfrmFattureXML::btnCodFiscDittaClick, "Controlla il codice fiscale."},
        {btnIdCodiceCliente, &TfrmFattureXML::btnIdCodiceClienteClick, "Controlla il numero di partita IVA."},
        {btnCodFiscCliente, &TfrmFattureXML::btnCodFiscClienteClick, "Controlla il codice fiscale."},
        {btnIban, &TfrmFattureXML::btnIbanClick, "Controlla il codice IBAN."},
    };
    for (const auto &[pulsante, clic, suggerimento] : controlli) {
        Collega(pulsante, &ClickLabel::clicked, this, clic);
        TestoDiStato(pulsante, panInfo, QString::fromUtf8(suggerimento));
    }
    Collega(btnVisualizzaXML, &QPushButton::clicked, this, &TfrmFattureXML::btnVisualizzaXMLClick);
    Collega(impDDT, &ClickLabel::clicked, this, &TfrmFattureXML::impDDTClick);
    TestoDiStato(impDDT, panInfo, QStringLiteral("Importa beni e servizi da un DDT in archivio."));
    for (int n = 1; n <= kLinee; ++n) {
        TestoDiStato(Linea(n).impLinea, panInfo, QStringLiteral("Importa i dati dal magazzino."));
    }
    // The hints of the other controls.
    const std::pair<QWidget *, const char *> suggerimenti[] = {
        {chkSaldata, "Spunta questa casella per indicare che la fattura è stata saldata."},
        {btnSezioneBlu[0], "Visualizza la sezione relativa ai dati della ditta emittente."},
        {btnSezioneBlu[1], "Visualizza la sezione relativa ai dati del cliente."},
        {btnSezioneBlu[2], "Visualizza la sezione relativa ai dati dei beni e servizi."},
        {btnSezioneBlu[3], "Visualizza la sezione relativa al riepilogo degli importi."},
        {btnSezioneBlu[4], "Visualizza la sezione relativa alla creazione del file XML."},
        {btnSezioneBlu[5], "Visualizza la sezione relativa ad altri dati facoltativi."},
        {btnLogo, "Carica il logo della Ditta emittente."},
        {btnIndietro, "Visualizza la pagina precedente dell'elenco dei beni e servizi."},
        {btnAvanti, "Visualizza la pagina successiva dell'elenco dei beni e servizi."},
        {btnCalcolaTotFattura, "Calcola il totale degli importi in fattura IVA inclusa."},
        {btnRiepilogo, "Controlla i dati immessi nei campi e visualizza il riepilogo degli importi totali."},
        {btnControlloDati, "Controlla di aver inserito tutti i dati richiesti nei campi di testo."},
        {btnCreaXML, "Salva sul tuo computer il file XML da inviare all'Agenzia delle Entrate."},
        {btnVisualizzaXML, "Collegati al sito Fatture e Corrispettivi dell'Agenzia delle Entrate e trasmetti la "
                           "fattura elettronica."},
    };
    for (const auto &[w, testo] : suggerimenti)
        TestoDiStato(w, panInfo, QString::fromUtf8(testo));
    // Over the background the hint goes away.
    for (QWidget *p : panSezione)
        TestoDiStato(p, panInfo, QString());
    for (QComboBox *c : RepEsigibilita)
        SoloDaLista(c, false);
    TestoDiStato(sfoBollo, panInfo, QString());

    // The lines.
    for (int n = 1; n <= kLinee; ++n) {
        LineaFattura &l = Linea(n);
        using Tasto = void (TfrmFattureXML::*)(int, int &, QChar &);
        using Uscita = void (TfrmFattureXML::*)(int);
        const std::tuple<QLineEdit *, Tasto, Uscita> importi[] = {
            {l.txtQuant, &TfrmFattureXML::txtQuantKeyDown, &TfrmFattureXML::txtQuantExit},
            {l.txtPrezzoUni, &TfrmFattureXML::txtPrezzoUniKeyDown, &TfrmFattureXML::txtPrezzoUniExit},
            {l.txtPercSconto, &TfrmFattureXML::txtPercScontoKeyDown, &TfrmFattureXML::txtPercScontoExit},
        };
        for (const auto &[campo, tasto, uscita] : importi) {
            OnKeyDown(campo, [this, n, tasto](int &key, QChar &ch, Qt::KeyboardModifiers) {
                (this->*tasto)(n, key, ch);
            });
            OnFocus(campo, nullptr, [this, n, uscita] { (this->*uscita)(n); });
            // A change without a key (paste, cut, drop) is kept within the
            // filter and makes the amounts out of date as well.
            FiltroIncollato(campo, &FiltroImporto);
            Collega(campo, &QLineEdit::textEdited, this, [this, n] { AzzeraLinea(n); });
        }
        FiltroCampo(l.txtDescBene, &Vietati);
        OnKeyDown(l.txtEsenz, [this, n](int &key, QChar &ch, Qt::KeyboardModifiers) { txtEsenzKeyDown(n, key, ch); });
        // The rate comes from the list: the keys of the list open and move it.
        OnKeyDown(l.txtPercIva, [this, n, c = l.txtPercIva](int &key, QChar &ch, Qt::KeyboardModifiers shift) {
            if (!TastoDellaLista(c, key, shift))
                txtPercIvaKeyDown(n, key, ch);
        });
        // Asked when the user clicks the combo or reaches it with Tab, not
        // when its window gets the focus back (after a message).
        OnFocusUtente(l.txtPercIva, [this, n] { txtPercIvaCanFocus(n); });
        Collega(l.txtPercIva, &QComboBox::currentTextChanged, this, [this, n] { txtPercIvaChange(n); });
        // A warehouse article into the line.
        Collega(l.impLinea, &ClickLabel::clicked, this, [this, n] { impLineaClick(n); });
    }
}

// ---- browsing --------------------------------------------------------------

void TfrmFattureXML::cmdPrimoClick()
{
    AzzeraRiepilogo();
    TRegistroForm::cmdPrimoClick();
}

void TfrmFattureXML::cmdIndietroClick()
{
    AzzeraRiepilogo();
    TRegistroForm::cmdIndietroClick();
}

void TfrmFattureXML::cmdAvantiClick()
{
    AzzeraRiepilogo();
    TRegistroForm::cmdAvantiClick();
}

void TfrmFattureXML::cmdUltimoClick()
{
    AzzeraRiepilogo();
    TRegistroForm::cmdUltimoClick();
}
