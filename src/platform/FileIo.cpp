#include "platform/FileIo.h"

AtomicFileWriter::AtomicFileWriter(const QString &path) : m_file(path)
{
    // Never fall back to writing the target in place: that could leave half a file.
    m_file.setDirectWriteFallback(false);
}

bool AtomicFileWriter::Open()
{
    m_ok = m_file.open(QIODevice::WriteOnly);
    return m_ok;
}

bool AtomicFileWriter::Write(const char *data, qsizetype size)
{
    if (m_ok && m_file.write(data, size) != size)
        m_ok = false;
    return m_ok;
}

bool AtomicFileWriter::Commit()
{
    if (!m_file.isOpen())
        return false;
    // A failed flush is not remembered by the save file itself: check it here.
    if (!m_ok || !m_file.flush()) {
        m_file.cancelWriting();
        m_file.commit();
        m_ok = false;
        return false;
    }
    m_ok = false;
    return m_file.commit();
}

bool WriteFileAtomic(const QString &path, const QByteArray &data)
{
    AtomicFileWriter file(path);
    return file.Open() && file.Write(data.constData(), data.size()) && file.Commit();
}
