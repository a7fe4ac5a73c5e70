/*
 * Declares the submenu that opens the yearly archives of quotes and transport documents, one year
 * field and one button for each.
 */
#pragma once
#include "common/forms/Navigazione.h"

#include <QLineEdit>
#include <QPushButton>

class TfrmMenuPreventivi : public TSubMenu {
    Q_OBJECT
public:
    explicit TfrmMenuPreventivi(QWidget *owner = nullptr);
    // Filled by the constructor through reference parameters, so they are not valid before it has
    // run.
    QLineEdit *txtAnnoPreventivi, *txtAnnoDDT;
    QPushButton *btnApriPreventivi, *btnApriDDT;

public Q_SLOTS:
    void FormShow() override;
    void btnApriPreventiviClick();
    void btnApriDDTClick();

protected:
    QString TitoloGuida() const override;
    QString TestoGuida() const override;

private:
    // Points a module at the year's archive and chooses it.
    void apri(QLineEdit *txtAnno, TForm *modulo, QLabel *lblFile, QLabel *lblAnno, const QString &estensione,
              const QString &titolo, const QString &scelta);
};

extern TfrmMenuPreventivi *frmMenuPreventivi;
