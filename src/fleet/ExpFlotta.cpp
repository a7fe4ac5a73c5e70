/*
 * Describes how vehicle records become columns, both in a grid and in the exported Excel file. The
 * whole description is one value built by definizione() and passed to TEsportazioneExcel, which
 * does the work; the form itself adds only its help text. Changing the export therefore means
 * changing the table, not writing code.
 */
#include "fleet/ExpFlotta.h"
#include "fleet/RecAutomezzo.h"
#include "common/controls/Moduli.h"

TfrmExpFlotta *frmExpFlotta = nullptr;

namespace {

// Builds the description by value while the base class is being constructed, so it must not rely
// on the form. Columns are listed by hand: a field added to TRecAutomezzo is not exported until it
// gets a row here, and Peso, Litro, Assi and Disponibile have none.
DefinizioneEsportazione definizione()
{
    // Some headings hold accented letters, so the literals are read as UTF-8.
    auto s = [](const char *text) { return QString::fromUtf8(text); };
    // The two numbers are the widths in the grid and in the file, usually equal; colOfficina has
    // 250 and 300. A column may name several fields, and modello then says how they join:
    // colAcquisto puts DataAcq at %1 and PrezzoAcq at %2.
    auto c = [&](const char *nome, const char *intestazione, int griglia, int file, bool modificabile,
                 QStringList campi, const char *modello = "") {
        return ColonnaEsportazione{s(nome), s(intestazione), griglia, file, modificabile, std::move(campi), s(modello)};
    };
    return {
        s(" Esporta archivio parco automezzi in Microsoft Excel"),
        TipoRecord::Di<TRecAutomezzo>(),
        s("Flotta_Automezzi.xls"),
        s("Flotta Automezzi"),
        {
            c("colVeicolo", "Tipo veicolo", 250, 250, false, {s("Veicolo")}),
            c("colMarca", "Marca e modello", 250, 250, false, {s("Marca"), s("Modello")}),
            c("colColore", "Colore", 250, 250, false, {s("Colore")}),
            c("colAlimentazione", "Alimentazione", 250, 250, false, {s("Alimentazione")}),
            c("colTarga", "Targa", 250, 250, false, {s("Targa")}),
            c("colImpianti", "Impianti e accessori", 300, 300, false, {s("Impianti")}),
            c("colTelaio", "Telaio", 250, 250, false, {s("Telaio")}),
            c("colImmatricolazione", "Data immatricolazione", 200, 200, false, {s("Immatricolazione")}),
            c("colCilindrata", "Cilindrata", 200, 200, false, {s("Cilindrata")}),
            c("colCavalli", "Cavalli fiscali / kW", 250, 250, false, {s("Cavalli")}),
            c("colAcquisto", "Acquisto", 250, 250, false, {s("DataAcq"), s("PrezzoAcq")}, "Data: %1  Prezzo: %2"),
            c("colTelepass", "Apparato Telepass", 250, 250, false, {s("Telepass")}),
            c("colPosti", "Numero posti", 150, 150, false, {s("Posti")}),
            c("colViacard", "Tessera Viacard", 250, 250, false, {s("Viacard")}),
            c("colUso", "Destinazione ed uso", 250, 250, false, {s("Uso")}),
            c("colPneumatici", "Pneumatici", 250, 250, false, {s("Pneumatici")}),
            c("colAmbientale", "Compatibilità ambientale", 200, 200, false, {s("Ambientale")}),
            c("colOfficina", "Libretto circolazione e Certificato proprietà", 250, 300, false, {s("Officina")}),
            c("colCompagnia", "Compagnia assicurazione", 250, 250, false, {s("Compagnia")}),
            c("colIncidenti", "Incidenti subiti", 300, 300, false, {s("Incidenti")}),
            c("colStato", "Stato veicolo", 250, 250, false, {s("Stato")}),
            c("colConducente", "Proprietario o responsabile", 250, 250, false, {s("Conducente")}),
            c("colCodFisc", "Codice fiscale", 200, 200, true, {s("CodFisc")}),
            c("colRecapito", "Telefono preferenziale", 250, 250, true, {s("Recapito")}),
            c("colNote", "Note", 350, 350, false, {s("Note")}),
        },
    };
}

} // namespace

TfrmExpFlotta::TfrmExpFlotta(QWidget *owner) : TEsportazioneExcel(definizione(), owner) {}

void TfrmExpFlotta::cmdGuidaClick()
{
    MostraGuida(this, QStringLiteral("Esportazione archivio Parco Automezzi in Microsoft Excel."),
                GuidaRisorsa(QStringLiteral(":/fleet/testi/ExpFlotta.txt")));
}
