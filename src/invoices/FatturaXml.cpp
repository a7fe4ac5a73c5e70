/*
 * Writes an invoice as one XML document in memory, reading the texts from DatiFattura and taking
 * the lines and summary rows from the EsitoControllo given with it. Scrivi opens the root and lets
 * the private methods append header, general data, lines, summary and payment to one stream, so
 * the order of the calls is the order of the document. chiudi closes whatever was opened last,
 * without naming it, so a method that opens blocks has to close all of them itself. Several
 * optional values drop their element or whole block when they are empty.
 */
#include "invoices/FatturaXml.h"
#include "common/text/Date.h"
#include "common/storage/Record.h"
#include "common/text/Testo.h"
#include "invoices/ControlloFattura.h"
#include "invoices/TestiXml.h"

#include <QXmlStreamWriter>

namespace {

#define C(nome) CAMPO_FATTURA(nome)

constexpr int kCausale = 200;

// Holds only references to its input, so the invoice and the check result must outlive it. One
// object serves one call of Scrivi: a second would append to the bytes of the first.
class Scrittore {
public:
    // The writer is given the address of m_dati, which therefore has to be declared before m_xml.
    // With automatic formatting off it adds no line breaks or indents between elements.
    Scrittore(const DatiFattura &d, const EsitoControllo &c) : m_d(d), m_c(c), m_xml(&m_dati)
    {
        m_xml.setAutoFormatting(false);
    }

    QByteArray Scrivi(int *righeScritte)
    {
        m_xml.writeStartDocument(QStringLiteral("1.0"), true);
        m_xml.writeStartElement(QStringLiteral("p:FatturaElettronica"));
        m_xml.writeAttribute(QStringLiteral("xmlns:ds"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#"));
        m_xml.writeAttribute(QStringLiteral("xmlns:p"),
                             QStringLiteral("http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2"));
        m_xml.writeAttribute(QStringLiteral("versione"), QStringLiteral("FPR12"));
        intestazione();
        apri("FatturaElettronicaBody");
        datiGenerali();
        apri("DatiBeniServizi");
        const int righe = linee();
        riepilogo();
        chiudi();
        pagamento();
        chiudi();
        // Also closes the root, still open here, and adds the line end that the loop below takes
        // off.
        m_xml.writeEndDocument();
        // One line, none after it either.
        while (m_dati.endsWith('\n'))
            m_dati.chop(1);
        if (righeScritte)
            *righeScritte = righe;
        return m_dati;
    }

private:
    const DatiFattura &m_d;
    const EsitoControllo &m_c;
    QByteArray m_dati;
    QXmlStreamWriter m_xml;

    // Spaces around a value are cut before it is tested or written, so a field holding only spaces
    // counts as empty in compilato.
    QString testo(const CampoFattura &campo) const { return Trim(m_d.testo(campo)); }
    bool compilato(const CampoFattura &campo) const { return !testo(campo).isEmpty(); }
    bool spuntato(const CampoFattura &campo) const { return m_d.spuntato(campo); }

    void apri(const char *tag) { m_xml.writeStartElement(QString::fromLatin1(tag)); }
    void chiudi() { m_xml.writeEndElement(); }
    // One element; an empty value gives both tags with nothing between them.
    void elemento(const char *tag, const QString &valore)
    {
        apri(tag);
        // Called for an empty value too: it ends the start tag, without which the writer would
        // shorten the element to a self-closing one.
        m_xml.writeCharacters(valore);
        chiudi();
    }
    void elemento(const char *tag, const char *valore) { elemento(tag, QString::fromLatin1(valore)); }

    void intestazione()
    {
        apri("FatturaElettronicaHeader");
        apri("DatiTrasmissione");
        apri("IdTrasmittente");
        elemento("IdPaese", "IT");
        elemento("IdCodice", Trim(m_d.codFiscTrasmittente));
        chiudi();
        elemento("ProgressivoInvio", Trim(m_d.progressivoInvio));
        elemento("FormatoTrasmissione", "FPR12");
        // The flag decides, not the fields: without it the code is seven zeros, the value the
        // format uses when delivery goes to a certified mail address, and that address follows.
        if (spuntato(C(CodiceDestInXml)))
            elemento("CodiceDestinatario", testo(C(CodiceDest)));
        else {
            elemento("CodiceDestinatario", "0000000");
            elemento("PECDestinatario", testo(C(PecDest)));
        }
        chiudi();

        apri("CedentePrestatore");
        apri("DatiAnagrafici");
        apri("IdFiscaleIVA");
        elemento("IdPaese", "IT");
        elemento("IdCodice", testo(C(IdCodiceDitta)));
        chiudi();
        elemento("CodiceFiscale", testo(C(CodFiscDitta)));
        anagrafica(spuntato(C(DenominazioneDittaInXml)), C(DenominazioneDitta), C(NomeDitta), C(CognomeDitta));
        elemento("RegimeFiscale", CodiceXml(testo(C(RegimeFiscaleDitta)), 4));
        chiudi();
        apri("Sede");
        elemento("Indirizzo", testo(C(IndirizzoDitta)));
        elemento("CAP", testo(C(CapDitta)));
        elemento("Comune", testo(C(ComuneDitta)));
        elemento("Provincia", CodiceXml(testo(C(ProvDitta)), 2));
        elemento("Nazione", "IT");
        chiudi();
        // The office decides on the whole block: if it is empty, a number or capital that is
        // filled in is not written either.
        if (compilato(C(UfficioDitta))) {
            apri("IscrizioneREA");
            elemento("Ufficio", CodiceXml(testo(C(UfficioDitta)), 2));
            elemento("NumeroREA", testo(C(NumeroREADitta)));
            if (compilato(C(CapitaleSociale)))
                elemento("CapitaleSociale", ImportoXml(testo(C(CapitaleSociale))));
            if (compilato(C(SocioUnico)))
                elemento("SocioUnico", CodiceXml(testo(C(SocioUnico)), 2));
            elemento("StatoLiquidazione", CodiceXml(testo(C(StatoLiquidazioneDitta)), 2));
            chiudi();
        }
        // The two are tested together first, so that the container is not written empty.
        if (compilato(C(TelefonoDitta)) || compilato(C(EmailDitta))) {
            apri("Contatti");
            if (compilato(C(TelefonoDitta)))
                elemento("Telefono", testo(C(TelefonoDitta)));
            if (compilato(C(EmailDitta)))
                elemento("Email", testo(C(EmailDitta)));
            chiudi();
        }
        chiudi();

        apri("CessionarioCommittente");
        apri("DatiAnagrafici");
        // The customer's two tax identifiers are optional and independent: a customer with only a
        // fiscal code gets no IdFiscaleIVA. The issuer's two above are written without a test.
        if (compilato(C(IdCodiceCliente))) {
            apri("IdFiscaleIVA");
            elemento("IdPaese", CodiceXml(testo(C(PaeseCliente)), 2));
            elemento("IdCodice", testo(C(IdCodiceCliente)));
            chiudi();
        }
        if (compilato(C(CodFiscCliente)))
            elemento("CodiceFiscale", testo(C(CodFiscCliente)));
        anagrafica(spuntato(C(DenominazioneClienteInXml)), C(DenominazioneCliente), C(NomeCliente),
                   C(CognomeCliente));
        chiudi();
        apri("Sede");
        elemento("Indirizzo", testo(C(IndirizzoCliente)));
        elemento("CAP", testo(C(CapCliente)));
        elemento("Comune", testo(C(ComuneCliente)));
        if (compilato(C(ProvCliente)))
            elemento("Provincia", testo(C(ProvCliente)));
        elemento("Nazione", CodiceXml(testo(C(NazioneCliente)), 2));
        chiudi();
        chiudi();
        chiudi();
    }

    // Serves issuer and customer alike. The company name and the pair of name and surname exclude
    // each other, and the caller's flag picks, even when the fields of the other form are filled
    // in.
    void anagrafica(bool denominazione, const CampoFattura &den, const CampoFattura &nome, const CampoFattura &cognome)
    {
        apri("Anagrafica");
        if (denominazione)
            elemento("Denominazione", DenominazioneXml(testo(den)));
        else {
            elemento("Nome", testo(nome));
            elemento("Cognome", testo(cognome));
        }
        chiudi();
    }

    void datiGenerali()
    {
        apri("DatiGenerali");
        apri("DatiGeneraliDocumento");
        elemento("TipoDocumento", CodiceXml(testo(C(TipoDocumento)), 4));
        elemento("Divisa", CodiceXml(testo(C(Divisa)), 3));
        elemento("Data", DataXml(testo(C(Data))));
        elemento("Numero", testo(C(Numero)));
        if (compilato(C(ImportoBollo))) {
            apri("DatiBollo");
            elemento("BolloVirtuale", "SI");
            elemento("ImportoBollo", ImportoXml(testo(C(ImportoBollo))));
            chiudi();
        }
        elemento("ImportoTotaleDocumento", ImportoXml(testo(C(TotFattura))));
        // The format takes a reason in pieces of 200 characters.
        const QString causale = testo(C(Causale));
        // A reason of 250 characters gives one element of 200 and one of 50; the cut falls by
        // count, in mid-word if need be. An empty reason gives no element, as the loop is not
        // entered.
        for (qsizetype i = 0; i < causale.size(); i += kCausale)
            elemento("Causale", causale.mid(i, kCausale));
        chiudi();
        // Number and date go together: with one of them missing, the block is left out.
        if (compilato(C(NumeroDDT)) && compilato(C(DataDDT))) {
            apri("DatiDDT");
            elemento("NumeroDDT", testo(C(NumeroDDT)));
            elemento("DataDDT", DataXml(testo(C(DataDDT))));
            chiudi();
        }
        chiudi();
    }

    // The lines the check took, numbered as they are written.
    int linee()
    {
        int numero = 0;
        for (int n : m_c.linee) {
            apri("DettaglioLinee");
            elemento("NumeroLinea", QString::number(++numero));
            elemento("Descrizione", testo(C(DescBene).Elemento(n)));
            elemento("Quantita", ImportoXml(testo(C(Quant).Elemento(n))));
            elemento("PrezzoUnitario", ImportoXml(testo(C(PrezzoUni).Elemento(n))));
            const QString sconto = testo(C(PercSconto).Elemento(n));
            if (!sconto.isEmpty()) {
                apri("ScontoMaggiorazione");
                elemento("Tipo", "SC");
                elemento("Percentuale", ImportoXml(sconto));
                chiudi();
            }
            // Taken from the Imponibile field as it stands; it is not worked out here from the
            // quantity, price and discount above.
            elemento("PrezzoTotale", ImportoXml(testo(C(Imponibile).Elemento(n))));
            const QString iva = testo(C(PercIva).Elemento(n));
            if (!iva.isEmpty())
                elemento("AliquotaIVA", ImportoXml(iva));
            else {
                elemento("AliquotaIVA", "0.00");
                elemento("Natura", testo(C(Esenz).Elemento(n)));
            }
            chiudi();
        }
        return numero;
    }

    // A block for every row that received a line, even one that comes to zero.
    void riepilogo()
    {
        for (int r = 0; r < kRigheRiepilogo; ++r) {
            const RigaRiepilogo &riga = m_c.righe[r];
            if (riga.linee.empty())
                continue;
            apri("DatiRiepilogo");
            // aliquota says how to read codice: as a rate, or as the exemption code, in which case
            // rate and tax are fixed at 0.00 and impostaImporto is not used.
            if (riga.aliquota) {
                elemento("AliquotaIVA", ImportoXml(riga.codice));
                elemento("ImponibileImporto", ImportoXml(riga.imponibileImporto));
                elemento("Imposta", ImportoXml(riga.impostaImporto));
                // The fields are numbered from 1 and the rows from 0, so r = 0 reads element 1;
                // RiferimentoRiga below takes r itself.
                const QString esigibilita = testo(C(Esigibilita).Elemento(r + 1));
                if (!esigibilita.isEmpty())
                    elemento("EsigibilitaIVA", CodiceXml(esigibilita, 1));
            } else {
                elemento("AliquotaIVA", "0.00");
                elemento("Natura", riga.codice);
                elemento("ImponibileImporto", ImportoXml(riga.imponibileImporto));
                elemento("Imposta", "0.00");
            }
            const QString riferimento = testo(RiferimentoRiga(r));
            if (!riferimento.isEmpty())
                elemento("RiferimentoNormativo", riferimento);
            chiudi();
        }
    }

    // All three texts are needed for the block: with conditions and method given but no amount,
    // neither the payee nor the IBAN is written.
    void pagamento()
    {
        if (!compilato(C(CondizioniPagamento)) || !compilato(C(ModalitaPagamento))
            || !compilato(C(ImportoPagamento)))
            return;
        apri("DatiPagamento");
        elemento("CondizioniPagamento", CodiceXml(testo(C(CondizioniPagamento)), 4));
        apri("DettaglioPagamento");
        if (compilato(C(Beneficiario)))
            elemento("Beneficiario", testo(C(Beneficiario)));
        elemento("ModalitaPagamento", CodiceXml(testo(C(ModalitaPagamento)), 4));
        elemento("ImportoPagamento", ImportoXml(testo(C(ImportoPagamento))));
        // An IBAN only whole: 27 characters as the field holds it.
        if (m_d.testo(C(IBAN)).size() == 27)
            elemento("IBAN", testo(C(IBAN)));
        chiudi();
        chiudi();
    }
};

} // namespace

// Each call has its own Scrittore and so starts from an empty buffer. controllo has to belong to
// these same dati, since its line numbers are used to look up their texts.
QByteArray FatturaXml(const DatiFattura &dati, const EsitoControllo &controllo, int *righeScritte)
{
    return Scrittore(dati, controllo).Scrivi(righeScritte);
}
