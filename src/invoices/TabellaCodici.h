#pragma once
// The pickers of the invoice's code tables: one dialog lists a fixed table,
// finds a text in it, prints it and, on a double click, keeps the chosen row
// (Scelta) and ends its modal run with mrOk.
#include "common/lists/ListaSchede.h"
#include "platform/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <memory>

struct DefinizioneTabella {
    QString caption;      // with its leading blank
    QString titoloStampa;
    QString banner;       // the words of the title picture
    QStringList righe;    // in the order they are added
    int larghezza;        // least item width of the list, pixels
    int carattere;        // row font size, pixels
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

    // The row chosen, trimmed; set when the run ended with mrOk.
    const QString &Scelta() const { return m_scelta; }
    // Shown from a field: the list on the field's row (the first row when it
    // is empty or none), and the search beginning with what was typed.
    void ApriSu(const QString &riga, const QString &digitato);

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
    QString m_scelta;
    QString m_riga, m_digitato;
};
