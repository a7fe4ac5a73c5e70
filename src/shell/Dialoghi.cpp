#include "shell/Dialoghi.h"
#include "common/storage/Record.h"
#include "common/text/Testo.h"
#include "shell/AllegaCartella.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"

#include <memory>

void ApriAllegatiCartella(QWidget *caller, const QString &tag)
{
    auto dlg = std::make_unique<TfrmAllegaCartella>(caller);
    SetControlText(Control(dlg.get(), QStringLiteral("lblMemory")), tag);
    for (int i = 1; i <= 3; ++i)
        for (const char *kind : {"File", "Desc"}) {
            const QString suffix = QString::fromLatin1(kind) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            SetControlText(Control(dlg.get(), QStringLiteral("txt") + suffix),
                           TestoControllo(caller, QStringLiteral("lbl") + suffix));
        }
    dlg->ShowModal();
}

void MostraControllo(QWidget *caller, Dialogo which, const QString &text)
{
    std::unique_ptr<TForm> dlg;
    QString edit;
    switch (which) {
    case Dialogo::CodFisc: dlg = std::make_unique<TfrmCodFisc>(caller); edit = QStringLiteral("txtCodFisc"); break;
    case Dialogo::PartitaIva: dlg = std::make_unique<TfrmPartitaIva>(caller); edit = QStringLiteral("txtPartitaIva"); break;
    case Dialogo::Carta: dlg = std::make_unique<TfrmCarta>(caller); edit = QStringLiteral("txtNumero"); break;
    case Dialogo::Iban: dlg = std::make_unique<TfrmIban>(caller); edit = QStringLiteral("txtIban"); break;
    }
    SetControlText(Control(dlg.get(), edit), text);
    dlg->ShowModal();
}
