#pragma once
#include "common/forms/Numerazione.h"

// The number from which the automatic numbering of invoices starts, kept in
// "Fatturazione_Elettronica_B2B.ini" under the tag "fatture".
class TfrmNumerazioneXML : public TfrmNumerazione {
    Q_OBJECT
public:
    explicit TfrmNumerazioneXML(QWidget *owner = nullptr);
};

extern TfrmNumerazioneXML *frmNumerazioneXML;
