#pragma once
#include "common/lists/ListaSchede.h"
#include "fleet/RecAutomezzo.h"
#include "common/forms/Navigazione.h"

#include <QLineEdit>
#include <QPushButton>

// The way into the planner: a year and a vehicle of the fleet; "Apri" hands
// them and the planner file's path over to the planner form.
class TfrmMenuDisponibili : public TSubMenu {
    Q_OBJECT
public:
    explicit TfrmMenuDisponibili(QWidget *owner = nullptr);

    QLabel *lblInformazioni, *titAnno, *icoMano;
    QLineEdit *txtAnnoFatture;
    QPushButton *btnApriFatture;
    TElenco *lstRecords;
    QLabel *lblVeicolo, *lblMarca, *lblModello, *lblTarga, *lblFile;

public Q_SLOTS:
    void FormShow() override;
    void lstRecordsClick();
    void btnApriFattureClick();

protected:
    QString TitoloGuida() const override;
    QString TestoGuida() const override;

private:
    // Takes the vehicle of a list line from its own record into the hidden
    // labels; false when the record cannot be read (reported) or no longer
    // gives that line (reported when avvisa).
    bool PrendiVeicolo(int riga, bool avvisa);
};

extern TfrmMenuDisponibili *frmMenuDisponibili;

// The list line of a vehicle: type, make and model, plate, seats, fuel.
QString RigaVeicoloPlanner(const TRecAutomezzo &r);
// A plate that can be part of a file name: not empty, none of \ / : * ? " < > |
// and no control character.
bool TargaPerFile(const QString &targa);
// The planner's help text (the entry screen and the planner show the same).
QString TestoGuidaPlanner();
