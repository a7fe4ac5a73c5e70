#pragma once
#include "common/controls/Layout.h"
#include "platform/Chart.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>

// The monthly turnover chart: the invoice totals of one year summed month by
// month, rounded to the euro and drawn as 3D bars or a 3D pie; printed in copies.
class TfrmStatistiche : public TForm {
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget *owner = nullptr);

    static constexpr int kMesi = 12;

    // Year panel.
    QWidget *panAvvio;
    QLabel *lblApri, *lblFile;
    QLineEdit *txtAnno;
    QPushButton *btnApri;
    ClickLabel *imgGuida, *imgEsci;
    // Chart panel.
    QWidget *panContainer;
    QLabel *lblTitolo, *lblRigo04, *lblRigo05, *panInfo;
    ClickLabel *imgFattura, *cmdGuida;
    TChart *ChartStats;
    QPushButton *btnTorta, *btnBarre, *btnStampa, *btnEsci;
    // memGennaio .. memDicembre: each month's value.
    std::array<QLabel *, kMesi> mem{};

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void btnApriClick();
    void btnTortaClick();
    void btnBarreClick();
    void btnStampaClick();
    void btnEsciClick();
    void imgEsciClick();
    void imgGuidaClick();
};

extern TfrmStatistiche *frmStatistiche;
