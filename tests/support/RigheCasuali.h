#pragma once
// Random list lines for the order tests, and the order they must come in.
#include "common/text/Testo.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <random>
#include <vector>

// n lines, each one of the beginnings followed by up to massimaCoda - 1
// characters drawn from coda.
inline QStringList RigheCasuali(std::initializer_list<QString> inizi, std::initializer_list<char16_t> coda, int n,
                                int massimaCoda, unsigned seme)
{
    const std::vector<QString> i(inizi);
    const std::vector<char16_t> c(coda);
    std::mt19937 caso(seme);
    QStringList righe;
    for (int k = 0; k < n; ++k) {
        QString r = i[caso() % i.size()];
        for (int m = int(caso() % unsigned(massimaCoda)); m > 0; --m)
            r += QChar(c[caso() % c.size()]);
        righe << r;
    }
    return righe;
}

// The indices of the lines in the stable order of ConfrontaRighe.
inline std::vector<int> OrdineConfrontaRighe(const QStringList &righe)
{
    std::vector<int> ordine(std::size_t(righe.size()));
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int a, int b) { return ConfrontaRighe(righe[a], righe[b]) < 0; });
    return ordine;
}
