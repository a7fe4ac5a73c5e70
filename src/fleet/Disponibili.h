#pragma once
#include "common/lists/ListaSchede.h"
#include "fleet/RecAutomezzo.h"

// The vehicles marked available; a double click shows the vehicle in the
// vehicle form.
class TfrmDisponibili : public TElencoDi<TRecAutomezzo> {
    Q_OBJECT
public:
    explicit TfrmDisponibili(QWidget *owner = nullptr);

public Q_SLOTS:
    void FormShow() override;

protected:
    void ConsegnaScheda(const TRecAutomezzo &r, int numero) override;
};

extern TfrmDisponibili *frmDisponibili;
