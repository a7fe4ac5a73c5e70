#pragma once
#include "common/forms/RegistroForm.h"

// Shows stored record n of a register as the user reaches it, with the arrows.
inline bool MostraConFrecce(TRegistroForm *f, int n)
{
    f->cmdPrimoClick();
    for (int i = 1; i < n; ++i)
        f->cmdAvantiClick();
    return f->lblPosizione->text() == QString::number(n);
}
