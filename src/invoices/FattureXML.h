#pragma once
#include "common/Impostazioni.h"
#include "common/Layout.h"
#include "common/Passi.h"
#include "common/Record.h"
#include "common/Registro.h"
#include "platform/Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <memory>

// The legal references of the VAT summary, one per natura code.
#define TRIV_RIFERIMENTI_NATURA                                                                       \
    "RepRife00N1|RepRife0N21|RepRife0N22|RepRife0N31|RepRife0N32|RepRife0N33|RepRife0N34|"            \
    "RepRife0N35|RepRife0N36|RepRife00N4|RepRife00N5|RepRife0N61|RepRife0N62|RepRife0N63|"            \
    "RepRife0N64|RepRife0N65|RepRife0N66|RepRife0N67|RepRife0N68|RepRife0N69|RepRife00N7"

// The second flag of each "Inserisci in XML" pair is written as the complement
// of the first control; the customer pairs are never read back from it.
#define TRECFATTURA_FIELDS(FIELD, FLAG, ARRAY)                          \
    FIELD(TipoDocumento, 250, "txtTipoDocumento")                       \
    FIELD(Numero, 10, "txtNumero")                                      \
    FIELD(Data, 10, "txtData")                                          \
    FIELD(Divisa, 50, "txtDivisa")                                      \
    FIELD(DenominazioneDitta, 80, "txtDenominazioneDitta")              \
    FIELD(CognomeDitta, 60, "txtCognomeDitta")                          \
    FIELD(NomeDitta, 60, "txtNomeDitta")                                \
    FIELD(IdCodiceDitta, 11, "txtIdCodiceDitta")                        \
    FIELD(CodFiscDitta, 16, "txtCodFiscDitta")                          \
    FIELD(RegimeFiscaleDitta, 50, "txtRegimeFiscaleDitta")              \
    FIELD(IndirizzoDitta, 60, "txtIndirizzoDitta")                      \
    FIELD(ComuneDitta, 60, "txtComuneDitta")                            \
    FIELD(CapDitta, 5, "txtCapDitta")                                   \
    FIELD(ProvDitta, 60, "txtProvDitta")                                \
    FIELD(TelefonoDitta, 12, "txtTelefonoDitta")                        \
    FIELD(EmailDitta, 120, "txtEmailDitta")                             \
    FIELD(UfficioDitta, 60, "txtUfficioDitta")                          \
    FIELD(NumeroREADitta, 20, "txtNumeroREADitta")                      \
    FIELD(CapitaleSociale, 15, "txtCapitaleSociale")                    \
    FIELD(SocioUnico, 30, "txtSocioUnico")                              \
    FIELD(StatoLiquidazioneDitta, 120, "txtStatoLiquidazioneDitta")     \
    FIELD(DenominazioneCliente, 80, "txtDenominazioneCliente")          \
    FIELD(CognomeCliente, 60, "txtCognomeCliente")                      \
    FIELD(NomeCliente, 60, "txtNomeCliente")                            \
    FIELD(IdCodiceCliente, 28, "txtIdCodiceCliente")                    \
    FIELD(CodFiscCliente, 16, "txtCodFiscCliente")                      \
    FIELD(PaeseCliente, 50, "txtPaeseCliente")                          \
    FIELD(CodiceDest, 7, "txtCodiceDest")                               \
    FIELD(PecDest, 250, "txtPecDest")                                   \
    FIELD(IndirizzoCliente, 60, "txtIndirizzoCliente")                  \
    FIELD(ComuneCliente, 60, "txtComuneCliente")                        \
    FIELD(CapCliente, 5, "txtCapCliente")                               \
    FIELD(ProvCliente, 2, "txtProvCliente")                             \
    FIELD(NazioneCliente, 50, "txtNazioneCliente")                      \
    FIELD(Causale, 200, "txtCausale")                                   \
    FIELD(ImportoBollo, 15, "txtImportoBollo")                          \
    FIELD(Beneficiario, 200, "txtBeneficiario")                         \
    FIELD(CondizioniPagamento, 50, "txtCondizioniPagamento")            \
    FIELD(ModalitaPagamento, 120, "txtModalitaPagamento")               \
    FIELD(ImportoPagamento, 15, "txtImportoPagamento")                  \
    FIELD(IBAN, 27, "txtIBAN")                                          \
    FIELD(NumeroDDT, 20, "txtNumeroDDT")                                \
    FIELD(DataDDT, 10, "txtDataDDT")                                    \
    FIELD(Annotazioni, 250, "txtAnnotazioni")                           \
    ARRAY(Quant, 50, 8, "txtQuant%1")                                   \
    ARRAY(DescBene, 50, 250, "txtDescBene%1")                           \
    ARRAY(PrezzoUni, 50, 15, "txtPrezzoUni%1")                          \
    ARRAY(PercSconto, 50, 8, "txtPercSconto%1")                         \
    ARRAY(Imponibile, 50, 15, "txtImponibile%1")                        \
    ARRAY(PercIva, 50, 5, "txtPercIva%1")                               \
    ARRAY(Esenz, 50, 4, "txtEsenz%1")                                   \
    ARRAY(PrezzoTot, 50, 15, "txtPrezzoTot%1")                          \
    FIELD(AllImponibile, 15, "lblAllImponibile")                        \
    FIELD(AllImposta, 15, "lblAllImposta")                              \
    FIELD(TotFattura, 15, "lblTotFattura")                              \
    ARRAY(Esigibilita, 3, 50, "RepEsigibilita%1")                       \
    ARRAY(RifNormativo, 3, 100, "RepRife%1")                            \
    ARRAY(RifNatura, 21, 100, TRIV_RIFERIMENTI_NATURA)                  \
    FLAG(DenominazioneDittaInXml, "optDenominazioneDitta")              \
    FLAG(CognomeDittaInXml, "optCognomeDitta")                          \
    FLAG(DenominazioneClienteInXml, "chkDenominazioneCliente")          \
    FLAG(CognomeClienteInXml, "")                                       \
    FLAG(CodiceDestInXml, "chkCodiceDest")                              \
    FLAG(PecDestInXml, "")                                              \
    FLAG(Saldata, "chkSaldata")                                         \
    ARRAY(File, 3, 250, "lblFile%1")                                    \
    ARRAY(Desc, 3, 250, "lblDesc%1")
DECLARE_RECORD(TRecFattura, TRECFATTURA_FIELDS, 23390, ARCHIVIO("Archivio_Fatture.sdi"))

// The invoice archive beside the program.
inline QString ArchivioFatture() { return TRecFattura::Archivio(); }

struct EsitoControllo;
struct FalloControllo;
enum class ComandoControllo;
// The fixed-width list line of an invoice: number, date, customer, fiscal
// code and first line's description in columns (143 characters), then the total.
QString RigaElencoFatture(const TRecFattura &r);

// The 21 VAT natura codes of the summary, in their order ("N1", "N2.1" ... "N7").
const QStringList &CodiciNatura();
// The ending of a natura row's controls: the code without its point, padded
// with zeros to four characters ("N2.1" -> "0N21", "N1" -> "00N1").
QString SuffissoNatura(const QString &codice);

// The capacity of the record field bound to the control (0 for none).
int CapacitaCampo(const QString &controllo);

// One invoice line of section 3.
struct LineaFattura {
    QLabel *lblRiga;
    QLineEdit *txtQuant, *txtDescBene;
    ClickLabel *impLinea;
    QLineEdit *txtPrezzoUni, *txtPercSconto, *txtImponibile;
    QComboBox *txtPercIva;
    QLineEdit *txtEsenz, *txtPrezzoTot;
};

// The electronic invoice form: a header, six sections chosen by tabs, fifty
// lines on five pages.
class TfrmFattureXML : public TForm {
    Q_OBJECT
public:
    explicit TfrmFattureXML(QWidget *owner = nullptr);
    // Built in steps: the first here, the others by ProssimoPasso(), which
    // says whether more are left.
    TfrmFattureXML(QWidget *owner, APassi);
    ~TfrmFattureXML() override;
    bool ProssimoPasso();

    static constexpr int kSezioni = 6;
    static constexpr int kPagine = 5;
    static constexpr int kLineePerPagina = 10;
    static constexpr int kLinee = 50;

    // Command bar and status.
    QPushButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdDaSaldare, *cmdFile, *cmdImportaPrev, *cmdStampa, *cmdEsporta,
        *cmdGuida, *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo, *cmdNumerazione,
        *cmdEsci;
    QLabel *lblPosizione, *panInfo, *lblInizio;
    QCheckBox *chkSaldata;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;

    // Document header.
    QLineEdit *txtTipoDocumento, *txtNumero, *txtData, *txtDivisa;
    ClickLabel *impData;
    // The launchers of the code tables and the recipient-code information.
    ClickLabel *impTipoDocumento, *impDivisa, *impRegimeFiscaleDitta, *impProvDittaDitta, *impUfficioDitta,
        *impStatoLiquidazioneDitta, *impSocioUnico, *impPaeseCliente, *impNazioneCliente, *impProvCliente,
        *hlpCodiceDest, *impCondizioniPagamento, *impModalitaPagamento;

    // Tabs and sections, index 0 for section 1.
    std::array<ClickLabel *, kSezioni> btnSezioneBlu;
    std::array<QLabel *, kSezioni> btnSezioneRed;
    std::array<QWidget *, kSezioni> panSezione;

    // Section 1: issuer.
    QLineEdit *txtDenominazioneDitta, *txtCognomeDitta, *txtNomeDitta, *txtIdCodiceDitta, *txtCodFiscDitta,
        *txtRegimeFiscaleDitta, *txtIndirizzoDitta, *txtComuneDitta, *txtCapDitta, *txtProvDitta,
        *txtTelefonoDitta, *txtEmailDitta, *txtUfficioDitta, *txtNumeroREADitta, *txtCapitaleSociale,
        *txtSocioUnico, *txtStatoLiquidazioneDitta;
    QRadioButton *optDenominazioneDitta, *optCognomeDitta;
    ClickLabel *btnIdCodiceDitta, *btnCodFiscDitta;
    QPushButton *btnLogo;

    // Section 2: customer.
    QLineEdit *txtDenominazioneCliente, *txtCognomeCliente, *txtNomeCliente, *txtIdCodiceCliente,
        *txtCodFiscCliente, *txtPaeseCliente, *txtCodiceDest, *txtPecDest, *txtIndirizzoCliente,
        *txtComuneCliente, *txtCapCliente, *txtProvCliente, *txtNazioneCliente;
    QCheckBox *chkDenominazioneCliente, *chkCognomeCliente, *chkCodiceDest, *chkPecDest;
    QWidget *panCodiceDest;
    ClickLabel *impDenominazioneCliente, *btnIdCodiceCliente, *btnCodFiscCliente;

    // Section 3: lines on five pages.
    std::array<QWidget *, kPagine> panLinee;
    std::array<LineaFattura, kLinee> Linee;
    LineaFattura &Linea(int n) { return Linee[n - 1]; }
    QPushButton *btnIndietro, *btnAvanti, *btnCalcolaTotFattura;
    QLabel *lblScorri, *lblTotFattura, *lblAllImponibile, *lblAllImposta;
    QLabel *memIva01, *memIva02, *memIva03;

    // Section 4: VAT summary; the rows by rate (index 0 for row 1) and by natura
    // (in the order of CodiciNatura()).
    QWidget *panRiepilogo;
    std::array<QLineEdit *, 3> repIva, repImponibile, repImposta, RepRife;
    std::array<QComboBox *, 3> RepEsigibilita;
    std::array<QLineEdit *, 21> repImponibileNatura, RepRifeNatura;
    QPushButton *btnRiepilogo;
    QLabel *icoControlloDati;
    QLabel *txtTotImponibile, *txtTotImposta, *txtTotDocumento;
    QTimer *Timer1;

    // Section 5: XML file.
    QLineEdit *txtCodFiscTra, *txtProgressivo;
    QPushButton *btnControlloDati, *btnCreaXML, *btnVisualizzaXML;
    QLabel *lblNumVoce;

    // Section 6: other data.
    QLineEdit *txtCausale, *txtImportoBollo, *txtBeneficiario, *txtCondizioniPagamento, *txtModalitaPagamento,
        *txtImportoPagamento, *txtIBAN, *txtNumeroDDT, *txtDataDDT, *txtAnnotazioni;
    QWidget *sfoBollo;
    ClickLabel *impVeicolo, *impDataDDT, *impDDT, *btnIban;

    // Shows section n (1 to 6) and hides the others; no focus, no timer.
    void MostraSezione(int n);
    // Shows line page p (1 to 5), with its page buttons and label; no focus.
    void MostraPaginaLinee(int p);
    // The lists of the fifty line rates: the three rates of memIva01..03.
    void CaricaAliquote();
    // Empties the computed VAT summary and sets its totals to "---".
    void AzzeraRiepilogo();
    // The section shown (1 to 6) and the line page shown (1 to 5).
    int SezioneCorrente() const;
    int PaginaCorrente() const;

    // The archive operations of the form.
    Registro &Archivio() { return *m_registro; }

    // Empties the form for a new invoice; the issuer stays.
    void PulisciScheda();
    // Shows a stored invoice with its number: every field, the flags and the
    // attachments; the VAT summary emptied and the XML file held back until
    // the next data check.
    void CaricaFattura(const TRecFattura &r, int numero);
    // The totals command: false, with the fault shown and the totals at "---",
    // when a text does not convert.
    bool CalcolaTotali();
    // The eight fields an invoice needs: the first empty one is shown with its
    // warning and takes the focus; false then.
    bool CampiObbligatori();
    // Shows the section (0 for the head) and the line page of a field, and focuses it.
    void MostraCampo(QWidget *campo, int sezione);

    // The field editors: one routine per family, given the line or the field.
    void ApriTabella(const QString &tag);
    void CampoTabellaKeyDown(QLineEdit *campo, const QString &tag, int &key, QChar &ch);
    void ImportoExit(QLineEdit *campo, int decimali);
    // The full line-total reset: the line's amounts emptied, the total "---".
    void AzzeraLinea(int n);
    void txtQuantKeyDown(int n, int &key, QChar &ch);
    void txtPrezzoUniKeyDown(int n, int &key, QChar &ch);
    void txtPercScontoKeyDown(int n, int &key, QChar &ch);
    void txtQuantExit(int n);
    void txtPrezzoUniExit(int n);
    void txtPercScontoExit(int n);
    void txtEsenzKeyDown(int n, int &key, QChar &ch);
    void txtPercIvaCanFocus(int n);
    // The rate change step: the gross amount emptied, the total "---", the natura gone under a rate.
    void txtPercIvaChange(int n);
    void txtPercIvaKeyDown(int n, int &key, QChar &ch);

public Q_SLOTS:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdDaSaldareClick();
    void cmdImportaPrevClick();
    // The print launch: the invoice stored, the required fields, the totals, then the print form.
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void btnIdCodiceDittaClick();
    void btnCodFiscDittaClick();
    void btnIdCodiceClienteClick();
    void btnCodFiscClienteClick();
    void btnIbanClick();
    void btnVisualizzaXMLClick();
    void cmdNumerazioneClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnCalcolaTotFatturaClick();
    void cmdEsciClick();
    void btnSezioneBlu_01Click();
    void btnSezioneBlu_02Click();
    void btnSezioneBlu_03Click();
    void btnSezioneBlu_04Click();
    void btnSezioneBlu_05Click();
    void btnSezioneBlu_06Click();
    void btnAvantiClick();
    void btnIndietroClick();
    void chkDenominazioneClienteClick();
    void chkCognomeClienteClick();
    void chkCodiceDestClick();
    void chkPecDestClick();
    void Timer1Timer();
    void impDataClick();
    void impDataDDTClick();
    void cmdFileClick();
    void impDenominazioneClienteClick();
    void impVeicoloClick();
    void impDDTClick();
    // The article of line n from the warehouse ("linea01".."linea50").
    void impLineaClick(int n);
    void btnLogoClick();
    void btnControlloDatiClick();
    void btnRiepilogoClick();
    void btnCreaXMLClick();
    void impTipoDocumentoClick();
    void impDivisaClick();
    void impRegimeFiscaleDittaClick();
    void impProvDittaDittaClick();
    void impUfficioDittaClick();
    void impStatoLiquidazioneDittaClick();
    void impSocioUnicoClick();
    void impPaeseClienteClick();
    void impNazioneClienteClick();
    void impProvClienteClick();
    void impCondizioniPagamentoClick();
    void impModalitaPagamentoClick();
    void hlpCodiceDestClick();

private:
    // The summary of the last data check that passed: what the XML file is written from.
    std::unique_ptr<EsitoControllo> m_controllo;
    // The common run of the data check and the recalculation: false when a check failed.
    bool RiepilogoIva(ComandoControllo comando);
    void ControlloFallito(const FalloControllo &fallo);
    std::unique_ptr<Registro> m_registro;
    ChiaviControlli chiaviDitta() const;
    // What every load of an invoice adds to the bound controls.
    void dopoCaricamento(const TRecFattura &r);
    // Typed and computed amounts whose text would not fit their field are refused.
    bool ImportiRegistrabili();
    bool ImportiCalcolatiRegistrabili();
    void txtImportoLineaKeyDown(int n, int &key, QChar &ch);
    void CreaEditori();
    QWidget *creaIntestazione();
    QWidget *creaSchede();
    QWidget *creaSezioneDitta();
    QWidget *creaSezioneCliente();
    QWidget *creaSezioneLinee();
    // Lines prima .. prima + quante - 1 (from 0) of line page pg (from 0).
    void creaLineePagina(int pg, int prima, int quante);
    void completaSezioneLinee();
    QWidget *m_corpo = nullptr;
    QWidget *m_pagineLinee = nullptr;
    Passi m_passi;
    QWidget *creaSezioneRiepilogo();
    QWidget *creaSezioneXml();
    QWidget *creaSezioneAltri();
};

extern TfrmFattureXML *frmFattureXML;
