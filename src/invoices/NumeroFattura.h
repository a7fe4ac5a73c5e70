#pragma once
// The numbers of the stored invoices, one year at a time.
#include "common/forms/Registro.h"
#include "invoices/RecFattura.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

// The year and number of every stored invoice, read without holding the
// archive and brought up to date, with it held, from what other workstations
// wrote since: the invoices appended, and those whose number or year changed,
// which every such change notes in a log beside the archive.
class NumeriFatture {
public:
    // Reads every invoice; the archive is held only for a moment, to see where
    // it and its log stand.
    void Leggi();
    // With the archive held: reads what was appended or renumbered since Leggi
    // (everything, without a Leggi).
    void Aggiorna();
    // True when an invoice other than record escluso has r's number in r's year.
    bool Usato(const TRecFattura &r, int escluso = 0) const;
    // The first number after r's that no invoice of r's year has, written as
    // the form proposes numbers (five digits at least).
    QString Libero(const TRecFattura &r) const;
    // With the archive held, before record n changes from vecchia to nuova: a
    // change of its number or year goes into the log.
    static void Annota(int n, const TRecFattura &vecchia, const TRecFattura &nuova);
    // Runs once, after the next Leggi has read and before anything is held
    // (tests only).
    static void SetDopoLettura(std::function<void()> f);

private:
    // Year and number of records 1, 2, ...
    std::vector<std::pair<QString, QString>> m_numeri;
    // The records and log entries there were when the reading began; -1 before it.
    int m_schede = -1;
    int m_note = 0;

    void leggiTutto();
};

// A number taken in the invoice's year is asked about before it is stored:
// for a new invoice and for a stored one whose number or year changes.
class ControlloNumeroFattura : public ControlloArchivio {
public:
    // conferma asks, naming the first free number: true stores the invoice all the same.
    explicit ControlloNumeroFattura(std::function<bool(const TRecFattura &, const QString &libero)> conferma)
        : m_conferma(std::move(conferma))
    {
    }
    void Prepara(const QByteArray &record, int n) override;
    bool Doppio(const QByteArray &record, int n, const QByteArray &archiviata) override;
    void Sovrascrive(int n, const QByteArray &archiviata, const QByteArray &record) override;
    bool Conferma(const QByteArray &record) override;

private:
    std::function<bool(const TRecFattura &, const QString &)> m_conferma;
    NumeriFatture m_numeri;
};
