#pragma once
// A growable text buffer for long lists: large blocks come straight from the
// system, asked for in huge pages where the system has them, so filling tens
// of megabytes does not stop on every 4 KB page.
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
    QStringView Vista(qsizetype inizio, qsizetype lunghezza) const { return {m_dati + inizio, lunghezza}; }

private:
    void Libera() noexcept;

    char16_t *m_dati = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacita = 0;
    std::size_t m_byte = 0; // bytes mapped; 0 when the block came from the heap
};
