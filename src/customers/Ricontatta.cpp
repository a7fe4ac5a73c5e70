#include "customers/Ricontatta.h"

TfrmRicontatta *frmRicontatta = nullptr;

TfrmRicontatta::TfrmRicontatta(QWidget *owner)
    : TElencoDi<TRecCliente>({QStringLiteral(" Riepilogo clienti da ricontattare"), QStringLiteral("Clienti.pro"),
                              int(sizeof(TRecCliente)), QStringLiteral("Riepilogo clienti da ricontattare"), false},
                             owner)
{
}

void TfrmRicontatta::FormShow()
{
    TfrmElenco::FormShow();
    Elenca([](const char *record) {
        return Trim(reinterpret_cast<const TRecCliente *>(record)->Ricontatta) == FlagSiNo(true);
    });
    txtTrova->setFocus();
}

QString TfrmRicontatta::RigaScheda(const TRecCliente &r) const { return RigaRicontattaClienti(r); }

void TfrmRicontatta::ConsegnaScheda(const TRecCliente &r, int numero) { frmClienti->CaricaScheda(r, numero); }
