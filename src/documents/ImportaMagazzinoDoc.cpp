#include "documents/ImportaMagazzinoDoc.h"
#include "common/Layout.h"

#include <QBoxLayout>

TfrmImportaMagazzinoDoc *frmImportaMagazzinoDoc = nullptr;

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget *owner)
    : TDialogo(QStringLiteral(" Importa articoli da magazzino"), owner)
{
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
    txtQuant = MakeEdit(this, QStringLiteral("txtQuant"));
    txtQuant->setMaxLength(6);
    txtQuant->setText(QStringLiteral("0"));
    static_cast<QBoxLayout *>(layout())->insertWidget(1, FieldRow(QStringLiteral("Quantità:"), txtQuant));
}
