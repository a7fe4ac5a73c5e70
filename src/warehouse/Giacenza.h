#pragma once
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>

// What the stock dialog hands back to the card that opened it: the stock the
// quantity went to, the quantity added (negative when taken) and the total.
struct VariazioneGiacenza {
    QString giacenza;
    double quantita = 0;
    QString totale;
};

// Adds a quantity to a stock, or takes one from it; the caption of the
// quantity says which. "Applica e chiudi" ends it with mrOk and Scelta().
class TfrmGiacenza : public TForm {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget *owner = nullptr);

    static QString Aggiungere();  // "Quantità da aggiungere:"
    static QString Sottrarre();   // "Quantità da sottrarre:"

    VariazioneGiacenza Scelta() const { return m_scelta; }

    QLabel *lblGiacenza, *lblAggiunta;
    QLineEdit *txtGiacenza, *txtAggiunta, *txtTotale;
    QPushButton *btnTotale, *btnAggiorna, *btnChiudi;

public Q_SLOTS:
    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();
    void txtGiacenzaExit();
    void txtAggiuntaExit();

private:
    VariazioneGiacenza m_scelta;
};

extern TfrmGiacenza *frmGiacenza;
