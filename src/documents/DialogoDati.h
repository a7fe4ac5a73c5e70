#pragma once
// A document's small data dialog: labelled fields filled by the document form
// from its hidden labels, written back trimmed by "Applica e chiudi" when the
// caller's tag is the one expected. Enter runs along the fields and wraps.
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <vector>

struct CampoDati {
    enum Tipo { Testo, OraData, Elenco };
    const char *nome;      // the input
    const char *etichetta; // its caption
    int capacita;
    const char *memoria;   // the hidden label of the document form
    Tipo tipo = Testo;     // OraData: a button beside puts the time stamp; Elenco: a combo edit
    QStringList voci = {}; // the list of a combo edit
};

// "Ore 09:05 del 03/02/2024".
QString MarcaOraData(const QDateTime &quando);

class TDialogoDati : public TForm {
    Q_OBJECT
public:
    TDialogoDati(QWidget *owner, const QString &caption, const QString &istruzioni, std::vector<CampoDati> campi,
                 QString tag, std::function<QWidget *()> documento);

    QLabel *lblMemory, *lblIstruzioni;
    QPushButton *btnAnnulla, *btnApplica;
    // The inputs, in the order of the fields.
    const std::vector<QWidget *> &Campi() const { return m_input; }
    // Fills the inputs with the trimmed texts of the document's hidden labels.
    void Compila(QWidget *documento);

public Q_SLOTS:
    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    std::vector<CampoDati> m_campi;
    std::vector<QWidget *> m_input;
    QString m_tag;
    std::function<QWidget *()> m_documento;
};

// The command of a document form that opens its data dialog: created over the
// form with the tag, filled from the form's hidden labels, modal, freed.
template <class D> void ApriDati(QWidget *documento, const QString &tag)
{
    D dlg(documento);
    dlg.lblMemory->setText(tag);
    dlg.Compila(documento);
    dlg.ShowModal();
}
