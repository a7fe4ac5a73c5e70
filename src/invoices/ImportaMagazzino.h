#pragma once
#include "warehouse/ImportaArticolo.h"

#include <QPointer>

// The article import into a line of the electronic invoice: the caller's tag
// names the line ("linea07"), which receives in the caller's form the
// article's description, unit price and VAT rate.
class TfrmImportaMagazzino : public TfrmImportaArticolo {
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino(QWidget *owner = nullptr);

protected:
    Destinazione RigaDestinazione(const TRecArticolo &r) const override;

private:
    // The caller's form, which the line goes to: the owner that opens the dialog.
    QPointer<QWidget> m_destinazione;
};

extern TfrmImportaMagazzino *frmImportaMagazzino;
