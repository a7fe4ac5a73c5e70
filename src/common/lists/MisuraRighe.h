#pragma once
// The widest line of a list. Lines are fixed-pitch: only the lines with the
// most characters are measured, one for each set of characters outside
// Latin-1 among them.
#include <QSet>
#include <QString>
#include <QStringView>
#include <functional>
#include <utility>
#include <vector>

// The lines with the most characters: their length and, for each set of
// characters outside Latin-1 among them, one line (its index) that has it.
struct PiuLunghe {
    qsizetype caratteri = 0;
    std::vector<std::pair<QString, int>> righe;
};

// The same, gathered one line at a time as the lines come: a line longer
// than those before starts the lines again.
class RaccoltaPiuLunghe {
public:
    // Line i, of n characters: fuori(out) sets out to its characters outside
    // printable Latin-1 (simd::FuoriLatino), asked only of a line among the
    // longest so far.
    template <class F> void Aggiungi(int i, qsizetype n, F &&fuori)
    {
        if (m_vista && n < m_l.caratteri)
            return;
        if (!m_vista || n > m_l.caratteri)
            Riparti(n);
        fuori(m_chiave);
        Conta(i);
    }
    PiuLunghe Risultato() && { return std::move(m_l); }

private:
    void Riparti(qsizetype n);
    // Adds line i, whose characters outside Latin-1 are m_chiave.
    void Conta(int i);

    PiuLunghe m_l;
    bool m_vista = false;
    bool m_latina = false;
    QSet<QString> m_viste;
    // The characters of the line at hand and of the line before: lines in a
    // row most often have the same ones (every line's "€"), and neither
    // buffer is allocated again for them.
    QString m_chiave, m_precedente;
};

// The lines with the most characters among the lines da to a - 1, lunghezza(i)
// giving the characters of line i and fuori(i, out) its characters outside
// printable Latin-1 (simd::FuoriLatino). Lines known to be all printable ASCII
// are not looked into: the first longest stands for every one.
PiuLunghe LineePiuLunghe(int da, int a, const std::function<qsizetype(int)> &lunghezza,
                         const std::function<void(int, QString &)> &fuori, bool soloAscii = false);
