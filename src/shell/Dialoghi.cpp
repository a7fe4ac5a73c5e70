/*
 * Runs a shared dialog modally on an instance made for the call: the caller's data goes in before
 * ShowModal, and the dialog is destroyed on return.
 */
#include "shell/Dialoghi.h"
#include "common/forms/Legame.h"
#include "shell/AllegaCartella.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"

#include <memory>

std::optional<AllegatiScheda> ApriAllegatiCartella(QWidget *caller, const QString &tag, const AllegatiScheda &attuali)
{
    auto dlg = std::make_unique<TfrmAllegaCartella>(caller);
    dlg->lblMemory->setText(tag);
    dlg->Mostra(attuali);
    dlg->ShowModal();
    // Read while the dialog still exists; dlg is destroyed as the function returns.
    return dlg->Scelta();
}

void MostraControllo(QWidget *caller, Dialogo which, const QString &text)
{
    // Each dialog with the edit that shows the text.
    const auto apri = [&]<class D>(QLineEdit *D::*edit) {
        // The pointer to member passed in decides D, and so which dialog is built.
        auto dlg = std::make_unique<D>(caller);
        SetControlText(dlg.get()->*edit, text);
        dlg->ShowModal();
    };
    switch (which) {
    case Dialogo::CodFisc: return apri(&TfrmCodFisc::txtCodFisc);
    case Dialogo::PartitaIva: return apri(&TfrmPartitaIva::txtPartitaIva);
    case Dialogo::Carta: return apri(&TfrmCarta::txtNumero);
    case Dialogo::Iban: return apri(&TfrmIban::txtIban);
    }
}
