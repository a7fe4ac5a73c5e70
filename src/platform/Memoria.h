#pragma once
// A growable text buffer for long lists: one block from the heap, so a list
// uses again the pages an earlier list faulted in.
#include <QStringView>

#include <cstddef>

class BloccoTesto {
public:
    BloccoTesto() = default;
    BloccoTesto(const BloccoTesto &) = delete;
    BloccoTesto &operator=(const BloccoTesto &) = delete;
    BloccoTesto(BloccoTesto &&altro) noexcept;
    BloccoTesto &operator=(BloccoTesto &&altro) noexcept;
    ~BloccoTesto();

    void Riserva(qsizetype caratteri);
    void Aggiungi(QStringView testo);
    qsizetype Size() const { return m_size; }
    qsizetype Capacita() const { return m_capacita; }
    QStringView Vista(qsizetype inizio, qsizetype lunghezza) const { return {m_dati + inizio, lunghezza}; }

private:
    void Libera() noexcept;

    char16_t *m_dati = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacita = 0;
};
