#pragma once
#include "common/controls/Layout.h"
#include "common/lists/ListaSchede.h"
#include "platform/Form.h"
#include "rates/RecTariffa.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

// The rate cards of one price list, or of all, as a list that can be pruned
// (the archive never changes), searched and printed.
class TfrmListino : public TForm {
    Q_OBJECT
public:
    explicit TfrmListino(QWidget *owner = nullptr);

    // Choice panel.
    QWidget *panSelezione;
    QLineEdit *txtTipologia;
    QPushButton *btnVisualizza;
    QLabel *lblApri, *lblInformazioni;
    ClickLabel *imgEsci, *Image1;

    // List panel.
    QWidget *panContainer;
    QLabel *lblTipologia, *titTipologia;
    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    TElenco *lstRecords;
    QLabel *infValore, *lblTotale;
    QPushButton *btnElimina, *btnStampa, *btnEsci;
    ClickLabel *imgGuida;
    std::unique_ptr<TfrxReport> frxReport;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void btnVisualizzaClick();
    void btnEliminaClick();
    void btnStampaClick();
    void btnTrovaClick();
    void imgGuidaClick();
    void btnEsciClick();
    void imgEsciClick();

private:
    QString m_ricordato;
};

extern TfrmListino *frmListino;

// The price-list line of a rate card: list description, rate type, vehicle,
// class and seats, each cut or padded to its column, then the list price.
QString RigaListino(const TRecTariffa &r);
