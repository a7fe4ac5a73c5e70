#pragma once
// The invoice record: its fields in stored order and its archive.
#include "common/storage/Record.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <type_traits>

// The legal references of the VAT summary, one per natura code.
#define TRIV_RIFERIMENTI_NATURA                                                                       \
    "RepRife00N1|RepRife0N21|RepRife0N22|RepRife0N31|RepRife0N32|RepRife0N33|RepRife0N34|"            \
    "RepRife0N35|RepRife0N36|RepRife00N4|RepRife00N5|RepRife0N61|RepRife0N62|RepRife0N63|"            \
    "RepRife0N64|RepRife0N65|RepRife0N66|RepRife0N67|RepRife0N68|RepRife0N69|RepRife00N7"

// The document header.
#define FATTURA_TESTATA(FIELD, FLAG, ARRAY)                \
    FIELD(TipoDocumento, 250, txtTipoDocumento, QLineEdit) \
    FIELD(Numero, 10, txtNumero, QLineEdit)                \
    FIELD(Data, 10, txtData, QLineEdit)                    \
    FIELD(Divisa, 50, txtDivisa, QLineEdit)

// Section 1: the issuer.
#define FATTURA_CEDENTE(FIELD, FLAG, ARRAY)                                  \
    FIELD(DenominazioneDitta, 80, txtDenominazioneDitta, QLineEdit)          \
    FIELD(CognomeDitta, 60, txtCognomeDitta, QLineEdit)                      \
    FIELD(NomeDitta, 60, txtNomeDitta, QLineEdit)                            \
    FIELD(IdCodiceDitta, 11, txtIdCodiceDitta, QLineEdit)                    \
    FIELD(CodFiscDitta, 16, txtCodFiscDitta, QLineEdit)                      \
    FIELD(RegimeFiscaleDitta, 50, txtRegimeFiscaleDitta, QLineEdit)          \
    FIELD(IndirizzoDitta, 60, txtIndirizzoDitta, QLineEdit)                  \
    FIELD(ComuneDitta, 60, txtComuneDitta, QLineEdit)                        \
    FIELD(CapDitta, 5, txtCapDitta, QLineEdit)                               \
    FIELD(ProvDitta, 60, txtProvDitta, QLineEdit)                            \
    FIELD(TelefonoDitta, 12, txtTelefonoDitta, QLineEdit)                    \
    FIELD(EmailDitta, 120, txtEmailDitta, QLineEdit)                         \
    FIELD(UfficioDitta, 60, txtUfficioDitta, QLineEdit)                      \
    FIELD(NumeroREADitta, 20, txtNumeroREADitta, QLineEdit)                  \
    FIELD(CapitaleSociale, 15, txtCapitaleSociale, QLineEdit)                \
    FIELD(SocioUnico, 30, txtSocioUnico, QLineEdit)                          \
    FIELD(StatoLiquidazioneDitta, 120, txtStatoLiquidazioneDitta, QLineEdit)

// Section 2: the customer.
#define FATTURA_CESSIONARIO(FIELD, FLAG, ARRAY)                         \
    FIELD(DenominazioneCliente, 80, txtDenominazioneCliente, QLineEdit) \
    FIELD(CognomeCliente, 60, txtCognomeCliente, QLineEdit)             \
    FIELD(NomeCliente, 60, txtNomeCliente, QLineEdit)                   \
    FIELD(IdCodiceCliente, 28, txtIdCodiceCliente, QLineEdit)           \
    FIELD(CodFiscCliente, 16, txtCodFiscCliente, QLineEdit)             \
    FIELD(PaeseCliente, 50, txtPaeseCliente, QLineEdit)                 \
    FIELD(CodiceDest, 7, txtCodiceDest, QLineEdit)                      \
    FIELD(PecDest, 250, txtPecDest, QLineEdit)                          \
    FIELD(IndirizzoCliente, 60, txtIndirizzoCliente, QLineEdit)         \
    FIELD(ComuneCliente, 60, txtComuneCliente, QLineEdit)               \
    FIELD(CapCliente, 5, txtCapCliente, QLineEdit)                      \
    FIELD(ProvCliente, 2, txtProvCliente, QLineEdit)                    \
    FIELD(NazioneCliente, 50, txtNazioneCliente, QLineEdit)

// Section 6: the other data.
#define FATTURA_ALTRI_DATI(FIELD, FLAG, ARRAY)                        \
    FIELD(Causale, 200, txtCausale, QLineEdit)                        \
    FIELD(ImportoBollo, 15, txtImportoBollo, QLineEdit)               \
    FIELD(Beneficiario, 200, txtBeneficiario, QLineEdit)              \
    FIELD(CondizioniPagamento, 50, txtCondizioniPagamento, QLineEdit) \
    FIELD(ModalitaPagamento, 120, txtModalitaPagamento, QLineEdit)    \
    FIELD(ImportoPagamento, 15, txtImportoPagamento, QLineEdit)       \
    FIELD(IBAN, 27, txtIBAN, QLineEdit)                               \
    FIELD(NumeroDDT, 20, txtNumeroDDT, QLineEdit)                     \
    FIELD(DataDDT, 10, txtDataDDT, QLineEdit)                         \
    FIELD(Annotazioni, 250, txtAnnotazioni, QLineEdit)

// Section 3: the fifty lines, family after family.
#define FATTURA_LINEE(FIELD, FLAG, ARRAY)        \
    ARRAY(Quant, 50, 8, "txtQuant%1")            \
    ARRAY(DescBene, 50, 250, "txtDescBene%1")    \
    ARRAY(PrezzoUni, 50, 15, "txtPrezzoUni%1")   \
    ARRAY(PercSconto, 50, 8, "txtPercSconto%1")  \
    ARRAY(Imponibile, 50, 15, "txtImponibile%1") \
    ARRAY(PercIva, 50, 5, "txtPercIva%1")        \
    ARRAY(Esenz, 50, 4, "txtEsenz%1")            \
    ARRAY(PrezzoTot, 50, 15, "txtPrezzoTot%1")

// The totals of the lines and the VAT summary of section 4.
#define FATTURA_RIEPILOGO(FIELD, FLAG, ARRAY)          \
    FIELD(AllImponibile, 15, lblAllImponibile, QLabel) \
    FIELD(AllImposta, 15, lblAllImposta, QLabel)       \
    FIELD(TotFattura, 15, lblTotFattura, QLabel)       \
    ARRAY(Esigibilita, 3, 50, "RepEsigibilita%1")      \
    ARRAY(RifNormativo, 3, 100, "RepRife%1")           \
    ARRAY(RifNatura, 21, 100, TRIV_RIFERIMENTI_NATURA)

// The "Inserisci in XML" choices and the paid flag. The second flag of each
// pair is written as the complement of the first control; the customer pairs
// are never read back from it.
#define FATTURA_SCELTE(FIELD, FLAG, ARRAY)                              \
    FLAG(DenominazioneDittaInXml, optDenominazioneDitta, QRadioButton)  \
    FLAG(CognomeDittaInXml, optCognomeDitta, QRadioButton)              \
    FLAG(DenominazioneClienteInXml, chkDenominazioneCliente, QCheckBox) \
    FLAG(CognomeClienteInXml, "")                                       \
    FLAG(CodiceDestInXml, chkCodiceDest, QCheckBox)                     \
    FLAG(PecDestInXml, "")                                              \
    FLAG(Saldata, chkSaldata, QCheckBox)

// The attachments.
#define FATTURA_ALLEGATI(FIELD, FLAG, ARRAY) \
    ARRAY(File, 3, 250, "lblFile%1")         \
    ARRAY(Desc, 3, 250, "lblDesc%1")

// The blocks in stored order; each section of the form declares its controls
// from its own block.
#define TRECFATTURA_FIELDS(FIELD, FLAG, ARRAY) \
    FATTURA_TESTATA(FIELD, FLAG, ARRAY)        \
    FATTURA_CEDENTE(FIELD, FLAG, ARRAY)        \
    FATTURA_CESSIONARIO(FIELD, FLAG, ARRAY)    \
    FATTURA_ALTRI_DATI(FIELD, FLAG, ARRAY)     \
    FATTURA_LINEE(FIELD, FLAG, ARRAY)          \
    FATTURA_RIEPILOGO(FIELD, FLAG, ARRAY)      \
    FATTURA_SCELTE(FIELD, FLAG, ARRAY)         \
    FATTURA_ALLEGATI(FIELD, FLAG, ARRAY)
DECLARE_RECORD(TRecFattura, TRECFATTURA_FIELDS, 23390, ARCHIVIO("Archivio_Fatture.sdi"))

// A field of the invoice record by its place, which the compiler checks:
// CAMPO_FATTURA(Numero); CAMPO_FATTURA(Quant).Elemento(n) is element n (1-based)
// of an array. The default one names no field.
struct CampoFattura {
    std::size_t offset = 0;
    std::size_t passo = 0; // the size of one field (its capacity and the length byte)

    bool Nessuno() const { return passo == 0; }
    CampoFattura Elemento(int n) const { return {offset + std::size_t(n - 1) * passo, passo}; }
    // The stored text, as it is.
    QString Testo(const TRecFattura &r) const
    {
        const auto *b = reinterpret_cast<const uint8_t *>(&r) + offset;
        return ShortStringRef{const_cast<uint8_t *>(b), int(passo - 1)}.get();
    }
    // A flag: "Sì".
    bool Spuntato(const TRecFattura &r) const;
    // The control bound to the field, for the focus.
    QString Controllo() const { return CampoDi(TRecFattura::Fields(), offset).control; }
};
#define CAMPO_FATTURA(nome)                                                                                  \
    (CampoFattura{offsetof(TRecFattura, nome), sizeof(std::remove_extent_t<decltype(TRecFattura::nome)>)})

// The invoice archive beside the program.
inline QString ArchivioFatture() { return TRecFattura::Archivio(); }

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
