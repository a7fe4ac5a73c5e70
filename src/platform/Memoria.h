#pragma once
// Growable buffers for long lists: one block from the heap each, so a list
// uses again the pages an earlier list faulted in.
#include <QStringView>

#include <cstddef>

// A growable block of bytes.
class BloccoByte {
public:
    BloccoByte() = default;
    BloccoByte(const BloccoByte &) = delete;
    BloccoByte &operator=(const BloccoByte &) = delete;
    BloccoByte(BloccoByte &&altro) noexcept;
    BloccoByte &operator=(BloccoByte &&altro) noexcept;
    ~BloccoByte();

    void Riserva(qsizetype byte);
    // Room for n more bytes at the end (the block grows when it lacks it);
    // Scritti(n) then counts those written.
    char *Spazio(qsizetype n)
    {
        if (m_size + n > m_capacita)
            cresci(m_size + n);
        return m_dati + m_size;
    }
    void Scritti(qsizetype n) { m_size += n; }
    void Aggiungi(const void *dati, qsizetype n);
    qsizetype Size() const { return m_size; }
    qsizetype Capacita() const { return m_capacita; }
    const char *Dati() const { return m_dati; }

private:
    void cresci(qsizetype almeno);
    void Libera() noexcept;

    char *m_dati = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacita = 0;
};

// A growable text buffer.
class BloccoTesto {
public:
    void Riserva(qsizetype caratteri) { m_byte.Riserva(caratteri * qsizetype(sizeof(char16_t))); }
    void Aggiungi(QStringView testo)
    {
        m_byte.Aggiungi(testo.utf16(), testo.size() * qsizetype(sizeof(char16_t)));
    }
    qsizetype Size() const { return m_byte.Size() / qsizetype(sizeof(char16_t)); }
    qsizetype Capacita() const { return m_byte.Capacita() / qsizetype(sizeof(char16_t)); }
    QStringView Vista(qsizetype inizio, qsizetype lunghezza) const
    {
        return {reinterpret_cast<const char16_t *>(m_byte.Dati()) + inizio, lunghezza};
    }

private:
    BloccoByte m_byte;
};
