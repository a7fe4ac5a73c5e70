#pragma once
// A list line built in one reserved buffer: stored fields are decoded and
// trimmed straight into it, columns padded with blanks or cut in place. The
// buffer serves every line of the thread: one line is built at a time.
#include "common/TestoVeloce.h"

#include <QString>
#include <QStringView>

class RigaLista {
public:
    // The line is built in a buffer kept for the next line and handed over
    // as a string of its own size.
    RigaLista() : m_testo(buffer()) { m_testo.resize(0); }

    // A stored field, trimmed.
    template <int N> RigaLista &operator<<(const ShortString<N> &campo)
    {
        AggiungiCampo(m_testo, campo);
        return *this;
    }
    RigaLista &operator<<(QStringView testo)
    {
        m_testo += testo;
        return *this;
    }
    RigaLista &operator<<(QChar c)
    {
        m_testo += c;
        return *this;
    }
    // Marks where a column starts; Colonna(width) closes it.
    RigaLista &Inizio()
    {
        m_inizio = m_testo.size();
        return *this;
    }
    // What was written since Inizio(), filled with blanks or cut to the width.
    RigaLista &Colonna(int larghezza)
    {
        m_testo.resize(m_inizio + larghezza, u' ');
        return *this;
    }
    // A column of one field: the field trimmed, filled or cut to the width.
    template <int N> RigaLista &Colonna(const ShortString<N> &campo, int larghezza)
    {
        Inizio() << campo;
        return Colonna(larghezza);
    }
    QString Testo() && { return QString(m_testo.constData(), m_testo.size()); }

private:
    static QString &buffer()
    {
        thread_local QString b(512, Qt::Uninitialized);
        return b;
    }
    QString &m_testo;
    qsizetype m_inizio = 0;
};
