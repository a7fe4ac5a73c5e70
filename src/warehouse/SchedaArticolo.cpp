/*
 * Turns the inputs of an article form into rows of label and text, then fills a new report with
 * them. The inputs are looked up by name on the widget passed in, so the form's type isn't needed
 * here. No archive record is read.
 */
#include "warehouse/SchedaArticolo.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/text/Testo.h"

std::vector<RigaScheda> RigheSchedaArticolo(QWidget *form)
{
    // The compiler can't check these names, so an input renamed on the form must be renamed in its
    // row too. Some don't match their label: the height is read from memConsumo, the expiry from
    // memOnde.
    auto t = [form](const char *name) { return TestoControllo(form, QString::fromLatin1(name)); };
    return {
        {QStringLiteral("Codice articolo:"), t("txtCodice")},
        {QStringLiteral("Tipologia:"), t("txtTipologia")},
        {QStringLiteral("Marca:"), t("txtMarca")},
        {QStringLiteral("Modello:"), t("txtModello")},
        {QStringLiteral("Descrizione in fattura:"), t("txtDescrizione")},
        {QStringLiteral("Accessori:"), t("txtAccessori")},
        {QStringLiteral("Fornitore:"), t("txtFornitore")},
        {QStringLiteral("Recapito preferenziale:"), t("txtRecapiti")},
        {QStringLiteral("Data acquisto:"), t("txtData")},
        {QStringLiteral("Documento acquisto:"), t("txtDocumento")},
        {QStringLiteral("Modalità ordine merce:"), t("txtOrdine")},
        {QStringLiteral("Giacenza:"), t("txtGiacenza")},
        {QStringLiteral("Costo:"), t("txtCosto")},
        {QStringLiteral("Valore (costo x giacenza):"), t("txtValore")},
        {QStringLiteral("Preavviso sottoscorta:"), t("txtSottoscorta") + QStringLiteral(" pezzi rimasti")},
        {QStringLiteral("Prezzo:"), t("txtPrezzo")},
        {QStringLiteral("Aliquota IVA:"), t("txtPercIva")},
        {QStringLiteral("Prezzo con IVA:"), t("txtPrezzo_con_Iva")},
        {QStringLiteral("Collocazione in magazzino:"), t("txtCollocazione")},
        {QStringLiteral("Altezza:"), t("memConsumo")},
        {QStringLiteral("Larghezza:"), t("memAderenza")},
        {QStringLiteral("Lunghezza:"), t("memRumore")},
        {QStringLiteral("Scadenza:"), t("memOnde")},
        {QStringLiteral("Note:"), t("txtNote")},
    };
}

// The rows are read during the call, so the sheet shows the inputs as they stand then. The caller
// owns the report.
std::unique_ptr<TfrxReport> SchedaArticolo(QWidget *form)
{
    auto rep = CreaScheda();
    CompilaScheda(*rep, QStringLiteral("SCHEDA ARTICOLO"), RigheSchedaArticolo(form));
    return rep;
}
