// The invoice form: it builds its sections in steps (SezioneTestata,
// SezioneCedente, SezioneCessionario, SezioneRighe, SezioneRiepilogo,
// SezioneCreazione, SezioneAltriDati; each makes, wires and empties its own
// controls), binds the record, switches the sections and runs the commands.
#include "invoices/FattureXML.h"
#include "invoices/NumeroFattura.h"
#include "common/forms/Etichette.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Moduli.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "common/text/Date.h"
#include "common/forms/ImportoTroppoLungo.h"
#include "common/forms/Allegati.h"
#include "common/messages/ErroriFile.h"
#include "invoices/NumerazioneXML.h"
#include "invoices/ControlloFattura.h"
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
#include "common/lists/Scelta.h"
#include "invoices/StampaFat.h"
#include "invoices/Sospese.h"
#include "invoices/TrovaFattureXML.h"
#include "common/storage/Archive.h"
#include "common/storage/Impostazioni.h"
#include "common/forms/Legame.h"
#include "common/storage/IniFile.h"
#include "common/controls/Numeri.h"
#include "common/forms/Passi.h"
#include "platform/Collega.h"
#include "invoices/SezioniFattura.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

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

        collegaArchivio();
    });
    m_passi.Aggiungi([this] {
        FormCreate();
        // An XML file only for the invoice on screen as the last check saw it.
        RitiraSuModifica(this, btnCreaXML);
    });
}

bool TfrmFattureXML::ProssimoPasso() { return m_passi.Prossimo(); }

TfrmFattureXML::~TfrmFattureXML() = default;

void TfrmFattureXML::collegaArchivio()
{
    // The second flag of each pair is the complement of the first control.
    Archivio().SetPrimaDelSalvataggio<TRecFattura>([this](TRecFattura &r) {
        r.CognomeDittaInXml = FlagSiNo(!optDenominazioneDitta->isChecked());
        r.CognomeClienteInXml = FlagSiNo(!chkDenominazioneCliente->isChecked());
        r.PecDestInXml = FlagSiNo(!chkCodiceDest->isChecked());
    });
    Archivio().SetDopoCaricamento<TRecFattura>([this](const TRecFattura &r) { dopoCaricamento(r); });
    // Two workstations may have proposed the same number: a second invoice
    // with it would be refused by the exchange system.
    // A stored invoice given another number is asked about as a new one.
    auto controllo = std::make_unique<ControlloNumero>(NumerazioneFatture(), txtNumero);
    m_numeri = &controllo->Numeri();
    Archivio().SetControllo(std::move(controllo));
    // A field named by a save warning is shown in its section.
    Archivio().SetMostraCampo([this](QWidget *campo) {
        int sezione = 0;
        for (int i = 0; i < kSezioni; ++i)
            if (panSezione[i]->isAncestorOf(campo))
                sezione = i + 1;
        MostraCampo(campo, sezione);
    });
}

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

namespace {
// The characters a record field of the invoice keeps.
template <int N> constexpr int capacita(ShortString<N> TRecFattura::*) { return N; }
template <int N, std::size_t M> constexpr int capacita(ShortString<N> (TRecFattura::*)[M]) { return N; }
} // namespace

void TfrmFattureXML::ApriImportazione(TfrmImportaDocumento &dlg)
{
    dlg.lblMemory->setText(Tag::fatturexml);
    if (dlg.ShowModal() != mrOk)
        return;
    const DocumentoInFattura &documento = dlg.Scelta();
    // Control, text, the characters its field keeps and the field as a warning names it.
    struct Valore {
        QWidget *controllo;
        QString testo;
        int capacita;
        QString nome;
    };
    std::vector<Valore> valori;
    if (documento.estremi) {
        valori.push_back({txtNumeroDDT, documento.numero, capacita(&TRecFattura::NumeroDDT),
                          QStringLiteral("\"Numero DDT\"")});
        valori.push_back({txtDataDDT, documento.data, capacita(&TRecFattura::DataDDT), QStringLiteral("\"Data DDT\"")});
    }
    for (int k = 0; k < documento.descrizioni.size(); ++k) {
        QLineEdit *campo = Linea(k + 1).txtDescBene;
        valori.push_back({campo, documento.descrizioni[k], capacita(&TRecFattura::DescBene), campo->objectName()});
    }
    for (int k = 0; k < documento.prezzi.size(); ++k)
        valori.push_back({Linea(k + 1).txtPrezzoUni, documento.prezzi[k], capacita(&TRecFattura::PrezzoUni),
                          QStringLiteral("\"Prezzo unitario\" della linea %1").arg(k + 1)});
    // Everything is checked before the first control is written: a value
    // longer than its field refuses the whole import.
    for (const Valore &v : valori)
        if (v.testo.size() > v.capacita) {
            Avviso(QStringLiteral("Attenzione: il valore \"%1\" supera i %2 caratteri del campo %3 della "
                                  "fattura: i dati non possono essere importati.")
                       .arg(v.testo)
                       .arg(v.capacita)
                       .arg(v.nome),
                   TMsgDlgType::mtWarning);
            return;
        }
    for (const Valore &v : valori)
        SetControlText(v.controllo, v.testo);
    // The amounts of the lines an import rewrites and the total are out
    // of date, and the XML file is withdrawn.
    for (int n = 1; n <= kLineeImportate; ++n)
        AzzeraLinea(n);
    btnCreaXML->setEnabled(false);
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
    SoloTestiRegistrabili(controlli, TRecFattura::Fields());
    collegaIntestazione();
    collegaSezioneDitta();
    collegaSezioneCliente();
    collegaSezioneLinee();
    collegaSezioneRiepilogo();
    collegaSezioneXml();
    collegaSezioneAltri();
    Suggerimenti(panInfo, {{chkSaldata, "Spunta questa casella per indicare che la fattura è stata saldata."}});
}

void TfrmFattureXML::FormShow()
{
    bool denominazione = false;
    if (m_dittaNonSalvata.empty()) {
        LeggiSezione(FileFatturazione(), kDittaEmittente, chiaviDitta());
        denominazione =
            Trim(IniFile(FileFatturazione()).ReadString(kDittaEmittente, kInserimentoXml, QString())) == kAffermativo;
    } else {
        // What was typed before a close that could not save it.
        for (const auto &[chiave, valore] : m_dittaNonSalvata) {
            for (const auto &[key, control] : chiaviDitta())
                if (key == chiave)
                    SetTestoIntero(control, valore);
            if (chiave == kInserimentoXml)
                denominazione = valore == kAffermativo;
        }
    }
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
    IniFile::Valori valori = TestiControlli(chiaviDitta());
    valori.emplace_back(kInserimentoXml, optDenominazioneDitta->isChecked() ? kAffermativo
                                                                            : QStringLiteral("Negativo"));
    try {
        // One write: a failure leaves the issuer of the last close whole.
        IniFile(FileFatturazione()).WriteStrings(kDittaEmittente, valori);
        m_dittaNonSalvata.clear();
    } catch (const EInOutError &e) {
        // Kept for the next showing and the next close, so nothing typed is lost.
        m_dittaNonSalvata = std::move(valori);
        MessageDlg(ErroreScrittura(FileFatturazione(), e), TMsgDlgType::mtError, mbOK);
    }
    TRegistroForm::FormClose();
}

void TfrmFattureXML::PulisciScheda()
{
    pulisciIntestazione();
    pulisciSezioneDitta();
    pulisciSezioneCliente();
    pulisciSezioneRiepilogo();
    MostraSezione(1);
    Timer1->stop();
    chkSaldata->setChecked(false);
    pulisciSezioneAltri();
    pulisciSezioneLinee();
    for (QLabel *l : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03})
        l->clear();
    lblPosizione->clear();
    txtDenominazioneDitta->setFocus();
}

void TfrmFattureXML::cmdNuovoClick()
{
    // The number of a new invoice is free in the year of today's date.
    const QString oggi = DataInTesto(QDate::currentDate());
    QString numero;
    try {
        numero = NumeroNuovoDocumento(lblInizio, lblPosizione, *m_numeri, oggi.right(4), [this] {
            PulisciScheda();
            btnCreaXML->setEnabled(false);
        });
    } catch (const EInOutError &e) {
        Avviso(ErroreArchivio(e), TMsgDlgType::mtError);
        return;
    }
    // A number beyond five digits is proposed whole, where it fits: cut to its
    // last five it would repeat an earlier invoice's number.
    const bool oltreCinque = numero.size() > 5;
    if (numero.size() <= CapacitaCampo(txtNumero->objectName()))
        txtNumero->setText(numero);
    txtData->setText(oggi);
    txtDenominazioneDitta->setFocus();
    if (oltreCinque)
        Avviso(QStringLiteral("Attenzione: il numero della nuova fattura (%1) supera le cinque cifre.\n\r\n\r"
                              "Verificare l'inizio della numerazione delle fatture prima di salvare.")
                   .arg(numero),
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

namespace {

// The row begins with its code: cut to what the field keeps, the field shows what is stored.
QString Codice(const QString &riga, int quanti) { return Trim(Sinistra(riga, quanti)); }

// A code table opened over the invoice with the field's tag, on the row that
// gives the field its value (the field keeps quanti characters of a row): the
// row chosen, or nothing. Opened by a key, what it typed begins the search,
// and the table takes the keys typed while it opens.
template <class T>
std::optional<QString> apriTabella(TfrmFattureXML *form, const QString &tag, const std::optional<QString> &digitato,
                                   const QString &valore, int quanti)
{
    T dlg(form);
    dlg.lblMemory->setText(tag);
    QString riga;
    if (!Trim(valore).isEmpty())
        for (const QString &r : dlg.Definita().righe)
            if (Codice(r, quanti) == Trim(valore)) {
                riga = r;
                break;
            }
    dlg.ApriSu(riga, digitato.value_or(QString()));
    if (digitato)
        dlg.PrendeTastiAnticipati();
    if (dlg.ShowModal() != mrOk)
        return std::nullopt;
    return dlg.Scelta();
}

// The field a code table fills, the table, and how much of the row it keeps:
// the whole row cut to the field, or its first characters (the code).
struct CampoTabella {
    const QString *tag;
    std::optional<QString> (*apri)(TfrmFattureXML *, const QString &, const std::optional<QString> &,
                                   const QString &, int);
    QLineEdit *TfrmFattureXML::*campo;
    int quanti;
};

const CampoTabella kCampiTabella[] = {
    {&Tag::tipodocumento, &apriTabella<TfrmImpTipoDocumento>, &TfrmFattureXML::txtTipoDocumento,
     capacita(&TRecFattura::TipoDocumento)},
    {&Tag::divisa, &apriTabella<TfrmImpDivisa>, &TfrmFattureXML::txtDivisa, capacita(&TRecFattura::Divisa)},
    {&Tag::regimefiscaleditta, &apriTabella<TfrmImpRegimeFiscale>, &TfrmFattureXML::txtRegimeFiscaleDitta,
     capacita(&TRecFattura::RegimeFiscaleDitta)},
    {&Tag::provditta, &apriTabella<TfrmImpProvince>, &TfrmFattureXML::txtProvDitta,
     capacita(&TRecFattura::ProvDitta)},
    {&Tag::ufficioditta, &apriTabella<TfrmImpProvince>, &TfrmFattureXML::txtUfficioDitta,
     capacita(&TRecFattura::UfficioDitta)},
    {&Tag::provcliente, &apriTabella<TfrmImpProvince>, &TfrmFattureXML::txtProvCliente, 2},
    {&Tag::sociounico, &apriTabella<TfrmImpSocioUnico>, &TfrmFattureXML::txtSocioUnico,
     capacita(&TRecFattura::SocioUnico)},
    {&Tag::statoliquidazioneditta, &apriTabella<TfrmImpStatoLiquidazione>,
     &TfrmFattureXML::txtStatoLiquidazioneDitta, capacita(&TRecFattura::StatoLiquidazioneDitta)},
    {&Tag::paesecliente, &apriTabella<TfrmImpPaese>, &TfrmFattureXML::txtPaeseCliente,
     capacita(&TRecFattura::PaeseCliente)},
    {&Tag::nazionecliente, &apriTabella<TfrmImpPaese>, &TfrmFattureXML::txtNazioneCliente,
     capacita(&TRecFattura::NazioneCliente)},
    {&Tag::condizionipagamento, &apriTabella<TfrmImpCondizioniPagamento>, &TfrmFattureXML::txtCondizioniPagamento,
     capacita(&TRecFattura::CondizioniPagamento)},
    {&Tag::modalitapagamento, &apriTabella<TfrmImpModalitaPagamento>, &TfrmFattureXML::txtModalitaPagamento,
     capacita(&TRecFattura::ModalitaPagamento)},
};

// The natura of a line keeps the code of the row (at most four characters).
constexpr int kCodiceNatura = 4;

} // namespace

void TfrmFattureXML::ApriTabella(const QString &tag, const std::optional<QString> &digitato)
{
    for (const CampoTabella &c : kCampiTabella)
        if (*c.tag == tag) {
            if (const auto riga = c.apri(this, tag, digitato, (this->*c.campo)->text(), c.quanti))
                Scrivi({{this->*c.campo, Codice(*riga, c.quanti)}});
            return;
        }
    // The natura of a line ("esenz01".."esenz50").
    QString natura;
    for (int n = 1; n <= kLinee; ++n)
        if (Tag::esenz(n) == tag)
            natura = Linea(n).txtEsenz->text();
    const auto riga = apriTabella<TfrmImpEsenzioneIva>(this, tag, digitato, natura, kCodiceNatura);
    for (int n = 1; riga && n <= kLinee; ++n)
        if (Tag::esenz(n) == tag) {
            // The code first, then the line's rate emptied, so the rate change
            // step runs and does not take the code away again.
            Scrivi({{Linea(n).txtEsenz, Codice(*riga, kCodiceNatura)}, {Linea(n).txtPercIva, QString()}});
            return;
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
