/*
 * Turns the current texts of the customer form into caption and value rows, fills a report with
 * them and sends it to the printer, the preview or a PDF. The three outputs share no state: each
 * one builds a new report through SchedaCliente, so each reads the form again.
 */
#include "customers/SchedaCliente.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/text/Testo.h"

std::vector<RigaScheda> RigheSchedaCliente(QWidget *form)
{
    // Inputs are found by object name. The names are those listed in TRECCLIENTE_FIELDS, so a
    // control renamed there must be renamed here too.
    auto t = [form](const char *name) { return TestoControllo(form, QString::fromLatin1(name)); };
    const QString scadenza = QStringLiteral("  -  Scadenza: ");
    // Joined rows keep their fixed text when the inputs are empty: with no card typed, the card
    // row still reads "N.   -  Scadenza: ".
    return {
        {QStringLiteral("Cognome e nome:"), t("txtCognome") + u' ' + t("txtNome")},
        {QStringLiteral("Data di nascita:"), t("txtDataNasc")},
        {QStringLiteral("Comune di nascita:"), t("txtComuneNasc") + u' ' + t("txtProvNasc")},
        {QStringLiteral("Codice Univoco:"), t("txtCodiceDest")},
        {QStringLiteral("Telefono preferenziale:"), t("txtRecapito")},
        {QStringLiteral("Indirizzo di residenza:"), t("txtIndirizzoRes")},
        {QStringLiteral("Comune di residenza:"), t("txtComuneRes") + u' ' + t("txtProvRes")},
        {QStringLiteral("Denominazione Ditta:"), t("txtDitta")},
        {QStringLiteral("Tel. casa:"), t("txtTelCasa")},
        {QStringLiteral("Tel. ufficio:"), t("txtTelUff")},
        {QStringLiteral("Tel. cellulare:"), t("txtTelCel")},
        {QStringLiteral("Indirizzo PEC:"), t("txtPec")},
        {QStringLiteral("E-mail:"), t("txtEmail")},
        {QStringLiteral("Codice fiscale:"), t("txtCodFisc")},
        {QStringLiteral("Partita IVA:"), t("txtPartitaIva")},
        {QStringLiteral("Carta di credito:"), QStringLiteral("N. ") + t("txtCarta") + scadenza + t("txtScadeCarta")},
        {QStringLiteral("IBAN:"), t("txtIban")},
        {QStringLiteral("Tipo patente:"), t("txtTipoPat")},
        {QStringLiteral("Numero patente:"), t("txtNumPat")},
        {QStringLiteral("Ente di rilascio:"), t("txtEnteRil")},
        {QStringLiteral("Data di rilascio:"), t("txtDataRil") + scadenza + t("txtDataSca")},
        {QStringLiteral("Conducente supplementare:"), t("txtConducente")},
        {QStringLiteral("Questioni in sospeso:"), t("txtQuestioni")},
        {QStringLiteral("Note:"), t("txtNote")},
    };
}

std::unique_ptr<TfrxReport> SchedaCliente(QWidget *form)
{
    auto rep = CreaScheda();
    CompilaScheda(*rep, QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"), RigheSchedaCliente(form));
    return rep;
}

// The report is a temporary that lives to the end of the statement, so it outlasts the call that
// uses it and is then freed.
void StampaSchedaCliente(QWidget *form) { StampaScheda(*SchedaCliente(form), form); }

void AnteprimaSchedaCliente(QWidget *form) { AnteprimaScheda(*SchedaCliente(form), form); }

void PdfSchedaCliente(QWidget *form) { PdfScheda(*SchedaCliente(form), QStringLiteral("Cliente.pdf")); }
