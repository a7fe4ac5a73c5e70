#pragma once
#include "common/forms/Numerazione.h"

#include <QString>

class QWidget;

extern TfrmNumerazione *frmNumerazione;

// The numbering dialog over the owner with the caller's tag and caption.
// Start-up hands it to common as ApriNumerazione.
void MostraNumerazione(QWidget *owner, const QString &tag, const QString &caption);
