/*
 * Lists the customers marked for a call back and passes a chosen one, with its number, to the
 * customer form.
 */
#include "customers/Ricontatta.h"
#include "customers/Clienti.h"

TfrmRicontatta *frmRicontatta = nullptr;

TfrmRicontatta::TfrmRicontatta(QWidget *owner)
    : TElencoDi<TRecCliente>({QStringLiteral(" Riepilogo clienti da ricontattare"),
                              QStringLiteral("Riepilogo clienti da ricontattare"), false},
                             RigaRicontattaClienti, owner)
{
}

void TfrmRicontatta::FormShow()
{
    TfrmElenco::FormShow();
    // Only a flag whose trimmed text equals FlagSiNo(true) puts the customer in the list.
    ElencaSe([](const TRecCliente &r) { return Trim(r.Ricontatta) == FlagSiNo(true); });
    txtTrova->setFocus();
}

void TfrmRicontatta::ConsegnaScheda(const TRecCliente &r, int numero) { frmClienti->CaricaScheda(r, numero); }
