/*
 * Produces the appeal letter for the fine on screen. modello() holds the whole letter as RTF with
 * named gaps, Ricorso() has them filled from the controls of the fine form, and ScriviRicorsoRtf()
 * passes the result on to be written to disk. The dialog itself keeps no data of the fine, so
 * frmMulte must point to a live form whenever a letter is made.
 */
#include "fines/StampaRicorso.h"
#include "common/storage/AppDir.h"
#include "common/forms/Etichette.h"
#include "fines/Multe.h"

TfrmStampaRicorso *frmStampaRicorso = nullptr;

namespace {

// The letter, one line; the values are named «txtEnteVerb». The fixed texts
// carry their accented letters as \'xx.
QString modello()
{
    // The rule across the page, used above and below the subject of the letter.
    static const QString rigaLunga(48, u'_');
    // Raw literals keep the RTF backslashes as they are. The space that ends a control word is not
    // printed, which is why a visible one needs two: "\f0  del" prints " del", while "\b0 ." puts
    // the full stop right after the value. Accented letters are codes of page 1252, declared at
    // the start: \'e0 is à, \'e8 is è, \'ec is ì. The brace opened before \rtf1 is closed only by
    // the last piece, so pieces may be added between the two but not after. Bold and font changes
    // carry over from piece to piece.
    static const QString m =
        QStringLiteral(R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fnil Verdana;}{\f1\fnil\fcharset0 Verdana;}{\f2\fnil Tahoma;}})")
        + QStringLiteral(R"({\colortbl ;\red0\green0\blue0;})")
        + QStringLiteral(R"(\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 A: «txtEnteVerb» di «txtCittaVerb»)")
        + QStringLiteral(R"(\par \f1\fs16 ALLA CORTESE ATTENZIONE DELL'UFFICIO VERBALI\f0)")
        + QStringLiteral(R"(\par)")
        + QStringLiteral(R"(\viewkind4\uc1\pard\qj\cf1\b\f0\fs24 )") + rigaLunga
        + QStringLiteral(R"(\par \b0\fs20)")
        + QStringLiteral(R"(\par Da: \b\f1 «txtDitta»\b0\f0)")
        + QStringLiteral(R"(\par)")
        + QStringLiteral(R"(\par Oggetto: Verbale n. \b\f1 «txtNumVerb»\b0\f0  del \b\f1 «txtDataVerb»\b0\f0  riferito al )"
                         R"(seguente veicolo:\f1  «txtVeicolo»\f0  \b\f1 «txtMarca»\b0\f0  \b\f1 «txtModello»\b0\f0 , )"
                         R"(targa: \b\f1 «txtTarga»\b0\f0 .)")
        + QStringLiteral(R"(\par \b\fs24 )") + rigaLunga + QStringLiteral(R"(\b0)")
        + QStringLiteral(R"(\par)")
        + QStringLiteral(R"(\par \pard\qj\b0\fs20 In riferimento al verbale in oggetto dell'importo di euro \b\f1 )"
                         R"(«txtImporto»\b0\f0 , notificatoci in data \b\f1 «txtDataNot»\b0\f0 , si respinge il )"
                         R"(suddetto ai sensi dell'art. 196, primo comma, del nuovo Codice della Strada, in quanto, )"
                         R"(sebbene intestatari dell'autovettura di propriet\f1\'e0 di \b «txtProprietario»\b0 , non )"
                         R"(siamo responsabili dell'infrazione di \b «txtInfrazione»\b0  commessa con lo stesso )"
                         R"(veicolo in data \b «txtDataInf»\b0  alle ore \b «txtOraInf»\b0  in violazione )"
                         R"(dell'articolo \b «txtArticolo»\b0  accertata dal vostro agente \b «txtAgente»\b0 .)")
        + QStringLiteral(R"(\par)")
        + QStringLiteral(R"(\par Al riguardo si fa presente che il veicolo in oggetto era stato concesso in noleggio )"
                         R"(da questa ditta, con contratto n. \b «txtNumContratto»\b0 , stipulato in data \b )"
                         R"(«txtDataContratto»\b0 , al Sig. \b «txtCliente»\b0 , nato a \b «txtComuneNasc»\b0  il )"
                         R"(\b «txtDataNasc»\b0 , codice fiscale: \b «txtCodFisc»\b0 , e residente a \b )"
                         R"(«txtComuneRes»\b0  (\b «txtProvRes»\b0 ), CAP: \b «txtCapRes»\b0 , in \b )"
                         R"(«txtIndirizzoRes»\b0 . Il noleggio ha avuto inizio in data \b «txtDataInizio»\b0  alle )"
                         R"(ore \b «txtOraInizio»\b0  ed \'e8 terminato in data \b «txtDataFine»\b0 , giorno in cui )"
                         R"(il cliente ha riconsegnato il veicolo a questa ditta alle ore \b «txtOraFine»\b0 .)")
        + QStringLiteral(R"(\par)")
        + QStringLiteral(R"(\par Si prega, pertanto, di provvedere a notificare il verbale in oggetto, e quant'altro )"
                         R"(da esso possa derivare, al soggetto di cui sopra responsabile dell'infrazione.)")
        + QStringLiteral(R"(\par)")
        + QStringLiteral(R"(\par Si precisa che, per eventuali ulteriori richieste di dati o notizie, \'e8 a )"
                         R"(disposizione presso questa ditta il contratto di noleggio in originale relativo al )"
                         R"(veicolo in oggetto.)")
        + QStringLiteral(R"(\par)")
        + QStringLiteral(R"(\par Per eventuali comunicazioni in merito, si prega di contattare il Sig. \b )"
                         R"(«txtNomeCont»\b0  al numero \b «txtTelCont»\b0  nei normali orari di ufficio.)")
        + QStringLiteral(R"(\par)")
        + QStringLiteral(R"(\par Con l'occasione, si porgono cordiali saluti.)")
        + QStringLiteral(R"(\par \f0)")
        + QStringLiteral(R"(\par \b «txtLuogo»\b0\f1 , l\'ec\b\f0  \f1 «txtData»\b0 .\b\f0)")
        + QStringLiteral(R"(\par)")
        + QStringLiteral(R"(\par \f1 FIRMATO\f0 :)")
        + QStringLiteral(R"(\par)")
        + QStringLiteral(R"(\par )") + QString(37, u'_')
        + QStringLiteral(R"(\par \f1 «txtFirma»)")
        + QStringLiteral(R"(\par \f0)")
        + QStringLiteral(R"(\par)")
        + QStringLiteral(R"(\par \cf0\b0\f2\fs16)")
        + QStringLiteral(R"(\par })");
    // Built on the first call and shared afterwards. Each name between « and » is that of a
    // control declared through TRECMULTA_FIELDS, and nothing checks this at build time: a control
    // renamed there must be renamed in the letter too.
    return m;
}

} // namespace

// Supplies only the texts and the tag of the dialog; the work starts from ScriviDocumento(), which
// the class forwards to ScriviRicorsoRtf().
TfrmStampaRicorso::TfrmStampaRicorso(QWidget *owner)
    : TDialogoRtf(QStringLiteral(" Esporta e stampa ricorso contro multa"),
                  {QStringLiteral("Esporta e stampa"), QStringLiteral("Ricorso contro multa"),
                   QStringLiteral("Il pulsante sottostante esporta il ricorso in un documento in formato RTF."),
                   QStringLiteral("Il testo potrà essere modificato prima di stamparlo su carta.")},
                  Tag::multe, owner)
{
}

// Static, so the letter can be made without opening the dialog. It reads the global fine form and
// not the owner of a dialog, and each call takes the values shown at that moment.
QByteArray TfrmStampaRicorso::Ricorso() { return DocumentoDaForm(modello(), frmMulte); }

// The file name is fixed, so the letter of the next fine goes to the same path and takes the place
// of the previous one. The name is joined to AppDir() directly, which must therefore end with a
// separator. The text is passed as a function, leaving it to EsportaDocumentoRtf() to decide when
// the form is read; it captures nothing because Ricorso() is static.
void TfrmStampaRicorso::ScriviRicorsoRtf()
{
    EsportaDocumentoRtf(QStringLiteral("del ricorso"), QStringLiteral("del ricorso"),
                        AppDir() + QStringLiteral("Ricorso_contro_Multa.rtf"), [] { return Ricorso(); });
}
