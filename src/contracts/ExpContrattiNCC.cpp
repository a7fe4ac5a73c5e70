/*
 * Defines the export dialog's global pointer, null at start, and its constructor; "NCC" gives the
 * file name "Contratti_NCC.xls".
 */
#include "contracts/ExpContrattiNCC.h"

TfrmExpContrattiNCC *frmExpContrattiNCC = nullptr;

TfrmExpContrattiNCC::TfrmExpContrattiNCC(QWidget *owner)
    : TEsportaContratti<TRecContrattoNCC>(
          QStringLiteral(" Esporta archivio contratti N.C.C. in Microsoft Excel"), QStringLiteral("NCC"),
          QStringLiteral("Esportazione archivio contratti N.C.C. in Microsoft Excel."), owner)
{
}
