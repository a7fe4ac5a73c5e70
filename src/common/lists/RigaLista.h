#pragma once
// A list line built in one reserved buffer: stored fields are decoded and
// trimmed straight into it, columns padded with blanks or cut in place. The
// buffer serves every line of the thread: one line is built at a time. Its
// characters are written directly, without a call into the string class for
// every piece: a long list builds tens of thousands of lines.
// Included by source files only: the record units build their lines with it.
#include "common/text/Cp1252Sedici.h"
#include "common/text/Simd.h"
#include "common/storage/ShortString.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>

class RigaLista {
public:
    // The line is built in the thread's buffer. A line handed out before and
    // still kept by its caller keeps the text it shares: this one is then
    // written in a buffer of its own, as large as the last.
    RigaLista() : m_testo(buffer())
    {
#if !defined(NDEBUG)
        assert(!aperta() && "a line is already being built on this thread");
        aperta() = m_aperta = true;
#endif
        const qsizetype capacita = std::max<qsizetype>(m_testo.capacity(), kIniziale);
        if (m_testo.isDetached())
            m_testo.resize(capacita);
        else
            m_testo = QString(capacita, Qt::Uninitialized);
        m_dati = reinterpret_cast<char16_t *>(m_testo.data());
        m_capacita = m_testo.size();
    }
    RigaLista(const RigaLista &) = delete;
    RigaLista &operator=(const RigaLista &) = delete;
#if !defined(NDEBUG)
    ~RigaLista() { Chiudi(); }
#endif

    // A stored field, trimmed.
    template <int N> RigaLista &operator<<(const ShortString<N> &campo)
    {
        const qsizetype n = campo.len < N ? campo.len : N;
        // A text of up to 16 bytes is decoded at once; a field shorter than
        // that is copied first, as its own bytes are all that may be read.
        if (n <= 16) {
            spazio(16);
            if constexpr (N >= 16) {
                m_size += DecodificaCp1252Rifilato16(m_dati + m_size, campo.data, n);
            } else {
                char copia[16] = {};
                std::memcpy(copia, campo.data, N);
                m_size += DecodificaCp1252Rifilato16(m_dati + m_size, copia, n);
            }
            return *this;
        }
        spazio(n);
        m_size += DecodificaCp1252Rifilato(m_dati + m_size, campo.data, n);
        return *this;
    }
    RigaLista &operator<<(QStringView testo)
    {
        spazio(testo.size());
        std::copy_n(testo.utf16(), testo.size(), m_dati + m_size);
        m_size += testo.size();
        return *this;
    }
    // A text written in the code: its length is known when it is compiled.
    template <std::size_t N> RigaLista &operator<<(const char16_t (&testo)[N])
    {
        return *this << QStringView(testo, qsizetype(N - 1));
    }
    RigaLista &operator<<(QChar c)
    {
        spazio(1);
        m_dati[m_size++] = c.unicode();
        return *this;
    }
    // Marks where a column starts; Colonna(width) closes it.
    RigaLista &Inizio()
    {
        m_inizio = m_size;
        return *this;
    }
    // What was written since Inizio(), filled with blanks or cut to the width.
    RigaLista &Colonna(int larghezza)
    {
        const qsizetype fine = m_inizio + larghezza;
        if (fine > m_size) {
            // Blanks eight at a time: up to seven more lie past the column,
            // in room kept for them, and the next text writes over them.
            spazio(fine - m_size + 8);
            simd::Bianchi(m_dati + m_size, m_dati + fine);
        }
        m_size = fine;
        return *this;
    }
    // A column of one field: the field trimmed, filled or cut to the width.
    template <int N> RigaLista &Colonna(const ShortString<N> &campo, int larghezza)
    {
        Inizio() << campo;
        return Colonna(larghezza);
    }
    // Makes the calling thread's buffer before its first line.
    static void Prepara() { buffer().reserve(kIniziale); }
    // The line shares the buffer instead of copying it: the buffer serves the
    // next line again once the caller lets this one go, as a list does once
    // it has copied the line into its own block.
    QString Testo() &&
    {
#if !defined(NDEBUG)
        Chiudi();
#endif
        m_testo.resize(m_size);
        return m_testo;
    }

private:
    static constexpr qsizetype kIniziale = 256;

    // Room for n more characters: a test, inline; growing is rare.
    void spazio(qsizetype n)
    {
        if (m_size + n > m_capacita)
            cresci(n);
    }
    Q_NEVER_INLINE void cresci(qsizetype n)
    {
        m_testo.resize(std::max(m_testo.size() * 2, m_size + n));
        m_dati = reinterpret_cast<char16_t *>(m_testo.data());
        m_capacita = m_testo.size();
    }
    static QString &buffer()
    {
        thread_local QString b;
        return b;
    }
#if !defined(NDEBUG)
    // One line is built at a time on a thread, as they share its buffer: a
    // second begun before the first is handed out would write over it. The
    // line builders run on several threads at once; debug builds check it.
    static bool &aperta()
    {
        thread_local bool a = false;
        return a;
    }
    void Chiudi()
    {
        if (m_aperta)
            aperta() = m_aperta = false;
    }
    bool m_aperta = false;
#endif
    QString &m_testo;
    char16_t *m_dati = nullptr;
    qsizetype m_capacita = 0; // characters m_dati holds
    qsizetype m_size = 0;
    qsizetype m_inizio = 0;
};
