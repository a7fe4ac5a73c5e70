#pragma once
// The pickers of the invoice's code tables: one dialog lists a fixed table,
// finds a text in it, prints it and, on a double click, hands the chosen row
// with the caller's tag to the caller's destination, for the tags it serves.
#include "common/ListaSchede.h"
#include "platform/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <memory>

struct DefinizioneTabella {
    QString caption;      // with its leading blank
    QString titoloStampa;
    QString banner;       // the words of the title picture
    QStringList righe;    // in the order they are added
    int larghezza;        // least item width of the list, pixels
    int carattere;        // row font size, pixels
    QStringList chiamanti; // the caller tags a chosen row is handed to
};

enum class Tabella {
    TipiDocumento,
    Divise,
    Province,
    RegimiFiscali,
    StatiLiquidazione,
    Paesi,
    NatureIva,
    CondizioniPagamento,
    ModalitaPagamento,
    SocioUnico,
};
inline constexpr int kTabelle = 10;

const DefinizioneTabella &Definizione(Tabella tabella);

class TfrmTabellaCodici : public TForm {
    Q_OBJECT
public:
    QWidget *panContainer;
    QLabel *imgLogo, *lblRigo01, *lblRigo02, *lblRigo03, *imgLente;
    QLineEdit *txtTrova;
    QPushButton *btnTrova, *btnChiudi, *btnStampa;
    TElenco *lstRecords;
    QLabel *lblMemory;
    std::unique_ptr<TfrxReport> frxReport;

    const DefinizioneTabella &Definita() const { return m_def; }

    // Where the chosen row goes, trimmed, with the dialog's tag: given by the
    // caller that opens the dialog.
    using Consegna = std::function<void(const QString &tag, const QString &riga)>;
    void Destina(Consegna consegna) { m_consegna = std::move(consegna); }

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void btnTrovaClick();
    void lstRecordsDblClick();
    void btnStampaClick();
    void btnChiudiClick();

protected:
    TfrmTabellaCodici(Tabella tabella, QWidget *owner);

private:
    const DefinizioneTabella &m_def;
    // The last text searched, one per table, for the whole run.
    QString &m_ricordato;
    Consegna m_consegna;
};
