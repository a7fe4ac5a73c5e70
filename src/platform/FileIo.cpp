#include "platform/FileIo.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

bool WriteFileAtomic(const QString &path, const QByteArray &data)
{
    static std::atomic<int> counter{0};
    const QByteArray target = QFile::encodeName(path);
    const QByteArray tmp = target + ".tmp" + QByteArray::number(qint64(getpid())) + '_'
                           + QByteArray::number(counter++);
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    bool ok = true;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += n;
    }
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (ok && std::rename(tmp.constData(), target.constData()) != 0)
        ok = false;
    if (!ok)
        ::unlink(tmp.constData());
    return ok;
}
