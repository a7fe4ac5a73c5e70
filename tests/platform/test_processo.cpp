#include "platform/Processo.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#if defined(Q_OS_LINUX)
// The heap is asked for in huge pages even when the libraries have made it
// before main and left room at its top, as they do in every process.
TEST(Memoria, TheHeapIsMarkedForHugePages)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer has a heap of its own";
#endif
    if (!QFileInfo::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
        GTEST_SKIP() << "this kernel has no huge pages";
    PreparaMemoria();
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    ASSERT_TRUE(smaps.open(QIODevice::ReadOnly | QIODevice::Text));
    // Each mapping starts with a line of its address range, its name last;
    // its flags come in the line "VmFlags:".
    const QRegularExpression intestazione(QStringLiteral("^[0-9a-f]+-[0-9a-f]+ "));
    bool heap = false, marcato = false;
    for (const QString &riga : QString::fromLatin1(smaps.readAll()).split(u'\n')) {
        if (intestazione.match(riga).hasMatch())
            heap = riga.endsWith(QStringLiteral("[heap]"));
        else if (heap && riga.startsWith(QStringLiteral("VmFlags:")))
            marcato = marcato || riga.split(u' ').contains(QStringLiteral("hg"));
    }
    EXPECT_TRUE(marcato);
}
#endif
