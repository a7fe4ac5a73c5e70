#pragma once
#include "common/lists/ListaSchede.h"
#include "maintenance/RecScadenza.h"

// The search of the deadlines of the year open on the maintenance form; a
// double click shows the deadline on the form.
class TfrmTrovaScadenzario : public TCercaDi<TRecScadenza> {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget *owner = nullptr);

    QLineEdit *txtData, *txtOra, *txtConducente, *txtCodFisc, *txtManutenzione, *txtTarga, *txtMarca, *txtModello,
        *txtDettagli, *txtNote;

protected:
    void ConsegnaScheda(const TRecScadenza &r, int numero) override;
    std::optional<QString> PercorsoArchivio() const override;
};

extern TfrmTrovaScadenzario *frmTrovaScadenzario;
