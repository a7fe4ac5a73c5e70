/*
 * Keeps a settings file as its list of lines, so a write replaces or inserts single entries and
 * leaves comments, blank lines and unknown keys in place. Reads search the lines held since
 * construction or the last write. A write works on lines read afresh inside CambiaFileIntero and
 * edited by setKey, which then become the ones held.
 */
#include "common/storage/IniFile.h"
#include "common/text/Cp1252.h"
#include "common/storage/FileIntero.h"
#include "common/storage/Registrabile.h"

#include <QFile>

namespace {
// The name runs to the first "]" and loses its outer blanks: "[ Dati ] x" gives "Dati".
bool isSection(const QString &line, QString *name = nullptr)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'[') || !t.contains(u']'))
        return false;
    if (name)
        *name = t.mid(1, t.indexOf(u']') - 1).trimmed();
    return true;
}

// The first of two sections with the same name wins, for reads and writes alike.
int findSection(const QStringList &lines, const QString &section)
{
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (isSection(lines[i], &name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void setKey(QStringList &lines, const QString &section, const QString &key, const QString &value)
{
    const QString entry = key.trimmed() + u'=' + value;
    const int s = findSection(lines, section);
    if (s < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << u'[' + section + u']' << entry;
        return;
    }
    int end = s + 1;
    for (; end < lines.size() && !isSection(lines[end]); ++end) {
        const int eq = lines[end].indexOf(u'=');
        if (eq >= 0 && lines[end].left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0) {
            lines[end] = entry;
            return;
        }
    }
    // after the section's last non-empty line
    int at = end;
    // With "[A]", "x=1", "", "[B]", end is 3 and at steps back to 2, so the new key stays above
    // the blank line that separates the sections.
    while (at > s + 1 && lines[at - 1].trimmed().isEmpty())
        --at;
    lines.insert(at, entry);
}

QStringList righe(const QByteArray &bytes)
{
    QString text = FromCp1252(bytes);
    // Pairs go first: replacing single CRs before them would turn each CR LF into two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // A closing line end leaves an empty last piece; kept, it would add a blank line at every
    // rewrite.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

IniFile::IniFile(const QString &path) : m_path(path) { load(); }

bool IniFile::load()
{
    m_lines.clear();
    if (!QFile::exists(m_path))
        return true; // a missing file reads as empty
    const std::optional<QByteArray> bytes = ContenutoFile(m_path);
    if (!bytes)
        return false;
    m_lines = righe(*bytes);
    return true;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const int s = findSection(m_lines, section);
    if (s < 0)
        return def;
    for (int i = s + 1; i < m_lines.size() && !isSection(m_lines[i]); ++i) {
        const QString &line = m_lines[i];
        const int eq = line.indexOf(u'=');
        if (eq < 0 || line.trimmed().startsWith(u';'))
            continue;
        if (line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0) {
            QString v = line.mid(eq + 1).trimmed();
            // The size test keeps a lone quote, which both starts and ends the text. Blanks inside
            // the quotes survive, since trimming came before.
            if (v.size() >= 2 && ((v.startsWith(u'"') && v.endsWith(u'"'))
                                  || (v.startsWith(u'\'') && v.endsWith(u'\''))))
                v = v.mid(1, v.size() - 2);
            return v;
        }
    }
    return def;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    WriteStrings(section, {{key, value}});
}

void IniFile::WriteStrings(const QString &section, const Valori &values)
{
    // A value the file's code page cannot hold would be written with '?'.
    for (const auto &[key, value] : values)
        ControllaRegistrabile(key.trimmed(), value);
    // Read again under the hold: another workstation may have changed other keys.
    QStringList lines;
    CambiaFileIntero(m_path, [&](QByteArray &bytes) {
        lines = righe(bytes);
        for (const auto &[key, value] : values)
            setKey(lines, section, key, value);
        bytes = ToCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        return true;
    });
    // Reached only when the change did not throw, so after a failure the object still holds its
    // earlier lines.
    m_lines = lines;
}

QStringList IniFile::Sections() const
{
    QStringList r;
    for (const auto &l : m_lines) {
        QString n;
        if (isSection(l, &n))
            r << n;
    }
    return r;
}
