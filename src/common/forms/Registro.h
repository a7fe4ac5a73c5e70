#pragma once
// What every register form does with its archive: load a record into the
// controls, browse, save (overwrite or append), duplicate. The form keeps the
// shown record's 1-based number in lblPosizione ("" for a record not stored).
#include "common/forms/Legame.h"
#include "common/storage/Record.h"
#include "platform/Ui.h"

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QLabel;
class QWidget;
class EInOutError;
class ArchiveFile;

// A check of a record against the others of its archive, for a register whose
// records must not clash (two invoices of a year with one number).
class ControlloArchivio {
public:
    virtual ~ControlloArchivio() = default;
    // Runs before the archive is held, so it may read the archive whole: the
    // record is to be appended (n 0) or written at n.
    virtual void Prepara(const QByteArray &record, int n) = 0;
    // Runs with the archive held, so no other workstation writes in between:
    // true when the record, appended (n 0) or written at n over archiviata,
    // clashes with another.
    virtual bool Doppio(const QByteArray &record, int n, const QByteArray &archiviata) = 0;
    // After a clash, with the archive free again: true to store the record all the same.
    virtual bool Conferma(const QByteArray &record) = 0;
};

class Registro {
public:
    // The operations whose archive failure a register reports.
    enum class Operazione { Carica, Primo, Ultimo, Avanti, Indietro, Salva, Duplica };

    // path: the archive file, asked at every operation (yearly archives change).
    Registro(QWidget *form, const TipoRecord &tipo, std::function<QString()> path, QLabel *lblPosizione);

    // Reads record n and shows it; false (and the archive error shown) on failure.
    bool Carica(int n);
    // Shows a record already read, as number n.
    void Mostra(const QByteArray &record, int n);
    void Primo();
    void Ultimo();
    void Avanti();
    void Indietro();
    // Fields a save writes as a change of the stored record rather than as
    // shown (a stock added to): they take no part in the question about a card
    // changed elsewhere, and cambia, with the archive held, sets them in the
    // record about to be written from the one stored now; false writes nothing.
    // Once stored, their controls show what was written.
    struct CambioArchiviato {
        std::vector<const FieldInfo *> campi;
        std::function<bool(QByteArray &daScrivere, const QByteArray &archiviata)> cambia;
    };
    template <class TRec>
    static CambioArchiviato Cambio(std::vector<const FieldInfo *> campi,
                                   std::function<bool(TRec &daScrivere, const TRec &archiviata)> cambia)
    {
        return {std::move(campi), [f = std::move(cambia)](QByteArray &r, const QByteArray &archiviata) {
                    TRec record = RecordFrom<TRec>(r);
                    if (!f(record, RecordFrom<TRec>(archiviata)))
                        return false;
                    r = BytesOf(record).toByteArray();
                    return true;
                }};
    }

    // Writes the form's record at its position or appends it; shows the outcome.
    // A card changed by another workstation since it was shown is written over
    // only when the user agrees. False when nothing was stored.
    bool Salva(const CambioArchiviato &cambio = {});
    // Keeps the inputs as a new record; the attachments and the position go.
    void Duplica(QWidget *focus);
    // Called after a record has been shown (for what a form adds by hand).
    void SetDopoCaricamento(std::function<void(const QByteArray &)> f) { m_dopo = std::move(f); }
    // Fills what a form adds by hand into the record about to be written.
    void SetPrimaDelSalvataggio(std::function<void(QByteArray &)> f) { m_prima = std::move(f); }
    // The same two on the typed record: SetDopoCaricamento<TRecX>([](const TRecX &r) { ... }).
    template <class TRec> void SetDopoCaricamento(std::function<void(const TRec &)> f)
    {
        m_dopo = [f = std::move(f)](const QByteArray &r) { f(RecordFrom<TRec>(r)); };
    }
    template <class TRec> void SetPrimaDelSalvataggio(std::function<void(TRec &)> f)
    {
        m_prima = [f = std::move(f)](QByteArray &r) {
            TRec record = RecordFrom<TRec>(r);
            f(record);
            r = BytesOf(record).toByteArray();
        };
    }

    // Checks every record against the others of its archive before it is stored.
    void SetControllo(std::unique_ptr<ControlloArchivio> controllo) { m_controllo = std::move(controllo); }
    // Runs once, at the start of the next append or overwrite of a register,
    // before its archive is held (tests only: another workstation's save).
    static void SetPrimaDiTenere(std::function<void()> f);
    // Brings a field into view (its section, its page) before its warning.
    void SetMostraCampo(std::function<void(QWidget *)> f) { m_mostraCampo = std::move(f); }

    int Posizione() const;
    // The kind of box that reports an archive failure of the operation (error unless set).
    void SetTipoErrore(Operazione op, TMsgDlgType kind) { m_tipi[std::size_t(op)] = kind; }
    // The information shown after an append, where a register words it its own way.
    void SetMessaggioInserimento(const QString &text) { m_inserita = text; }

private:
    QWidget *m_form;
    const FieldList &m_fields;
    int m_size;
    std::function<QString()> m_path;
    QLabel *m_pos;
    QStringList m_allegati;
    std::function<void(const QByteArray &)> m_dopo;
    std::function<void(QByteArray &)> m_prima;
    std::unique_ptr<ControlloArchivio> m_controllo;
    // The record as last shown or stored, its number and archive.
    QByteArray m_mostrata;
    int m_numeroMostrato = 0;
    QString m_archivioMostrato;
    std::function<void(QWidget *)> m_mostraCampo;
    QString m_inserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");

    std::array<TMsgDlgType, 7> m_tipi;

    void errore(Operazione op, const EInOutError &e) const;
    // Overwrites record n of a with r; false when nothing was stored.
    bool sovrascrivi(const ArchiveFile &a, int n, QByteArray &r, const CambioArchiviato &cambio);
    // Every bound text fits its field, in length and characters; else the
    // first that does not is named and shown, and false.
    bool testiCheStanno() const;
};

// Normalises the amount fields (decimals as given) and refuses, with a warning
// naming the field, an amount that is not a number or whose text would not fit
// its field. An empty amount becomes "0,00".
class QLineEdit;
bool ImportiCheStanno(std::initializer_list<std::pair<QLineEdit *, QString>> importi, int decimali);

// The first field of the list left empty gets "Attenzione: per salvare la scheda
// è necessario indicare " + what + "." and the focus; false then.
bool CampiRichiesti(const std::vector<std::pair<QWidget *, QString>> &campi);
void AvvisoCampoRichiesto(QWidget *campo, const QString &cosa);

// One check of a save: the field is empty or, with dueCifre, shorter than two
// characters. cosa completes "... è necessario indicare ".
struct ControlloCampo {
    QWidget *campo;
    bool dueCifre;
    const char *cosa;
};
// The checks in order: the first that fails gives its warning (" usando due
// cifre." after a two-digit check) and the focus; false then.
bool ControlliSalvataggio(std::initializer_list<ControlloCampo> controlli);

class QComboBox;
// The date of a day and month combo in the year of the label, "dd/mm/yyyy";
// empty when the month is no month name.
QString DataComposta(const QComboBox *giorno, const QComboBox *mese, const QLabel *anno);
// The date of a card from its day and month combos and its year label: the
// month must be one of the list, the day one the month has. data gets
// "dd/mm/yyyy"; a failure is shown, the focus goes to the field and false comes back.
bool CostruisciData(QComboBox *giorno, QComboBox *mese, const QLabel *anno, QLabel *data);

// A notice as the register forms show it: OK and Cancel, the answer ignored.
void Avviso(const QString &text, TMsgDlgType kind);
void AvvisoArchivioVuoto();
