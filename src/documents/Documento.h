#pragma once
// The document form that quotes and transport documents share: issuer,
// customer and document blocks, thirty lines on six pages of five, the totals,
// the notes and the flag, over a yearly archive. A kind of document gives its
// record type, its texts and the block of hidden labels that is its own.
#include "common/forms/Passi.h"
#include "common/forms/RegistroForm.h"
#include "documents/CalcoloDocumento.h"
#include "documents/RecDocumento.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <array>

class NumeriDocumenti;
struct NumerazioneDocumento;
class QHBoxLayout;

class TDocumento;
class TfrmImportaMagazzinoDoc;
struct TRecArticolo;

// The help text that quotes and transport documents share.
QStringList GuidaDocumenti();

// What tells one kind of document from the other.
struct TestiDocumento {
    QString tag;              // caller tag of the dialogs and of the numbering
    QString titolo;           // caption before a year is opened
    QString titoloNumero;     // "Preventivo n."
    QString titoloTotale;     // "TOTALE PREVENTIVO:"
    QString flag, statoFlag;  // the check box at the foot and its status text
    QString nome;             // "del preventivo", in the save's warnings
    QString un, il;           // "un preventivo", "il preventivo", in the question about a number taken
    QString captionNumerazione;
    QString tagArticolo;      // "pre_art_", before the two digits of the line
    QString statoCliente;     // status text of the customer picker
    bool euroNelleDescrizioni = false;
    std::vector<ComandoRegistro> comandi; // the toolbar's standard commands, worded for the kind
    const char *statoSospese, *statoNumerazione;
    std::vector<const char *> statiFrecce;
    std::vector<const char *> etichette;  // the hidden labels of the kind's own block
    struct { const char *nome, *testo, *stato; } dati; // the push button that opens the block's dialog
    QString titoloGuida;
    QStringList guida;
    using Apertura = void (*)(TDocumento *form);
    Apertura trova, sospese, anteprima, stampa, pdf, esporta, apriDati;
};

class TDocumento : public TRegistroForm {
    Q_OBJECT
public:
    static constexpr int kRighe = 30, kPagine = 6, kRighePagina = 5;

    // Built in steps (see Passi.h): a kind adds its own as the last, and its
    // plain constructor completes them.
    TDocumento(QWidget *owner, const TipoRecord &tipo, const TestiDocumento &testi, APassi);
    ~TDocumento() override;
    bool ProssimoPasso() { return m_passi.Prossimo(); }

    // Issuer, customer and document blocks.
    CONTROLLI_SCHEDA(DOCUMENTO_TESTA)
    QLineEdit *txtLibero01, *txtLibero02;
    ClickLabel *btnIvaDitta, *btnCodFiscDitta, *btnCancDitta, *btnLogo, *impCliente, *btnIvaCliente,
        *btnCodFiscCliente, *impOggi;
    QPushButton *cmdSospese, *cmdNumerazione, *cmdDati;

    // The lines, index 0 for line 01.
    std::array<QLabel *, kRighe> lblNum, txtImporto;
    std::array<QLineEdit *, kRighe> txtQuant, txtCodice, txtDesc, txtPrezzo, txtPercSconto;
    std::array<QCheckBox *, kRighe> chkEs;
    std::array<ClickLabel *, kRighe> impMag;
    std::array<QWidget *, kPagine> grpPage;
    std::array<ClickLabel *, kPagine> imgIndietro, imgAvanti;

    // Totals, VAT rate, notes, flag.
    CONTROLLI_SCHEDA(DOCUMENTO_RIGHE)
    QPushButton *cmdCalcola, *btnFocus;

    // Kept values.
    QLabel *lblFile, *lblAnno, *lblInizio;

    QString PercorsoArchivio() const override;
    std::vector<QWidget *> Ingressi() const override;
    // The page shown (1 to 6).
    int PaginaVisibile() const;
    void MostraPagina(int pagina);

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void cmdNuovoClick() override;
    void cmdSalvaClick() override;
    void cmdTrovaClick() override;
    void cmdAnteprimaClick() override;
    void cmdStampaClick() override;
    void cmdPDFClick() override;
    void cmdEsportaClick() override;
    void cmdSospeseClick();
    void cmdNumerazioneClick();
    void cmdDatiClick();
    // Computes the amounts and totals; silent, as the button is.
    void cmdCalcolaClick();
    void btnFocusClick();
    void btnCancDittaClick();
    void btnLogoClick();
    void btnIvaDittaClick();
    void btnIvaClienteClick();
    void btnCodFiscDittaClick();
    void btnCodFiscClienteClick();
    void impClienteClick();
    void impOggiClick();
    // The page arrows of page 1 to 6; the two at the ends do nothing.
    void imgAvantiClick(int pagina);
    void imgIndietroClick(int pagina);
    // The article import of line 1 to 30.
    void impMagClick(int riga);

public:
    // The article import of a line: its tag, the line's quantity, and the
    // refusal of a price the line cannot keep.
    void PreparaArticolo(TfrmImportaMagazzinoDoc &dlg, int riga);
    // Writes an imported article into a line: code, description and price.
    void ScriviArticolo(int riga, const TRecArticolo &r);

protected:
    void PulisciScheda() override;
    const TestiDocumento &Testi() const { return m_testi; }
    Passi &PassiCostruzione() { return m_passi; }

private:
    const TestiDocumento &m_testi;
    std::vector<std::pair<QString, QWidget *>> m_ditta; // the issuer defaults by key
    Passi m_passi;
    // Between the steps of the layout: the three blocks and the stack of pages.
    QHBoxLayout *m_blocchi = nullptr;
    QWidget *m_pagine = nullptr;

    // How its documents are numbered.
    NumerazioneDocumento numerazione() const;
    // The numbers of the stored documents as the form last read them, kept
    // by its save check.
    NumeriDocumenti *m_numeri = nullptr;
    void creaTesta();
    void creaRighe(int prima, int quante);
    void creaCoda();
    void disponiBlocchi();
    void disponiPagina(int pg);
    void disponiCoda();
    void ordineTab();
    void regoleTasti();
    void svuotaTotali();
    QWidget *pagina(int p);
    // The calculation on the form; the failing field, if any.
    std::optional<ErroreCalcolo> calcola();
    // The control and the name of a field the calculation could not read.
    std::pair<QWidget *, QString> campoDi(const ErroreCalcolo &e) const;
    // False, with a warning naming the field, when a number does not fit its field.
    bool numeriCheStanno();
};
