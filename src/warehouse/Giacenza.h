#pragma once
#include "common/Layout.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>

// Adds a quantity to the stock of the article card, or takes one from it, and
// hands the new stock to the card's stock field; the caption of the quantity
// says which.
class TfrmGiacenza : public TForm {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget *owner = nullptr);

    static QString Aggiungere();  // "Quantità da aggiungere:"
    static QString Sottrarre();   // "Quantità da sottrarre:"

    QLabel *lblGiacenza, *lblAggiunta;
    QLineEdit *txtGiacenza, *txtAggiunta, *txtTotale;
    QPushButton *btnTotale, *btnAggiorna, *btnChiudi;

public Q_SLOTS:
    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();
    void txtGiacenzaExit();
    void txtAggiuntaExit();
};

extern TfrmGiacenza *frmGiacenza;
