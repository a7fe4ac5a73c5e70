#pragma once
// The contract register that the contracts with and without driver share: the
// opening panel with the year, the card laid out from a table of texts over the
// record's field list, the toolbar, and the commands over the year's archive.
#include "common/controls/Layout.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/forms/RegistroForm.h"
#include "contracts/RecContratto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <utility>
#include <vector>

class NumeriDocumenti;
struct NumerazioneDocumento;
struct TRecCliente;

// One cell of a card row: a field under its caption, or (no caption) a
// command or picture of the form standing beside the fields.
struct CellaContratto {
    const char *nome;
    const char *etichetta = nullptr;
};

// A command a kind of contract adds: a picture button or, when
// pulsante is set, a push button with its caption.
struct ComandoContratto {
    const char *nome;
    const char *didascalia;
    const char *stato;
    bool pulsante;
};

// What tells the two kinds of contract apart.
struct TestiContratto {
    QString tipo;          // "senza conducente", in the captions
    QString titolo;        // the title of the opening panel
    QString (*archivio)(const QString &anno); // the yearly archive of the record type
    QString sezione;       // of the header defaults in "Trivanta.ini"
    QString tag;           // the caller tag the dialogs receive
    QString tagDataInizio, tagDataFine;
    QString infoIniziale;  // panInfo before the mouse first moves
    std::vector<std::vector<CellaContratto>> righe;
    std::vector<const char *> catena;       // the Enter chain, last wrapping to first
    std::vector<const char *> cifre;        // fields taking digits only
    std::vector<const char *> importi;      // amount fields: "0,00" when new
    std::vector<const char *> azzerati;     // combo edits whose selection a new card clears
    std::vector<std::pair<const char *, const QStringList *>> elenchi; // combo edits and their lists
    std::vector<ComandoContratto> comandi;  // the kind's own commands
    QString titoloGuida;
    QStringList guida;
    using Apertura = void (*)(QWidget *form);
    Apertura trova, stampa, word, esporta, daSaldare;
};

class TContratto : public TRegistroForm {
    Q_OBJECT
public:
    TContratto(const TestiContratto &testi, const TipoRecord &tipo, QWidget *owner);

    // The card.
    CONTROLLI_SCHEDA(CONTRATTO_COMUNI)
    QLabel *lblInizio;
    QPushButton *cmdImporta, *cmdWord, *cmdDaSaldare, *cmdNumerazione, *cmdCalcola;
    ClickLabel *impCliente, *impVeicolo, *impTariffa, *btnCodFisc, *btnLogo;

    // The inputs in the order of the Enter chain.
    std::vector<QWidget *> Ingressi() const override;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void cmdNuovoClick() override;
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void cmdEsportaClick() override;
    void cmdCalcolaClick();
    void cmdImportaClick();
    void cmdWordClick();
    void cmdDaSaldareClick();
    void cmdNumerazioneClick();
    void impClienteClick();
    void impVeicoloClick();
    void impTariffaClick();
    void btnCodFiscClick();
    void btnLogoClick();

protected:
    // A control of the card by name.
    template <class T> T *Figlio(const char *nome) const
    {
        return ControlOf<T>(const_cast<TContratto *>(this), QString::fromLatin1(nome));
    }
    // The caption of a field without its colon, as a message names it.
    QString NomeCampo(const char *nome) const;
    void PulisciScheda() override;
    bool ControlliSalvataggio() override;
    // Writes the customer chosen with the picker into the card.
    virtual void ClienteScelto(const TRecCliente &r);

private:
    const TestiContratto &m_testi;

    // How its documents are numbered.
    NumerazioneDocumento numerazione() const;
    // The numbers of the stored documents as the form last read them, kept
    // by its save check.
    NumeriDocumenti *m_numeri = nullptr;
    void creaCampi();
    void creaComandi();
    void disponi();
    void regoleTasti();
    std::vector<std::pair<QString, QWidget *>> intestazione() const;
};
