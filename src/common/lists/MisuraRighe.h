#pragma once
// The widest line of a list. Lines are fixed-pitch: only the lines with the
// most characters are measured, one for each set of characters outside
// Latin-1 among them.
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

// The lines with the most characters among the lines da to a - 1, lunghezza(i)
// giving the characters of line i and fuori(i, out) its characters outside
// printable Latin-1 (simd::FuoriLatino). Lines known to be all printable ASCII
// are not looked into: the first longest stands for every one.
PiuLunghe LineePiuLunghe(int da, int a, const std::function<qsizetype(int)> &lunghezza,
                         const std::function<void(int, QString &)> &fuori, bool soloAscii = false);
