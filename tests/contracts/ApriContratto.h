#pragma once
// The contract form of a kind, reached as a user reaches it: the main menu,
// the contracts sub-menu, the year typed and "Apri".
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/MenuContratti.h"
#include "common/forms/Etichette.h"

inline TContratto *ApriContratto(bool ncc, const QString &anno = QStringLiteral("2024"))
{
    frmMenuContratti->lblMemory->setText(Tag::avvio);
    frmMenuContratti->Show();
    if (ncc)
        frmMenuContratti->btnContrattoNCCClick();
    else
        frmMenuContratti->btnContrattoNSCClick();
    TContratto *f = ncc ? static_cast<TContratto *>(frmContrattiNCC) : frmContrattiNSC;
    f->txtAnno->setText(anno);
    f->btnApriClick();
    return f;
}
