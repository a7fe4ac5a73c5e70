/*
 * Describes the seven transport fields as a list from which TDialogoDati builds the inputs, then
 * names those inputs through members. Each entry also gives the hidden label of the transport
 * document form that supplies the text and receives it back.
 */
#include "documents/DatiTrasporto.h"
#include "common/forms/Etichette.h"
#include "documents/DDT.h"

TfrmDatiTrasporto *frmDatiTrasporto = nullptr;

TfrmDatiTrasporto::TfrmDatiTrasporto(QWidget *owner)
    : TDialogoDati(owner, QStringLiteral(" Dati trasporto"),
                   QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per "
                                  "salvare le modifiche."),
                   {{"txtVettore", "Vettore:", 50, "memVettore"},
                    {"txtDestinazione", "Destinazione merce:", 50, "memDestinazione"},
                    {"txtCausale", "Causale del trasporto:", 50, "memCausale"},
                    {"txtAspetto", "Aspetto esteriore dei beni:", 50, "memAspetto"},
                    {"txtOraPartenza", "Ora e data inizio trasporto:", 50, "memOraPartenza", CampoDati::OraData},
                    {"txtOraConsegna", "Ora e data consegna:", 50, "memOraConsegna", CampoDati::OraData},
                    {"txtPorto", "Porto:", 30, "memPorto", CampoDati::Elenco,
                     {QStringLiteral("Franco"), QStringLiteral("Assegnato")}}},
                   Tag::ddt, [] { return frmDDT; })
{
    // Positions follow the field list above, and the casts are not checked: the seventh field,
    // index 6, is the one built as a combo box.
    auto edit = [this](int i) { return static_cast<QLineEdit *>(Campi()[i]); };
    txtVettore = edit(0);
    txtDestinazione = edit(1);
    txtCausale = edit(2);
    txtAspetto = edit(3);
    txtOraPartenza = edit(4);
    txtOraConsegna = edit(5);
    txtPorto = static_cast<QComboBox *>(Campi()[6]);
    // The base class names a time stamp button after its input, with "imp" in place of "txt".
    impOraPartenza = findChild<ClickLabel *>(QStringLiteral("impOraPartenza"));
    impOraConsegna = findChild<ClickLabel *>(QStringLiteral("impOraConsegna"));
}
