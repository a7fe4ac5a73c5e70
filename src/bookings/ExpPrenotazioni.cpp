/*
 * Describes the booking export to the shared form TEsportazioneExcel, which does the work. The
 * constructor hands over the record type, the file and sheet names and the column list; the
 * archive path is left to PercorsoArchivio, which takes it from the booking form, so
 * frmPrenotazioni must exist when it is called.
 */
#include "bookings/ExpPrenotazioni.h"
#include "bookings/AnnoAperto.h"
#include "bookings/RecPrenotazione.h"
#include "common/controls/Moduli.h"

TfrmExpPrenotazioni *frmExpPrenotazioni = nullptr;

std::vector<ColonnaEsportazione> ColonnePrenotazioni()
{
    // The first number is for the grid and the second for the file, and they may differ: colColore
    // has 200 and 250. The field is named by a string, so the compiler does not notice when a
    // member of TRecPrenotazione is renamed.
    auto c = [](const char *nome, const char *intestazione, int griglia, int file, bool modificabile,
                const char *campo) {
        // The heading is read as UTF-8 and may hold accented letters; the column and field names
        // must stay plain ASCII or Latin-1.
        return ColonnaEsportazione{QString::fromLatin1(nome), QString::fromUtf8(intestazione), griglia, file,
                                   modificabile, {QString::fromLatin1(campo)}};
    };
    return {
        c("colDataRit", "Data partenza", 150, 150, false, "DataRit"),
        c("colOraRit", "Ora partenza", 150, 150, false, "OraRit"),
        c("colSedeRit", "Sede partenza", 250, 250, true, "SedeRit"),
        c("colVeicolo", "Tipo veicolo", 250, 250, false, "Veicolo"),
        c("colMarca", "Marca", 250, 250, false, "Marca"),
        c("colModello", "Modello", 250, 250, false, "Modello"),
        c("colColore", "Colore", 200, 250, false, "Colore"),
        c("colAlimentazione", "Alimentazione", 200, 250, false, "Alimentazione"),
        c("colTarga", "Targa", 200, 200, false, "Targa"),
        c("colPosti", "Posti", 150, 200, true, "Posti"),
        c("colCliente", "Cliente", 250, 250, true, "Cliente"),
        c("colCodFisc", "Codice fiscale", 180, 200, false, "CodFisc"),
        c("colRecapito", "Tel. preferenziale", 250, 200, false, "Recapito"),
        c("colTelCel", "Tel. cellulare", 150, 200, false, "TelCel"),
        c("colEmail", "E-mail", 250, 250, false, "Email"),
        c("colDataRic", "Data rientro", 150, 150, false, "DataRic"),
        c("colOraRic", "Ora rientro", 150, 150, true, "OraRic"),
        c("colSedeRic", "Sede rientro", 250, 250, true, "SedeRic"),
    };
}

QString FilePrenotazioni() { return QStringLiteral("Prenotazioni_Veicoli.xls"); }

QString FoglioPrenotazioni() { return QStringLiteral("Prenotazioni Veicoli"); }

TfrmExpPrenotazioni::TfrmExpPrenotazioni(QWidget *owner)
    : TEsportazioneExcel({QStringLiteral(" Esporta archivio prenotazioni veicoli"), TipoRecord::Di<TRecPrenotazione>(),
                          FilePrenotazioni(), FoglioPrenotazioni(), ColonnePrenotazioni()},
                         owner)
{
}

// Read from the label at each call and not kept, so the answer follows the year open at that
// moment.
QString TfrmExpPrenotazioni::PercorsoArchivio() const { return ArchivioPrenotazioniAperto(); }

void TfrmExpPrenotazioni::cmdGuidaClick()
{
    MostraGuida(this, QStringLiteral("Esportazione archivio prenotazioni veicoli in Microsoft Excel."),
                GuidaRisorsa(QStringLiteral(":/bookings/testi/ExpPrenotazioni.txt")));
}
