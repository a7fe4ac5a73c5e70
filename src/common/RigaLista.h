#pragma once
// A list line built in one reserved buffer: stored fields are decoded and
// trimmed straight into it, columns padded with blanks or cut in place. The
// buffer serves every line of the thread: one line is built at a time. Its
// characters are written directly, without a call into the string class for
// every piece: a long list builds tens of thousands of lines.
#include "common/TestoVeloce.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <string>

class RigaLista {
public:
    // The line is built in a buffer kept for the next line and handed over
    // as a string of its own size.
    RigaLista() : m_testo(buffer()) {}

    // A stored field, trimmed.
    template <int N> RigaLista &operator<<(const ShortString<N> &campo)
    {
        const qsizetype n = campo.len < N ? campo.len : N;
        spazio(n);
        m_size += DecodificaCp1252Rifilato(m_testo.data() + m_size, campo.data, n);
        return *this;
    }
    RigaLista &operator<<(QStringView testo)
    {
        spazio(testo.size());
        std::copy_n(testo.utf16(), testo.size(), m_testo.data() + m_size);
        m_size += testo.size();
        return *this;
    }
    RigaLista &operator<<(QChar c)
    {
        spazio(1);
        m_testo[std::size_t(m_size++)] = c.unicode();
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
            spazio(fine - m_size);
            std::fill(m_testo.data() + m_size, m_testo.data() + fine, u' ');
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
    QString Testo() && { return QString(reinterpret_cast<const QChar *>(m_testo.data()), m_size); }

private:
    // Room for n more characters.
    void spazio(qsizetype n)
    {
        if (m_size + n > qsizetype(m_testo.size()))
            m_testo.resize(std::max(m_testo.size() * 2, std::size_t(m_size + n)));
    }
    static std::u16string &buffer()
    {
        thread_local std::u16string b(512, u' ');
        return b;
    }
    std::u16string &m_testo;
    qsizetype m_size = 0;
    qsizetype m_inizio = 0;
};
