#pragma once
// A document's small data dialog: labelled edits filled by the document form
// from its hidden labels, written back trimmed by "Applica e chiudi" when the
// caller's tag is the one expected. Enter runs along the edits and wraps.
#include "common/Layout.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

struct CampoDati {
    const char *nome;      // the edit
    const char *etichetta; // its caption
    int capacita;
    const char *memoria;   // the hidden label of the document form
};

class TDialogoDati : public TForm {
    Q_OBJECT
public:
    TDialogoDati(QWidget *owner, const QString &caption, const QString &istruzioni, std::vector<CampoDati> campi,
                 QString tag, std::function<QWidget *()> documento);

    QLabel *lblMemory, *lblIstruzioni;
    QPushButton *btnAnnulla, *btnApplica;
    // The edits, in the order of the fields.
    std::vector<QLineEdit *> Campi() const { return m_edit; }
    // Fills the edits with the trimmed texts of the document's hidden labels.
    void Compila(QWidget *documento);

public Q_SLOTS:
    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    std::vector<CampoDati> m_campi;
    std::vector<QLineEdit *> m_edit;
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
