#pragma once
// The small dialog that writes an RTF document from the controls of the form
// that opened it: a picture saying what the button does, "Annulla" and
// "Esporta e stampa". It writes only for the caller tag it expects.
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QByteArray>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <functional>

class TDialogoRtf : public TForm {
    Q_OBJECT
public:
    QWidget *panContainer;
    ClickLabel *imgEsporta01;
    QPushButton *btnAnnulla, *btnStampa;
    QLabel *lblMemory;

public Q_SLOTS:
    // With the expected tag: writes the document; the dialog then closes whatever the outcome.
    void btnStampaClick();
    void btnAnnullaClick();

protected:
    // titolo: the lines of the picture, the first one bold.
    TDialogoRtf(const QString &caption, const QStringList &titolo, const QString &tag, QWidget *owner);
    // Asks, writes, offers to open.
    virtual void ScriviDocumento() = 0;

private:
    QString m_tag;
};

// The document of a model whose values («txtCliente») are the trimmed texts
// of the form's controls of those names.
QByteArray DocumentoDaForm(QStringView modello, QWidget *form);

// Asks "Questa procedura esporterà il testo " + oggetto + " in un documento in
// formato RTF.", writes the document whole through a temporary file (a failure
// is shown and the earlier document stays), then asks "Il file " + oggettoFile
// + " è stato creato con successo." and opens it on Yes.
void EsportaDocumentoRtf(const QString &oggetto, const QString &oggettoFile, const QString &percorso,
                         const std::function<QByteArray()> &documento);
