/*
 * Fills a list with the vehicles whose availability flag is set and hands the chosen one, with its
 * number, to the vehicle form.
 */
#include "fleet/Disponibili.h"
#include "fleet/Flotta.h"
#include "fleet/RecAutomezzo.h"

TfrmDisponibili *frmDisponibili = nullptr;

TfrmDisponibili::TfrmDisponibili(QWidget *owner)
    : TElencoDi<TRecAutomezzo>({QStringLiteral(" Riepilogo veicoli disponibili"),
                                QStringLiteral("Riepilogo veicoli disponibili"), false},
                               RigaElencoAutomezzi, owner)
{
}

void TfrmDisponibili::FormShow()
{
    TfrmElenco::FormShow();
    // The stored flag is trimmed first, so padding blanks cannot make it differ from
    // FlagSiNo(true).
    ElencaSe([](const TRecAutomezzo &r) { return Trim(r.Disponibile) == FlagSiNo(true); });
    txtTrova->setFocus();
}

void TfrmDisponibili::ConsegnaScheda(const TRecAutomezzo &r, int numero) { frmFlotta->CaricaScheda(r, numero); }
