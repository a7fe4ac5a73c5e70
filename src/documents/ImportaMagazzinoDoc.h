#pragma once
#include "common/Navigazione.h"

#include <QLineEdit>

// The article import into a document line: the caller's tag names the line
// ("pre_art_07"), the quantity may come preset.
class TfrmImportaMagazzinoDoc : public TDialogo {
public:
    explicit TfrmImportaMagazzinoDoc(QWidget *owner = nullptr);
    QLabel *lblMemory;
    QLineEdit *txtQuant;
};

extern TfrmImportaMagazzinoDoc *frmImportaMagazzinoDoc;
