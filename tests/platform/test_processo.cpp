#include "platform/system/Processo.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

#if defined(Q_OS_LINUX)
namespace {

// The flags of the mapping that holds p, from its line "VmFlags:" in
// /proc/self/smaps, where each mapping starts with a line of its address range.
QStringList flagsDi(const void *p)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const auto a = reinterpret_cast<quintptr>(p);
    const QRegularExpression intestazione(QStringLiteral("^([0-9a-f]+)-([0-9a-f]+) "));
    bool dentro = false;
    for (const QString &riga : QString::fromLatin1(smaps.readAll()).split(u'\n')) {
        if (const auto m = intestazione.match(riga); m.hasMatch())
            dentro = m.captured(1).toULongLong(nullptr, 16) <= a && a < m.captured(2).toULongLong(nullptr, 16);
        else if (dentro && riga.startsWith(QStringLiteral("VmFlags:")))
            return riga.split(u' ', Qt::SkipEmptyParts);
    }
    return {};
}

} // namespace

// The heap is asked for in huge pages even when the libraries have made it
// before main and left room at its top, as they do in every process: what
// start-up takes and the long lists taken after it.
TEST(Memoria, TheHeapIsInHugePages)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer has a heap of its own";
#endif
    if (!QFileInfo::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
        GTEST_SKIP() << "this kernel has no huge pages";
    PreparaMemoria(std::size_t(256) << 20);
    // What start-up takes and keeps.
    std::vector<char> avvio(std::size_t(6) << 20, 1);
    EXPECT_TRUE(flagsDi(avvio.data() + avvio.size() / 2).contains(QStringLiteral("hg")));
    // A long list's lines, taken after start-up.
    std::vector<char> lista(std::size_t(8) << 20, 1);
    const QStringList flags = flagsDi(lista.data() + lista.size() / 2);
    EXPECT_TRUE(flags.contains(QStringLiteral("hg"))) << flags.join(u' ').toStdString();
}
#endif
