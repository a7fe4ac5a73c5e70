#include "documents/Preventivi.h"
#include "common/Layout.h"

TfrmPreventivi *frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Archivio Preventivi"), owner)
{
    lblFile = HiddenLabel(this, QStringLiteral("lblFile"));
}
