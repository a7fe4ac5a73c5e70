/*
 * Turns the inputs of a vehicle form into the titled rows of a sheet. SchedaAutomezzo creates the
 * report, has it filled with those rows and gives its ownership to the caller.
 */
#include "fleet/SchedaAutomezzo.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/text/Testo.h"

// Rows appear in the order listed, and a new field needs a row of its own here; txtPeso and
// txtUso, for example, have none. Joined rows keep their fixed text, so an empty purchase date and
// price still print the dash and "Prezzo:".
std::vector<RigaScheda> RigheSchedaAutomezzo(QWidget *form)
{
    // Inputs are looked up by object name, so a control renamed in the field list must be renamed
    // in these strings too; the compiler cannot notice a mismatch.
    auto t = [form](const char *name) { return TestoControllo(form, QString::fromLatin1(name)); };
    auto r = [&](const char *titolo, const QString &valore) { return RigaScheda{QString::fromUtf8(titolo), valore}; };
    return {
        r("Tipo veicolo:", t("txtVeicolo")),
        r("Marca e modello:", t("txtMarca") + u' ' + t("txtModello")),
        r("Colore:", t("txtColore")),
        r("Alimentazione:", t("txtAlimentazione")),
        r("Targa:", t("txtTarga")),
        r("Impianti e accessori:", t("txtImpianti")),
        r("Telaio:", t("txtTelaio")),
        r("Data immatricolazione:", t("txtImmatricolazione")),
        r("Cilindrata:", t("txtCilindrata")),
        r("Cavalli fiscali / kW:", t("txtCavalli")),
        r("Data acquisto:", t("txtDataAcq") + QStringLiteral("  -  Prezzo: ") + t("txtPrezzoAcq")),
        r("Apparato Telepass:", t("txtTelepass")),
        r("Numero posti:", t("txtPosti")),
        r("Tessera Viacard:", t("txtViacard")),
        r("Km al litro:", t("txtLitro")),
        r("Pneumatici:", t("txtPneumatici")),
        r("Compatibilità ambientale:", t("txtAmbientale")),
        r("Compagnia assicurazione:", t("txtCompagnia")),
        r("Incidenti subiti:", t("txtIncidenti")),
        r("Stato veicolo:", t("txtStato")),
        r("Proprietario o responsabile:", t("txtConducente")),
        r("Codice fiscale:", t("txtCodFisc")),
        r("Telefono preferenziale:", t("txtRecapito")),
        r("Note:", t("txtNote")),
    };
}

std::unique_ptr<TfrxReport> SchedaAutomezzo(QWidget *form)
{
    auto rep = CreaScheda();
    CompilaScheda(*rep, QStringLiteral("SCHEDA AUTOMEZZO"), RigheSchedaAutomezzo(form));
    return rep;
}
