#pragma once
// Qt texts in a failure report as text, not as the bytes of their characters.
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) {
        *os << (i ? ", " : " ");
        PrintTo(l[i], os);
    }
    *os << (l.isEmpty() ? "}" : " }");
}
