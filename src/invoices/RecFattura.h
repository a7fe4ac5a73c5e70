#pragma once
// The invoice record: its fields in stored order and its archive.
#include "common/Record.h"

#include <QString>
#include <QStringList>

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
