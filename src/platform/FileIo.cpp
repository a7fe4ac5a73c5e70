#include "platform/FileIo.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

AtomicFileWriter::AtomicFileWriter(const QString &path)
{
    static std::atomic<int> counter{0};
    m_target = QFile::encodeName(path);
    m_tmp = m_target + ".tmp" + QByteArray::number(qint64(getpid())) + '_' + QByteArray::number(counter++);
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_tmp.constData());
    }
}

bool AtomicFileWriter::Open()
{
    m_fd = ::open(m_tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    m_ok = m_fd >= 0;
    return m_ok;
}

bool AtomicFileWriter::Write(const char *data, qsizetype size)
{
    qsizetype done = 0;
    while (m_ok && done < size) {
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            m_ok = false;
        else
            done += n;
    }
    return m_ok;
}

bool AtomicFileWriter::Commit()
{
    if (m_fd < 0)
        return false;
    bool ok = m_ok && ::fsync(m_fd) == 0;
    if (::close(m_fd) != 0)
        ok = false;
    m_fd = -1;
    if (ok && std::rename(m_tmp.constData(), m_target.constData()) != 0)
        ok = false;
    if (!ok)
        ::unlink(m_tmp.constData());
    m_ok = false;
    return ok;
}

bool WriteFileAtomic(const QString &path, const QByteArray &data)
{
    AtomicFileWriter file(path);
    return file.Open() && file.Write(data.constData(), data.size()) && file.Commit();
}
