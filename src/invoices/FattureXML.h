#pragma once
#include "common/storage/Impostazioni.h"
#include "common/forms/Legame.h"
#include "common/controls/Layout.h"
#include "common/forms/Passi.h"
#include "common/storage/Record.h"
#include "invoices/RecFattura.h"
#include "common/forms/Registro.h"
#include "common/forms/RegistroForm.h"
#include "platform/Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <initializer_list>
#include <memory>

struct DatiFattura;
class NumeriDocumenti;
class TfrmImportaDocumento;
class TfrmImportaMagazzino;
struct TRecArticolo;

struct EsitoControllo;
struct FalloControllo;
enum class ComandoControllo;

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
class TfrmFattureXML : public TRegistroForm {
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

    // The commands of the invoices besides the register's, and the status.
    QPushButton *cmdDaSaldare, *cmdImportaPrev, *cmdNumerazione;
    QLabel *lblInizio;

    // The "Inserisci in XML" choices of sections 1 and 2, and the paid flag.
    CONTROLLI_SCHEDA(FATTURA_SCELTE)

    // Document header.
    CONTROLLI_SCHEDA(FATTURA_TESTATA)
    ClickLabel *impData;
    // The launchers of the code tables, here and in the sections.
    ClickLabel *impTipoDocumento, *impDivisa;

    // Tabs and sections, index 0 for section 1.
    std::array<ClickLabel *, kSezioni> btnSezioneBlu;
    std::array<QLabel *, kSezioni> btnSezioneRed;
    std::array<QWidget *, kSezioni> panSezione;

    // Section 1: issuer.
    CONTROLLI_SCHEDA(FATTURA_CEDENTE)
    ClickLabel *btnIdCodiceDitta, *btnCodFiscDitta;
    ClickLabel *impRegimeFiscaleDitta, *impProvDittaDitta, *impUfficioDitta, *impStatoLiquidazioneDitta,
        *impSocioUnico;
    QPushButton *btnLogo;

    // Section 2: customer.
    CONTROLLI_SCHEDA(FATTURA_CESSIONARIO)
    QCheckBox *chkCognomeCliente, *chkPecDest;
    QWidget *panCodiceDest;
    ClickLabel *impDenominazioneCliente, *btnIdCodiceCliente, *btnCodFiscCliente;
    // The launchers and the recipient-code information.
    ClickLabel *impPaeseCliente, *impNazioneCliente, *impProvCliente, *hlpCodiceDest;

    // Section 3: lines on five pages.
    std::array<QWidget *, kPagine> panLinee;
    std::array<LineaFattura, kLinee> Linee;
    LineaFattura &Linea(int n) { return Linee[n - 1]; }
    QPushButton *btnIndietro, *btnAvanti, *btnCalcolaTotFattura;
    QLabel *lblScorri;
    // The totals of the lines, stored with the summary.
    CONTROLLI_SCHEDA(FATTURA_RIEPILOGO)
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
    CONTROLLI_SCHEDA(FATTURA_ALTRI_DATI)
    QWidget *sfoBollo;
    ClickLabel *impVeicolo, *impDataDDT, *impDDT, *btnIban;
    ClickLabel *impCondizioniPagamento, *impModalitaPagamento;

    // Shows section n (1 to 6) and hides the others; no focus, no timer.
    void MostraSezione(int n);
    // Shows line page p (1 to 5), with its page buttons and label; no focus.
    void MostraPaginaLinee(int p);
    // The lists of the fifty line rates: the three rates of memIva01..03.
    void CaricaAliquote();
    // Empties the computed VAT summary and sets its totals to "---".
    void AzzeraRiepilogo();
    // The invoice as the form shows it, for the check, the file and the print:
    // its record with every tick in its flag, the rates and the transmitter.
    DatiFattura DatiScheda() const;
    // Opens a quote or transport document import over the form and writes
    // the document chosen into the invoice.
    void ApriImportazione(TfrmImportaDocumento &dlg);
    // The section shown (1 to 6) and the line page shown (1 to 5).
    int SezioneCorrente() const;
    int PaginaCorrente() const;

    // The archive operations of the form.
    using TRegistroForm::Archivio;

    // Empties the form for a new invoice; the issuer stays.
    void PulisciScheda() override;
    // The totals command: false, with the fault shown and the totals at "---",
    // when a text does not convert.
    bool CalcolaTotali();
    // The eight fields an invoice needs: the first empty one is shown with its
    // warning and takes the focus; false then.
    bool CampiObbligatori();
    // Shows the section (0 for the head) and the line page of a field, and focuses it.
    void MostraCampo(QWidget *campo, int sezione);

    // The field editors: one routine per family, given the line or the field.
    // Opens the code table of a field's tag on the field's row; the field
    // receives the chosen row or its code. Opened by a key in the field, what
    // the key typed begins the search, and the keys typed while the table
    // opens follow it there.
    void ApriTabella(const QString &tag, const std::optional<QString> &digitato = {});
    // The article import of line n: its tag, and the refusal of a unit price
    // the line cannot keep.
    void PreparaArticolo(TfrmImportaMagazzino &dlg, int n);
    // Writes an imported article into line n: description, unit price and VAT rate.
    void ScriviArticolo(int n, const TRecArticolo &r);
    // The full line-total reset: the line's amounts emptied, the total "---".
    void AzzeraLinea(int n);
    void txtQuantKeyDown(int n, int &key, QChar &ch);
    void txtPrezzoUniKeyDown(int n, int &key, QChar &ch);
    void txtPercScontoKeyDown(int n, int &key, QChar &ch);
    void txtQuantExit(int n);
    void txtPrezzoUniExit(int n);
    void txtPercScontoExit(int n);
    void txtEsenzKeyDown(int n, int &key, QChar &ch, Qt::KeyboardModifiers shift);
    void txtPercIvaCanFocus(int n);
    // The rate change step: the gross amount emptied, the total "---", the natura gone under a rate.
    void txtPercIvaChange(int n);
    void txtPercIvaKeyDown(int n, int &key, QChar &ch, Qt::KeyboardModifiers shift);

public Q_SLOTS:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    void cmdNuovoClick() override;
    void cmdTrovaClick() override;
    void cmdDaSaldareClick();
    void cmdImportaPrevClick();
    // The print launch: the invoice stored, the required fields, the totals, then the print form.
    void cmdStampaClick() override;
    void cmdEsportaClick() override;
    void cmdGuidaClick() override;
    void btnIdCodiceDittaClick();
    void btnCodFiscDittaClick();
    void btnIdCodiceClienteClick();
    void btnCodFiscClienteClick();
    void btnIbanClick();
    void btnVisualizzaXMLClick();
    void cmdNumerazioneClick();
    // Browsing empties the VAT summary first, even when no invoice comes.
    void cmdPrimoClick() override;
    void cmdIndietroClick() override;
    void cmdAvantiClick() override;
    void cmdUltimoClick() override;
    void btnCalcolaTotFatturaClick();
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

protected:
    // The save: the eight required fields, the amounts that fit, the totals.
    bool ControlliSalvataggio() override;

private:
    // The summary of the last data check that passed: what the XML file is written from.
    std::unique_ptr<EsitoControllo> m_controllo;
    // The common run of the data check and the recalculation: false when a check failed.
    bool RiepilogoIva(ComandoControllo comando);
    void ControlloFallito(const FalloControllo &fallo);
    ChiaviControlli chiaviDitta() const;
    // The issuer as the last close left it when the settings file could not be
    // written: shown at the next showing and written at the next close.
    IniFile::Valori m_dittaNonSalvata;
    // The numbers of the stored invoices as the form last read them, kept
    // by its save check.
    NumeriDocumenti *m_numeri = nullptr;
    // The typed hooks of the archive: before a save, after a load, for a new
    // invoice's number, for a field named by a save warning.
    void collegaArchivio();
    // What every load of an invoice adds to the bound controls.
    void dopoCaricamento(const TRecFattura &r);
    // Typed and computed amounts whose text would not fit their field are refused.
    bool ImportiRegistrabili();
    bool ImportiCalcolatiRegistrabili();
    void txtImportoLineaKeyDown(int n, int &key, QChar &ch);
    // The editor wiring of each section (key rules, hints, launchers), in its unit.
    void collegaIntestazione();
    void collegaSezioneDitta();
    void collegaSezioneCliente();
    void collegaSezioneLinee();
    void collegaSezioneRiepilogo();
    void collegaSezioneXml();
    void collegaSezioneAltri();
    // The emptying of each section for a new invoice, in its unit; the issuer stays.
    void pulisciIntestazione();
    void pulisciSezioneDitta();
    void pulisciSezioneCliente();
    void pulisciSezioneLinee();
    void pulisciSezioneRiepilogo();
    void pulisciSezioneAltri();
    // The sections, each made in its own unit (SezioneTestata.cpp ...).
    QWidget *creaIntestazione();
    QWidget *creaSchede();
    QWidget *creaSezioneDitta();
    QWidget *creaSezioneCliente();
    QWidget *creaSezioneLinee();
    // Lines prima .. prima + quante - 1 (from 0) of line page pg (from 0).
    void creaLineePagina(int pg, int prima, int quante);
    void completaSezioneLinee();
    QWidget *creaSezioneRiepilogo();
    QWidget *creaSezioneXml();
    QWidget *creaSezioneAltri();
    QWidget *m_corpo = nullptr;
    QWidget *m_pagineLinee = nullptr;
    Passi m_passi;
};

extern TfrmFattureXML *frmFattureXML;

// A row of a section's table of edits (SezioniFattura.h), naming its member once:
// CAMPO_SEZIONE(txtNumero, Colorato, &FiltroAlfanumerico, &TrimMaiuscole).
#define CAMPO_SEZIONE(membro, ...) CAMPO_MEMBRO(TfrmFattureXML, membro, __VA_ARGS__)
