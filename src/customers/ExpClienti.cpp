/*
 * Describes the export of the customer archive to Excel as data and leaves the work to
 * TEsportazioneExcel. The definition names the record type, the output file, the heading and the
 * columns in order; the constructor passes it to the base. The only behaviour added here is the
 * help window.
 */
#include "customers/ExpClienti.h"
#include "customers/RecCliente.h"
#include "common/controls/Moduli.h"

TfrmExpClienti *frmExpClienti = nullptr;

namespace {

DefinizioneEsportazione definizione()
{
    // Reads the literals as UTF-8, which keeps accented letters intact whatever the system's code
    // page.
    auto s = [](const char *text) { return QString::fromUtf8(text); };
    // Builds one column. The two numbers are separate widths for the grid and the file: colSesso
    // has 100 and 150, colNote 350 and 300. campi lists the record fields that feed the column.
    auto c = [&](const char *nome, const char *intestazione, int griglia, int file, bool modificabile,
                 QStringList campi) {
        return ColonnaEsportazione{s(nome), s(intestazione), griglia, file, modificabile, std::move(campi)};
    };
    // Most columns take one field, but colCliente takes Cognome and Nome, and colComuneRes takes
    // ComuneRes and ProvRes. Field names are plain strings the compiler does not check, so
    // renaming a field in TRecCliente means changing it here too.
    return {
        s(" Esporta archivio clienti in Microsoft Excel"),
        TipoRecord::Di<TRecCliente>(),
        s("Clienti.xls"),
        s("Riepilogo Clienti"),
        {
            c("colCliente", "Cliente", 250, 250, false, {s("Cognome"), s("Nome")}),
            c("colDitta", "Denominazione Ditta", 250, 250, false, {s("Ditta")}),
            c("colSesso", "Sesso", 100, 150, false, {s("Sesso")}),
            c("colRecapito", "Telefono preferenziale", 200, 250, false, {s("Recapito")}),
            c("colIndirizzoRes", "Indirizzo di residenza", 250, 300, false, {s("IndirizzoRes")}),
            c("colComuneRes", "Comune di residenza", 250, 250, true, {s("ComuneRes"), s("ProvRes")}),
            c("colCap", "CAP", 100, 180, false, {s("CapRes")}),
            c("colTelCasa", "Tel. casa", 200, 250, false, {s("TelCasa")}),
            c("colTelUff", "Tel. ufficio", 200, 250, false, {s("TelUff")}),
            c("colTelCel", "Tel. cellulare", 200, 250, false, {s("TelCel")}),
            c("colPec", "Indirizzo PEC", 250, 250, false, {s("Pec")}),
            c("colEmail", "E-mail", 250, 250, false, {s("Email")}),
            c("colCodFisc", "Codice fiscale", 150, 250, false, {s("CodFisc")}),
            c("colPartitaIva", "Partita IVA", 150, 250, true, {s("PartitaIva")}),
            c("colCarta", "Carta di credito n.", 250, 300, false, {s("Carta")}),
            c("colIban", "IBAN", 250, 300, true, {s("Iban")}),
            c("colTipoPat", "Tipo patente", 200, 200, true, {s("TipoPat")}),
            c("colNumPat", "Numero patente", 200, 200, true, {s("NumPat")}),
            c("colEnteRil", "Ente rilascio", 250, 250, false, {s("EnteRil")}),
            c("colDataRil", "Data rilascio", 180, 200, true, {s("DataRil")}),
            c("colDataSca", "Data scadenza", 180, 200, false, {s("DataSca")}),
            c("colConducente", "Conducente supplementare", 300, 300, false, {s("Conducente")}),
            c("colQuestioni", "Questioni in sospeso", 300, 300, true, {s("Questioni")}),
            c("colNote", "Note", 350, 300, true, {s("Note")}),
            c("colCodiceDest", "Codice Univoco", 160, 200, true, {s("CodiceDest")}),
        },
    };
}

} // namespace

// The definition is built afresh for each dialog, unlike a shared static record.
TfrmExpClienti::TfrmExpClienti(QWidget *owner) : TEsportazioneExcel(definizione(), owner) {}

void TfrmExpClienti::cmdGuidaClick()
{
    // The help text is read from the resource at each click, so it is not held by the form.
    MostraGuida(this, QStringLiteral("Esportazione archivio clienti in Microsoft Excel."),
                GuidaRisorsa(QStringLiteral(":/customers/testi/ExpClienti.txt")));
}
