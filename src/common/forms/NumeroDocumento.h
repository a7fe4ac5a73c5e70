#pragma once
// How a document of a year is numbered: invoices, contracts, quotes and
// transport documents. A new one is proposed the start of its numbering plus
// the records of its archive, or the first free number after that; a number
// taken in the year is asked about before it is stored, with the archive held.
#include "common/forms/Registro.h"
#include "common/storage/Blocco.h"
#include "common/storage/Scritture.h"

#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
struct FieldInfo;

// What tells one numbering from another.
struct NumerazioneDocumento {
    QString tag;                                   // its start in the settings ("fatture", "ddt", ...)
    std::function<QString()> archivio;             // the archive file, asked at every use
    int dimensione = 0;                            // its record size
    const FieldInfo *numero = nullptr;             // the number's field
    std::function<QString(const char *record)> anno; // the year a record belongs to
    int cifre = 0;                                 // a proposed number has at least these digits
    QString un, il;                                // "una fattura", "la fattura", in the question
};

// The numbering of a register of yearly archives ("2024.nsc"): every record of
// an archive belongs to the year its file is named after; campo names the
// number's field.
NumerazioneDocumento NumerazioneAnnuale(const QString &tag, std::function<QString()> archivio, const TipoRecord &tipo,
                                        const QString &campo, const QString &un, const QString &il);

// The settings section of a numbering tag ("preventivi", "ddt",
// "contrattinsc", "contrattincc" in "Trivanta.ini", "fatture" in
// "Fatturazione_Elettronica_B2B.ini"); empty for any other tag.
QString SezioneNumerazione(const QString &tag);
// The settings file that keeps a tag's numbering.
QString FileNumerazione(const QString &tag);
// The stored start of a tag's numbering; an empty or missing value gives "1".
QString InizioNumerazione(const QString &tag);
// Stores the start of a tag's numbering; throws EInOutError when it cannot.
void ScriviInizioNumerazione(const QString &tag, const QString &inizio);
// The start of a numbering plus the records already in the archive; none when
// the start is not a whole number.
std::optional<QString> ProssimoNumero(const QString &inizio, int conteggio);

// The year and number of every stored document, kept from one use to the
// next: each use reads only what other workstations wrote since, the records
// that the archive's log of writes (Scritture.h) names, appended or written
// over. What was kept is trusted only while that log explains every change of
// the archive since it was read: everything is read again when the archive is
// another one or got shorter, the log was lost, cut, replaced or is of another
// layout, a change no write noted (a copy put back, an archive edited by other
// means), a note names a record the archive does not have, the archive's times
// keep whole seconds, or the last document read has changed with no note of
// it. What a reading keeps is tied to where the archive stood when it was seen
// held, even where its records are read once the hold is let go: a change
// under way then is noted after it, and read by the next use. A proposal's
// reading that saw the archive without the hold (SenzaTenere) is never kept.
class NumeriDocumenti {
public:
    explicit NumeriDocumenti(NumerazioneDocumento numerazione) : m_num(std::move(numerazione)) {}
    // Brings the numbers up to date; the archive is held only for a moment, to
    // see where it and its log of writes stand, waiting for another workstation's hold
    // as attesa says: false, the numbers left as they were, when another
    // still holds it then. The records are read after that moment, as they
    // stand (LetturaSenzaAttesa): a change under way then is noted after it,
    // and read by the next use.
    [[nodiscard]] bool Leggi(Attesa attesa);
    // The same with the archive held by the caller, so that nothing is written
    // in between.
    void Aggiorna();
    // Ahead of a save's check with the archive held (Aggiorna), the reading
    // that check would otherwise make held, as Leggi waiting the lock wait;
    // none where the archive's times keep whole seconds, as the check reads
    // everything there. False when another workstation still holds the archive.
    [[nodiscard]] bool Prepara();
    // The numbers brought up to date without holding the archive, for a
    // proposal only: a copy, as what it reads is never kept. It waits for no
    // other workstation's change under way, reading the archive as it stands,
    // and starts no log of writes.
    NumeriDocumenti SenzaTenere() const;
    // The documents there were when the numbers were last brought up to date.
    int Schede() const { return m_schede; }
    // True when a document other than record escluso has the number in the year.
    bool Usato(const QString &anno, const QString &numero, int escluso = 0) const;
    // The first number after numero that no document of the year has, with the
    // digits of a proposed number.
    QString Libero(const QString &anno, const QString &numero) const;
    // The year and number that record r is compared by.
    std::pair<QString, QString> AnnoNumero(const char *r) const;
    const NumerazioneDocumento &Numerazione() const { return m_num; }
    // Runs once, after the next Leggi has read and before anything is held
    // (tests only).
    static void SetDopoLettura(std::function<void()> f);
    // Runs once, when the next Leggi has seen where the archive stands and let
    // it go, before it reads the records (tests only).
    static void SetPrimaDiLeggere(std::function<void()> f);

private:
    // Where the archive and its log stand, and the records written since
    // what was kept, when reading only those brings it there.
    struct Punto {
        int schede = 0;
        Sguardo sguardo;
    };

    NumerazioneDocumento m_num;
    // The archive read, and the year and number of its records 1, 2, ...
    QString m_archivio;
    std::vector<std::pair<QString, QString>> m_numeri;
    // The records there were when the last reading began, and where the
    // archive stood; m_schede -1 when nothing read can be trusted.
    int m_schede = -1;
    PuntoArchivio m_punto;

    // tenuto: seen with the archive held, its log of writes started when it
    // has none; else seen for a reading that nothing keeps.
    Punto punto(const QString &archivio, bool tenuto = true) const;
    // Brings the numbers to an archive that stands at p, seen with the archive
    // held: a change noted up to then was also written by then.
    void aggiorna(const QString &archivio, const Punto &p);
    void leggiTutto(const QString &archivio);
    // Reads the records given, those one after the other in one read.
    void leggiSchede(const QString &archivio, const std::set<int> &schede,
                     const std::function<void(int n, const char *record)> &ciascuna) const;
    // Leggi; prepara: nothing read where the check under the hold will read everything.
    bool leggi(Attesa attesa, bool prepara);
};

// The number of a new document of the year: the card made a new one
// (lblPosizione emptied), the stored start shown in lblInizio, the numbers
// brought up to date and the records of the archive counted, the card cleared
// (pulisci), then the start plus the count or, when a document of the year has
// that number, the first free one after it. Another workstation's hold, or its
// change under way, keeps it waiting a moment at most. Throws EInOutError when
// the archive cannot be read (the card left as it was, but a new one) or the
// start is not a whole number.
QString NumeroNuovoDocumento(QLabel *lblInizio, QLabel *lblPosizione, NumeriDocumenti &numeri, const QString &anno,
                             const std::function<void()> &pulisci);

// A number taken in the document's year is asked about before it is stored,
// for a new document and for a stored one whose number or year changes; the
// question names the first free number and defaults to No. After No the field
// shows the number the document has in the archive (a new one keeps its text).
class ControlloNumero : public ControlloArchivio {
public:
    ControlloNumero(NumerazioneDocumento numerazione, QLineEdit *campo)
        : m_numeri(std::move(numerazione)), m_campo(campo)
    {
    }
    void Prepara(const QByteArray &record, int n) override;
    bool Doppio(const QByteArray &record, int n, const QByteArray &archiviata) override;
    bool Conferma(const QByteArray &record) override;
    // The numbers the form has read, kept for its next Nuovo and Salva.
    NumeriDocumenti &Numeri() { return m_numeri; }

private:
    NumeriDocumenti m_numeri;
    QLineEdit *m_campo;
    // The number the record has in the archive, for a stored one.
    std::optional<QString> m_archiviato;
};
