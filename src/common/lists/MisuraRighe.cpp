#include "common/lists/MisuraRighe.h"

#include <QSet>
#include <algorithm>

PiuLunghe LineePiuLunghe(int da, int a, const std::function<qsizetype(int)> &lunghezza,
                         const std::function<void(int, QString &)> &fuori, bool soloAscii)
{
    PiuLunghe l;
    for (int i = da; i < a; ++i)
        l.caratteri = std::max(l.caratteri, lunghezza(i));
    QSet<QString> viste;
    bool latina = false;
    // The characters of the line at hand and of the line before: lines in a
    // row most often have the same ones (every line's "€"), and neither buffer
    // is allocated again for them.
    QString chiave, precedente;
    for (int i = da; i < a; ++i) {
        if (lunghezza(i) != l.caratteri)
            continue;
        if (soloAscii) {
            l.righe.emplace_back(QString(), i);
            break;
        }
        fuori(i, chiave);
        if (chiave.isEmpty()) {
            if (latina)
                continue;
            latina = true;
            l.righe.emplace_back(QString(), i);
        } else {
            if (chiave == precedente)
                continue;
            std::swap(chiave, precedente);
            if (viste.contains(precedente))
                continue;
            viste.insert(precedente);
            l.righe.emplace_back(precedente, i);
        }
    }
    return l;
}
