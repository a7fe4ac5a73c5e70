#include "fleet/Disponibili.h"
#include "fleet/TrovaFlotta.h"

TfrmDisponibili *frmDisponibili = nullptr;

TfrmDisponibili::TfrmDisponibili(QWidget *owner)
    : TElencoDi<TRecAutomezzo>({QStringLiteral(" Riepilogo veicoli disponibili"),
                                QStringLiteral("Flotta_Automezzi.pro"), int(sizeof(TRecAutomezzo)),
                                QStringLiteral("Riepilogo veicoli disponibili"), false},
                               owner)
{
}

void TfrmDisponibili::FormShow()
{
    TfrmElenco::FormShow();
    Elenca([](const char *record) {
        return Trim(reinterpret_cast<const TRecAutomezzo *>(record)->Disponibile) == FlagSiNo(true);
    });
    txtTrova->setFocus();
}

QString TfrmDisponibili::RigaScheda(const TRecAutomezzo &r) const { return RigaElencoAutomezzi(r); }

void TfrmDisponibili::ConsegnaScheda(const TRecAutomezzo &r, int numero) { MostraAutomezzo(r, numero); }
