/*
 * Shows the invoices whose paid flag says no and passes a chosen one to the invoice form. The base
 * class runs the list; this class supplies its definition, its filter and its destination.
 */
#include "invoices/Sospese.h"
#include "invoices/FattureXML.h"
#include "common/text/Testo.h"

TfrmSospese *frmSospese = nullptr;

namespace {

DefinizioneElenco definizione()
{
    DefinizioneElenco d{QStringLiteral(" Riepilogo fatture non saldate"), QStringLiteral("Riepilogo fatture non saldate"),
                        false};
    d.ordinata = false;
    return d;
}

} // namespace

TfrmSospese::TfrmSospese(QWidget *owner) : TElencoDi<TRecFattura>(definizione(), RigaElencoFatture, owner) {}

void TfrmSospese::FormShow()
{
    TfrmElenco::FormShow();
    // After trimming, the match is exact: any other flag text leaves the invoice out.
    ElencaSe([](const TRecFattura &r) { return Trim(r.Saldata) == FlagSiNo(false); });
    txtTrova->setFocus();
}

void TfrmSospese::ConsegnaScheda(const TRecFattura &r, int numero) { frmFattureXML->CaricaScheda(r, numero); }
