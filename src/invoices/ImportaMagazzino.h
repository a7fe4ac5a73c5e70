#pragma once
#include "warehouse/ImportaArticolo.h"

#include <QPointer>
#include <functional>

// What of an article an invoice line receives, as the line shows it.
struct ArticoloInLinea {
    QString descrizione, prezzo, percIva;
};

// The article import into a line of the electronic invoice: the caller's tag
// names the line ("linea07"), which receives the article's description, unit
// price and VAT rate through the caller's destination.
class TfrmImportaMagazzino : public TfrmImportaArticolo {
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino(QWidget *owner = nullptr);

    // The controls of a line and their texts for an article, in the order written.
    using Linea = std::function<std::vector<std::pair<QString, QString>>(int linea, const ArticoloInLinea &a)>;
    // Where the article goes: given by the caller that opens the dialog.
    void Destina(QWidget *form, Linea linea);

protected:
    Destinazione RigaDestinazione(const TRecArticolo &r) const override;

private:
    QPointer<QWidget> m_form;
    Linea m_linea;
};

extern TfrmImportaMagazzino *frmImportaMagazzino;
