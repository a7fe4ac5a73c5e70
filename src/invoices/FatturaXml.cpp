#include "invoices/FatturaXml.h"
#include "common/Date.h"
#include "common/Record.h"
#include "common/Testo.h"
#include "invoices/ControlloFattura.h"

#include <QXmlStreamWriter>

QString ImportoXml(const QString &testo)
{
    QString t = Trim(testo);
    t.replace(u',', u'.');
    return t;
}

QString DataXml(const QString &testo)
{
    // The check lets "5/3/2024" through too: a real date is written whole.
    if (QDate d; TestoInData(testo, d))
        return d.toString(u"yyyy-MM-dd");
    const QString t = Trim(testo);
    return Estrai(t, 7, 4) + u'-' + Estrai(t, 4, 2) + u'-' + Estrai(t, 1, 2);
}

QString CodiceXml(const QString &testo, int n) { return Sinistra(Trim(testo), n); }

QString DenominazioneXml(const QString &testo)
{
    QString t = Trim(testo);
    t.replace(u'&', u'e');
    return t;
}

namespace {

constexpr int kCausale = 200;

class Scrittore {
public:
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

    QString testo(const QString &campo) const { return Trim(m_d.testo(campo)); }
    QString testo(const char *campo) const { return testo(QString::fromLatin1(campo)); }
    bool compilato(const char *campo) const { return !testo(campo).isEmpty(); }
    bool spuntato(const char *campo) const { return m_d.spuntato(QString::fromLatin1(campo)); }

    void apri(const char *tag) { m_xml.writeStartElement(QString::fromLatin1(tag)); }
    void chiudi() { m_xml.writeEndElement(); }
    // One element; an empty value gives both tags with nothing between them.
    void elemento(const char *tag, const QString &valore)
    {
        apri(tag);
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
        elemento("IdCodice", testo("txtCodFiscTra"));
        chiudi();
        elemento("ProgressivoInvio", testo("txtProgressivo"));
        elemento("FormatoTrasmissione", "FPR12");
        if (spuntato("chkCodiceDest"))
            elemento("CodiceDestinatario", testo("txtCodiceDest"));
        else {
            elemento("CodiceDestinatario", "0000000");
            elemento("PECDestinatario", testo("txtPecDest"));
        }
        chiudi();

        apri("CedentePrestatore");
        apri("DatiAnagrafici");
        apri("IdFiscaleIVA");
        elemento("IdPaese", "IT");
        elemento("IdCodice", testo("txtIdCodiceDitta"));
        chiudi();
        elemento("CodiceFiscale", testo("txtCodFiscDitta"));
        anagrafica(spuntato("optDenominazioneDitta"), "txtDenominazioneDitta", "txtNomeDitta", "txtCognomeDitta");
        elemento("RegimeFiscale", CodiceXml(testo("txtRegimeFiscaleDitta"), 4));
        chiudi();
        apri("Sede");
        elemento("Indirizzo", testo("txtIndirizzoDitta"));
        elemento("CAP", testo("txtCapDitta"));
        elemento("Comune", testo("txtComuneDitta"));
        elemento("Provincia", CodiceXml(testo("txtProvDitta"), 2));
        elemento("Nazione", "IT");
        chiudi();
        if (compilato("txtUfficioDitta")) {
            apri("IscrizioneREA");
            elemento("Ufficio", CodiceXml(testo("txtUfficioDitta"), 2));
            elemento("NumeroREA", testo("txtNumeroREADitta"));
            if (compilato("txtCapitaleSociale"))
                elemento("CapitaleSociale", ImportoXml(testo("txtCapitaleSociale")));
            if (compilato("txtSocioUnico"))
                elemento("SocioUnico", CodiceXml(testo("txtSocioUnico"), 2));
            elemento("StatoLiquidazione", CodiceXml(testo("txtStatoLiquidazioneDitta"), 2));
            chiudi();
        }
        if (compilato("txtTelefonoDitta") || compilato("txtEmailDitta")) {
            apri("Contatti");
            if (compilato("txtTelefonoDitta"))
                elemento("Telefono", testo("txtTelefonoDitta"));
            if (compilato("txtEmailDitta"))
                elemento("Email", testo("txtEmailDitta"));
            chiudi();
        }
        chiudi();

        apri("CessionarioCommittente");
        apri("DatiAnagrafici");
        if (compilato("txtIdCodiceCliente")) {
            apri("IdFiscaleIVA");
            elemento("IdPaese", CodiceXml(testo("txtPaeseCliente"), 2));
            elemento("IdCodice", testo("txtIdCodiceCliente"));
            chiudi();
        }
        if (compilato("txtCodFiscCliente"))
            elemento("CodiceFiscale", testo("txtCodFiscCliente"));
        anagrafica(spuntato("chkDenominazioneCliente"), "txtDenominazioneCliente", "txtNomeCliente",
                   "txtCognomeCliente");
        chiudi();
        apri("Sede");
        elemento("Indirizzo", testo("txtIndirizzoCliente"));
        elemento("CAP", testo("txtCapCliente"));
        elemento("Comune", testo("txtComuneCliente"));
        if (compilato("txtProvCliente"))
            elemento("Provincia", testo("txtProvCliente"));
        elemento("Nazione", CodiceXml(testo("txtNazioneCliente"), 2));
        chiudi();
        chiudi();
        chiudi();
    }

    void anagrafica(bool denominazione, const char *den, const char *nome, const char *cognome)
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
        elemento("TipoDocumento", CodiceXml(testo("txtTipoDocumento"), 4));
        elemento("Divisa", CodiceXml(testo("txtDivisa"), 3));
        elemento("Data", DataXml(testo("txtData")));
        elemento("Numero", testo("txtNumero"));
        if (compilato("txtImportoBollo")) {
            apri("DatiBollo");
            elemento("BolloVirtuale", "SI");
            elemento("ImportoBollo", ImportoXml(testo("txtImportoBollo")));
            chiudi();
        }
        elemento("ImportoTotaleDocumento", ImportoXml(testo("lblTotFattura")));
        // The format takes a reason in pieces of 200 characters.
        const QString causale = testo("txtCausale");
        for (qsizetype i = 0; i < causale.size(); i += kCausale)
            elemento("Causale", causale.mid(i, kCausale));
        chiudi();
        if (compilato("txtNumeroDDT") && compilato("txtDataDDT")) {
            apri("DatiDDT");
            elemento("NumeroDDT", testo("txtNumeroDDT"));
            elemento("DataDDT", DataXml(testo("txtDataDDT")));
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
            elemento("Descrizione", testo(NomeNumerato("txtDescBene", n)));
            elemento("Quantita", ImportoXml(testo(NomeNumerato("txtQuant", n))));
            elemento("PrezzoUnitario", ImportoXml(testo(NomeNumerato("txtPrezzoUni", n))));
            const QString sconto = testo(NomeNumerato("txtPercSconto", n));
            if (!sconto.isEmpty()) {
                apri("ScontoMaggiorazione");
                elemento("Tipo", "SC");
                elemento("Percentuale", ImportoXml(sconto));
                chiudi();
            }
            elemento("PrezzoTotale", ImportoXml(testo(NomeNumerato("txtImponibile", n))));
            const QString iva = testo(NomeNumerato("txtPercIva", n));
            if (!iva.isEmpty())
                elemento("AliquotaIVA", ImportoXml(iva));
            else {
                elemento("AliquotaIVA", "0.00");
                elemento("Natura", testo(NomeNumerato("txtEsenz", n)));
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
            if (riga.aliquota) {
                elemento("AliquotaIVA", ImportoXml(riga.codice));
                elemento("ImponibileImporto", ImportoXml(riga.imponibileImporto));
                elemento("Imposta", ImportoXml(riga.impostaImporto));
                const QString esigibilita = testo(NomeNumerato("RepEsigibilita", r + 1));
                if (!esigibilita.isEmpty())
                    elemento("EsigibilitaIVA", CodiceXml(esigibilita, 1));
            } else {
                elemento("AliquotaIVA", "0.00");
                elemento("Natura", riga.codice);
                elemento("ImponibileImporto", ImportoXml(riga.imponibileImporto));
                elemento("Imposta", "0.00");
            }
            const QString riferimento = testo(CampoRiferimentoRiga(r));
            if (!riferimento.isEmpty())
                elemento("RiferimentoNormativo", riferimento);
            chiudi();
        }
    }

    void pagamento()
    {
        if (!compilato("txtCondizioniPagamento") || !compilato("txtModalitaPagamento")
            || !compilato("txtImportoPagamento"))
            return;
        apri("DatiPagamento");
        elemento("CondizioniPagamento", CodiceXml(testo("txtCondizioniPagamento"), 4));
        apri("DettaglioPagamento");
        if (compilato("txtBeneficiario"))
            elemento("Beneficiario", testo("txtBeneficiario"));
        elemento("ModalitaPagamento", CodiceXml(testo("txtModalitaPagamento"), 4));
        elemento("ImportoPagamento", ImportoXml(testo("txtImportoPagamento")));
        // An IBAN only whole: 27 characters as the field holds it.
        if (m_d.testo(QStringLiteral("txtIBAN")).size() == 27)
            elemento("IBAN", testo("txtIBAN"));
        chiudi();
        chiudi();
    }
};

} // namespace

QByteArray FatturaXml(const DatiFattura &dati, const EsitoControllo &controllo, int *righeScritte)
{
    return Scrittore(dati, controllo).Scrivi(righeScritte);
}
