#include "warehouse/ValoreTotale.h"
#include "common/controls/Numeri.h"
#include "common/output/SchedaStampa.h"
#include "platform/Collega.h"

#include <QBoxLayout>
#include <QHBoxLayout>

#include <vector>

TfrmValoreTotale *frmValoreTotale = nullptr;

TfrmValoreTotale::TfrmValoreTotale(QWidget *owner)
    : TfrmElencoArticoli({QStringLiteral(" Inventario articoli in magazzino"), QString(), false},
                         RigaValoreArticolo, owner)
{
    titValoreTotale = MakeLabel(panContainer, QStringLiteral("titValoreTotale"), QStringLiteral("VALORE TOTALE:"));
    titValoreTotale->setStyleSheet(QStringLiteral("color: darkslategray; font-weight: bold;"));
    lblTotale = MakeLabel(panContainer, QStringLiteral("lblTotale"), QStringLiteral("0,00"));
    lblTotale->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotale->setMinimumWidth(180);
    auto *banda = new QHBoxLayout;
    banda->addStretch();
    banda->addWidget(titValoreTotale);
    banda->addWidget(lblTotale);
    // Under the list, above the instruction and the commands.
    auto *lay = static_cast<QBoxLayout *>(panContainer->layout());
    lay->insertLayout(lay->indexOf(lstRecords) + 1, banda);
    // The print title carries the total.
    btnStampa->disconnect(this);
    Collega(btnStampa, &QPushButton::clicked, this, &TfrmValoreTotale::btnStampaClick);
}

QString TfrmValoreTotale::TestoTotale(double totale)
{
    // Rounded to 4 decimals, so that the remainder of a sum (0,1 + 0,2) goes.
    return QStringLiteral("\u20AC ") + NormalizzaImporto(NumeroInTesto(totale), 4, QStringLiteral("0,00"));
}

bool TfrmValoreTotale::Riempi()
{
    lblTotale->setText(QStringLiteral("0,00"));
    // The stored values summed as they stand, in archive order.
    double totale = 0;
    const bool fatto = ElencaSommandoSe(
        [](const TRecArticolo &r, int numero) -> std::optional<double> {
            if (Trim(r.Valore).isEmpty())
                return std::nullopt;
            return FiguraArticolo(r, numero, QStringLiteral("Valore"), r.Valore);
        },
        totale);
    // A total of part of the archive is never shown.
    lblTotale->setText(fatto ? TestoTotale(totale) : QString());
    return fatto;
}

void TfrmValoreTotale::btnStampaClick()
{
    PreparaElenco(*frxReport, QStringLiteral("Valore totale articoli in giacenza: ") + Trim(lblTotale->text()),
                  lstRecords->Righe());
    StampaOAvvisa(*frxReport, this, ErroreStampaElenco());
}
