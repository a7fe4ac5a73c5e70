/*
 * Defines the export dialog's global pointer, null at start, and the constructor with its texts;
 * "NSC" ends up in the file name "Contratti_NSC.xls".
 */
#include "contracts/ExpContratti.h"

TfrmExpContratti *frmExpContratti = nullptr;

TfrmExpContratti::TfrmExpContratti(QWidget *owner)
    : TEsportaContratti<TRecContrattoNSC>(QStringLiteral(" Esporta archivio contratti N.S.C. in Microsoft Excel"),
                                          QStringLiteral("NSC"),
                                          QStringLiteral("Esportazione archivio contratti in Microsoft Excel."), owner)
{
}
