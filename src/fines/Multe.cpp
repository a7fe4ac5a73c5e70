#include "fines/Multe.h"
#include "common/Layout.h"
#include "common/Messaggi.h"
#include "shell/AllegaCartella.h"
#include "common/ComandiDialoghi.h"
#include "common/Moduli.h"

TfrmMulte *frmMulte = nullptr;

TfrmMulte::TfrmMulte(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Ruzazeru ricorsi contro multe"), owner)
{
    // The shared dialogs this form opens, and the controls they write into.
    auto *riga = RigaDialoghi(this);
    CreaEtichetteAllegati(this, {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03});
    cmdFile = ComandoIn(riga, this, QStringLiteral("cmdFile"), QStringLiteral("Allega"), &TfrmMulte::cmdFileClick);
}

void TfrmMulte::cmdFileClick() { ApriAllegati(this, Tag::multe); }
