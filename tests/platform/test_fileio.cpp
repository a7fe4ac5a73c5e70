#include "platform/FileIo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The share of the file's pages the system holds in memory; -1 on an error.
double InMemoria(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const off_t byte = ::lseek(fd, 0, SEEK_END);
    void *p = ::mmap(nullptr, size_t(byte), PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (p == MAP_FAILED)
        return -1;
    const size_t pagina = size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> stato((size_t(byte) + pagina - 1) / pagina);
    const int r = ::mincore(p, size_t(byte), stato.data());
    ::munmap(p, size_t(byte));
    if (r != 0)
        return -1;
    size_t dentro = 0;
    for (unsigned char s : stato)
        dentro += s & 1;
    return double(dentro) / double(stato.size());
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
    for (auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         dopo < 0.99 && std::chrono::steady_clock::now() < fine; dopo = InMemoria(path))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(dopo, 0.99) << "in memory before: " << prima;

    PrevediLettura(dir.filePath(QStringLiteral("Manca.pro")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Manca.pro"))));
}
