#pragma once
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

// The number from which the automatic numbering of quotes, transport documents,
// contracts or invoices starts, kept in the settings file of the caller's tag.
class TfrmNumerazione : public TForm {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *owner = nullptr);

    QLabel *lblMemory;
    ClickLabel *imgLogo;
    ClickLabel *imgBullet01;
    ClickLabel *icoMano;
    QGroupBox *grpNumerazione;
    QLineEdit *txtInizio;
    QWidget *effInizio;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

public Q_SLOTS:
    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();
    void txtInizioEnter();
    void txtInizioExit();
};

// The settings section of a numbering tag ("preventivi", "ddt",
// "contrattinsc", "contrattincc" in "Trivanta.ini", "fatture" in
// "Fatturazione_Elettronica_B2B.ini"); empty for any other tag.
QString SezioneNumerazione(const QString &tag);
// The settings file that keeps a tag's numbering.
QString FileNumerazione(const QString &tag);
// The stored start of a tag's numbering; an empty or missing value gives "1".
QString InizioNumerazione(const QString &tag);
// The number of a new document: the start of its numbering plus the records
// already in the year's archive; none when the start is not a whole number.
std::optional<QString> ProssimoNumero(const QString &inizio, int conteggio);
// The number of a new document of the tag: the stored start shown in
// lblInizio, the records of the archive counted, the card cleared (pulisci),
// then the start plus the count. Throws EInOutError when the archive cannot be
// counted or the start is not a whole number.
QString NumeroNuovoDocumento(QLabel *lblInizio, const QString &tag, const QString &archivio, int dimensione,
                             const std::function<void()> &pulisci);
