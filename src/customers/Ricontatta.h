#pragma once
#include "common/lists/ListaSchede.h"
#include "customers/RecCliente.h"

// The customers to call back, each with its pending issues; a double click
// shows the customer in the customer form.
class TfrmRicontatta : public TElencoDi<TRecCliente> {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *owner = nullptr);

public Q_SLOTS:
    void FormShow() override;

protected:
    void ConsegnaScheda(const TRecCliente &r, int numero) override;
};

extern TfrmRicontatta *frmRicontatta;
