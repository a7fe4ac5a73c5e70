#pragma once
// The import of a warehouse article into a line of a quote, a transport
// document or an invoice: the search of the article archive, the article of
// the selected line, the quantity, and the import with or without taking the
// quantity from the stock. A dialog names only its caller tags and what the
// line receives.
#include "common/Layout.h"
#include "warehouse/ElencoArticoli.h"

#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

class TfrmImportaArticolo : public TfrmCercaArticoli {
    Q_OBJECT
public:
    // The article of the selected line: shown, and hidden (cost, value, number).
    QLabel *lblCodice, *lblDescrizione, *lblGiacenza, *lblCosto, *lblValore, *lblPosizione;
    QLineEdit *txtQuant;
    QWidget *effQuant;
    QPushButton *btnNonAggiornare, *btnAggiorna, *btnValore;

    // The warning of an import pressed with no line selected.
    static QString AvvisoSelezione();
    static QString AvvisoQuantita();
    // The warning of a stock update on an article with no stored stock.
    static QString AvvisoGiacenzaVuota();

public Q_SLOTS:
    // Shows the article of the selected line: run at every change of selection.
    void lstRecordsClick();
    // The stock value of the shown article: cost x stock, to the cent.
    void btnValoreClick();
    // Takes the quantity from the stock of the selected line's record, then
    // fills the caller's line from it.
    void btnAggiornaClick();
    // Fills the caller's line from the selected line's record.
    void btnNonAggiornareClick();
    void txtQuantExit();

protected:
    TfrmImportaArticolo(const QString &etichettaDescrizione, QWidget *owner);

    // Where an article goes: the form of the caller's line and its controls
    // with their texts, in the order written; no form when the caller's tag
    // names no line. A refusal (an article that does not fit the line) stops
    // the import before anything is written.
    struct Destinazione {
        QWidget *form = nullptr;
        std::vector<std::pair<QString, QString>> valori;
        QString rifiuto;
    };
    virtual Destinazione RigaDestinazione(const TRecArticolo &r) const = 0;
    // The line number (1..righe) of a tag made of the prefix and two digits; 0 for any other tag.
    static int NumeroRiga(const QString &tag, const QString &prefisso, int righe);
    // The refusal of a price longer than the line's field (campo names it and its line).
    static QString PrezzoTroppoLungo(const QString &prezzo, int massimo, const QString &campo);

    void ConsegnaScheda(const TRecArticolo &r, int numero) override;

private:
    void Mostra(const TRecArticolo &r, int numero);
    // The record of the selected line, read again; nothing (after a message,
    // the dialog closed) when it cannot be read or is no longer the line's
    // article (its stock aside).
    std::optional<TRecArticolo> SchedaSelezionata();
    // The caller's line, or nothing after a message.
    std::optional<Destinazione> Destinata(const TRecArticolo &r);
};
