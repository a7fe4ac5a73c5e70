#include "platform/system/FileIo.h"
#include "Residenti.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The share of the file's bytes the system holds in memory; -1 on an error.
double InMemoria(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0)
        return -1;
    const uchar *p = f.map(0, f.size());
    if (!p)
        return -1;
    const long dentro = Residenti(reinterpret_cast<const char *>(p), std::size_t(f.size()));
    f.unmap(const_cast<uchar *>(p));
    // The last page counts whole.
    return dentro < 0 ? -1 : std::min(1.0, double(dentro) / double(f.size()));
}

// Drops the file's pages from memory, once they are on disk.
void Dimentica(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

} // namespace

// A file asked for ahead comes into memory from the disk without being read by
// the process; a file that is not there is left alone.
TEST(PrevediLettura, BringsTheFileIntoMemoryWithoutWaitingForIt)
{
    // Beside the build, on its disk: a folder in memory cannot drop its pages.
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/lettura-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Clienti.pro"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray blocco(1 << 20, 'x');
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(f.write(blocco), blocco.size());
    }
    Dimentica(path);
    const double prima = InMemoria(path);
    ASSERT_GE(prima, 0);
    if (prima > 0.5)
        GTEST_SKIP() << "this folder's disk keeps every page in memory (" << prima * 100 << "%)";

    PrevediLettura(path);
    double dopo = InMemoria(path);
    // However long a busy disk takes; the bound only ends a read-ahead that never comes.
    for (auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         dopo < 0.99 && std::chrono::steady_clock::now() < fine; dopo = InMemoria(path))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(dopo, 0.99) << "in memory before: " << prima;

    PrevediLettura(dir.filePath(QStringLiteral("Manca.pro")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Manca.pro"))));
}
