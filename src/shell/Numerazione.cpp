/*
 * Runs the numbering dialog on an instance made for the call, not on the global frmNumerazione.
 */
#include "shell/Numerazione.h"

#include <memory>

TfrmNumerazione *frmNumerazione = nullptr;

void MostraNumerazione(QWidget *owner, const QString &tag, const QString &caption)
{
    auto dlg = std::make_unique<TfrmNumerazione>(owner);
    dlg->lblMemory->setText(tag);
    dlg->SetCaption(caption);
    dlg->ShowModal();
}
