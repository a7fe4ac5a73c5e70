/*
 * Lists the fines marked as pending, choosing them afresh at each showing.
 */
#include "fines/Sospeso.h"

TfrmSospeso *frmSospeso = nullptr;

TfrmSospeso::TfrmSospeso(QWidget *owner)
    : TElencoDi<TRecMulta>({QStringLiteral(" Riepilogo ricorsi in sospeso"),
                            QStringLiteral("Riepilogo ricorsi in sospeso"), false},
                           RigaElencoMulte, owner)
{
}

void TfrmSospeso::FormShow()
{
    TfrmElenco::FormShow();
    // The flag is stored as text, so it is trimmed and compared with the text FlagSiNo() gives for
    // true; a blank one does not match it.
    ElencaSe([](const TRecMulta &r) { return Trim(r.Sospeso) == FlagSiNo(true); });
    txtTrova->setFocus();
}
