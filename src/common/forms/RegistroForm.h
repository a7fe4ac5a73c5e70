#pragma once
// The register form base: a record card of one record type with the standard
// commands, navigation, save, duplicate, the status bar and the attachments.
// A register declares itself like this:
//
//   class TfrmMulte : public TRegistroForm {
//       Q_OBJECT
//   public:
//       explicit TfrmMulte(QWidget *owner = nullptr);
//       CONTROLLI_SCHEDA(TRECMULTA_FIELDS)         // a member for every bound field
//       QPushButton *cmdRicorsi;                   // the register's other controls
//   public Q_SLOTS:
//       void cmdTrovaClick() override;             // standard commands whose action is the register's
//   };
//
//   TfrmMulte::TfrmMulte(QWidget *owner)
//       : TRegistroForm(owner, {.record = TipoRecord::Di<TRecMulta>(),   // fields, size, archive
//                               .titolo = kProdotto + QStringLiteral(" - Multe"),
//                               .comandi = {{Cmd::Nuovo}, {Cmd::Duplica}, {Cmd::Allega}, {Cmd::Salva},
//                                           {Cmd::Trova}, {Cmd::Stampa, "Stampa scheda"}, ...},
//                               .allegati = Tag::multe,
//                               .titoloGuida = QStringLiteral("Applicazione Multe."),
//                               .guida = {QStringLiteral("..."), ...}})
//   {
//       txtTipo = ComboModificabile(Contenitore(), QStringLiteral("txtTipo"), tipi);  // special controls first
//       CreaCampi();                                // a plain edit for every other bound field,
//                                                   // then the members bound to their controls
//       ... lay out Contenitore() with ColonnaComandi / BarraComandi, the sections and BarraStato() ...
//       Richiesti({{txtVerbale, QStringLiteral("il numero del verbale")}});
//       FineCampi();                                // capacities and the Enter chain
//   }
//
// Handlers are public virtual slots named as the forms name them; a register
// overrides what it does differently (PulisciScheda, ControlliSalvataggio,
// Ingressi). A register of yearly archives hands its year panel to
// ArchivioAnnuale and opens on it.
#include "common/controls/Layout.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/forms/Registro.h"
#include "common/forms/SchedaForm.h"
#include "platform/Form.h"

#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QBoxLayout;
class QScrollArea;

// The standard commands of a register; the four arrows are there even when not listed.
enum class Cmd {
    Nuovo, Duplica, Allega, Salva, Trova, Anteprima, Stampa, PDF, Esporta, Guida, Esci,
    Primo, Indietro, Avanti, Ultimo
};

struct ComandoRegistro {
    Cmd quale;
    const char *testo = nullptr; // caption, when the register words it otherwise
    const char *stato = nullptr; // status text, likewise
    const char *nome = nullptr;  // objectName, likewise
};

struct DefinizioneRegistro {
    TipoRecord record{};
    QString titolo{};                               // window caption
    QString titoloAnno{};                           // caption before " anno ", where worded otherwise
    std::vector<ComandoRegistro> comandi{};         // besides navigation, which every register has
    QString allegati{};                             // caller tag of the attachments dialog
    QString titoloGuida{};
    QStringList guida{};                            // help paragraphs
    QString pronto = QStringLiteral("Pronto per archiviare una nuova scheda...");
    QString inserita{};                             // information after an append, where worded otherwise
    QSize contenitore{995, 692};
    // The container fills the window (first shown at the container's size)
    // instead of keeping its size in the middle.
    bool riempieFinestra = false;
    // Pointing at the record's position empties the status text, as over a background.
    bool posizioneSvuotaStato = true;
    // Status texts of first, previous, next and last, where worded otherwise.
    std::vector<const char *> statiFrecce = {};
};

class TRegistroForm : public TForm {
    Q_OBJECT
public:
    TRegistroForm(QWidget *owner, DefinizioneRegistro definizione);

    QWidget *panContainer;
    QLabel *lblPosizione, *panInfo;
    QLabel *lblFile01 = nullptr, *lblFile02 = nullptr, *lblFile03 = nullptr, *lblDesc01 = nullptr,
           *lblDesc02 = nullptr, *lblDesc03 = nullptr;
    QPushButton *cmdNuovo = nullptr, *cmdDuplica = nullptr, *cmdFile = nullptr, *cmdSalva = nullptr,
                *cmdTrova = nullptr, *cmdAnteprima = nullptr, *cmdStampa = nullptr, *cmdPDF = nullptr,
                *cmdEsporta = nullptr, *cmdGuida = nullptr, *cmdEsci = nullptr;
    QPushButton *cmdPrimo = nullptr, *cmdIndietro = nullptr, *cmdAvanti = nullptr, *cmdUltimo = nullptr;
    // The year panel of a register of yearly archives.
    QWidget *panAvvio = nullptr;
    QLabel *lblApri = nullptr, *lblFile = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    ClickLabel *imgGuida = nullptr, *imgEsci = nullptr;

    // The inputs in the order of the Enter chain: the bound edits and combo
    // edits in the record's order, unless the register orders them otherwise.
    virtual std::vector<QWidget *> Ingressi() const;
    // Shows a stored record of the register's type with its number (CaricaScheda):
    // the one way a record chosen in a list or search reaches its register.
    template <class TRec>
        requires requires { TRec::Fields(); }
    void CaricaScheda(const TRec &r, int numero)
    {
        if (&TRec::Fields() != m_def.record.campi)
            throw std::logic_error("a record of another type for this register");
        CaricaScheda(static_cast<const void *>(&r), numero);
    }
    // The archive file of the shown records: the program's, or the open year's.
    virtual QString PercorsoArchivio() const;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    virtual void cmdNuovoClick();
    virtual void cmdDuplicaClick();
    virtual void cmdFileClick();
    virtual void cmdSalvaClick();
    virtual void cmdTrovaClick() {}
    virtual void cmdAnteprimaClick() {}
    virtual void cmdStampaClick() {}
    virtual void cmdPDFClick() {}
    virtual void cmdEsportaClick() {}
    virtual void cmdGuidaClick();
    virtual void cmdEsciClick();
    virtual void cmdPrimoClick();
    virtual void cmdIndietroClick();
    virtual void cmdAvantiClick();
    virtual void cmdUltimoClick();
    // The year panel: the typed year opens its archive on the card.
    virtual void btnApriClick();
    virtual void imgGuidaClick() { cmdGuidaClick(); }
    virtual void imgEsciClick() { Close(); }

protected:
    QWidget *Contenitore() const { return panContainer; }
    Registro &Archivio() { return *m_registro; }
    const DefinizioneRegistro &Definizione() const { return m_def; }

    // A plain edit for every bound field whose control the register has not made,
    // a hidden label for every bound label; flags need their check box made first.
    void CreaCampi();
    // Capacities and the Enter chain; called once the controls are laid out.
    void FineCampi();
    // The fields a save needs, in the order they are checked.
    void Richiesti(std::vector<std::pair<QWidget *, QString>> campi) { m_richiesti = std::move(campi); }
    // A command of the register's own, in the container, with its status text.
    QPushButton *NuovoComando(const char *nome, const char *testo, const char *stato);
    // A picture that acts as a command, with its status text.
    ClickLabel *NuovaImmagine(const char *nome, const QPixmap &immagine, const char *stato);
    // The navigation strip: first, previous, position, next, last.
    std::vector<QWidget *> Navigazione() const { return {cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo}; }
    // A white column of commands with an optional picture under them and the navigation strip below.
    QWidget *ColonnaComandi(const std::vector<QPushButton *> &comandi, QWidget *decoro = nullptr);
    // A toolbar of white groups of commands, left to right.
    QWidget *BarraComandi(const std::vector<std::vector<QWidget *>> &gruppi);
    // The blue status strip holding panInfo.
    QWidget *BarraStato();
    // The card in a scroll area between the commands and the status strip: on
    // a screen lower than the container, the container gives up height to the
    // area, so the commands and the status line stay in view.
    QScrollArea *AreaScheda(QWidget *scheda);
    // Another panel of the container's size in the same place (one shown at a time).
    QWidget *PannelloCentrato(const QString &nome);
    // The same for a panel already built.
    QWidget *PannelloCentrato(QWidget *p);

    // The register keeps one archive a year: the panel where the year is chosen,
    // shown in the container's place until a year is open, and the archive of a year.
    void ArchivioAnnuale(const PannelloAnno &pannello, QString (*archivio)(const QString &anno));
    // What a register shows of the year it opens, before the card appears.
    virtual void AnnoAperto(const QString &anno) {}

    // Empties the form for a new record and gives the first input the focus.
    virtual void PulisciScheda();
    // What a save checks after the required fields; false stops it.
    virtual bool ControlliSalvataggio() { return true; }

    void CaricaScheda(const void *record, int numero);
    void showEvent(QShowEvent *event) override;

    // The control of a member that CONTROLLI_SCHEDA declares: found now when it
    // is already made, else bound by CreaCampi.
    template <class W> W *Legato(W **membro, const char *nome)
    {
        const QString n = QString::fromLatin1(nome);
        if (findChild<QWidget *>(n))
            return ControlOf<W>(this, n);
        m_legami.push_back([membro, n](const IndiceControlli &controlli) { *membro = ControlOf<W>(controlli, n); });
        return nullptr;
    }

private:
    DefinizioneRegistro m_def;
    std::unique_ptr<Registro> m_registro;
    std::vector<std::pair<QWidget *, QString>> m_richiesti;
    QWidget *m_barraStato = nullptr;
    QString (*m_archivioAnnuale)(const QString &) = nullptr;
    std::vector<std::function<void(const IndiceControlli &)>> m_legami; // members still to bind

    void legaControlli();

    void mostraPannelloAnno();

};

// Inside a register's class: a member for every field of the list bound to a
// control and its widget type (FIELD(Cognome, 50, txtCognome, QLineEdit) gives
// QLineEdit *txtCognome), bound by name to the control the form makes. Fields
// naming their control in quotes, and arrays, get no member.
#define CONTROLLI_SCHEDA(LIST) LIST(TRIV_MEMBRO_FIELD, TRIV_MEMBRO_FLAG, TRIV_NIENTE)
#define TRIV_MEMBRO_FIELD(name, cap, ...) TRIV_SCEGLI(__VA_ARGS__, TRIV_MEMBRO, TRIV_NIENTE)(__VA_ARGS__)
#define TRIV_MEMBRO_FLAG(name, ...) TRIV_SCEGLI(__VA_ARGS__, TRIV_MEMBRO, TRIV_NIENTE)(__VA_ARGS__)
#define TRIV_MEMBRO(ctl, Widget) Widget *ctl = Legato(&ctl, #ctl);
