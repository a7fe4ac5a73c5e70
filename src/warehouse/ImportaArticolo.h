#pragma once
// The import of a warehouse article into a line of a quote, a transport
// document or an invoice: the search of the article archive, the article of
// the selected line, the quantity, and the import with or without taking the
// quantity from the stock. The article imported comes back to the caller
// (Scelta), which writes its own line.
#include "common/controls/Layout.h"
#include "warehouse/ElencoArticoli.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <utility>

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
    // The refusal of a price longer than the line's field (campo names it and its line).
    static QString PrezzoTroppoLungo(const QString &prezzo, int massimo, const QString &campo);

    // The refusal of an article the caller's line cannot take, or an empty
    // text: asked before anything is written, the dialog stays open on a refusal.
    using Controllo = std::function<QString(const TRecArticolo &r)>;
    void ImpostaControllo(Controllo controllo) { m_controllo = std::move(controllo); }
    // The article imported, as stored after the import; set when the run ended with mrOk.
    const TRecArticolo &Scelta() const { return m_scelta; }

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

    void ConsegnaScheda(const TRecArticolo &r, int numero) override;

private:
    void Mostra(const TRecArticolo &r, int numero);
    // The record of the selected line, read again; nothing (after a message,
    // the dialog closed) when it cannot be read or is no longer the line's
    // article (its stock aside).
    std::optional<TRecArticolo> SchedaSelezionata();
    // False, after the caller's refusal, when its line cannot take the article.
    bool Accettato(const TRecArticolo &r);
    // Keeps the article imported and ends the modal run with mrOk.
    void Importato(const TRecArticolo &r);

    Controllo m_controllo;
    TRecArticolo m_scelta{};
};
