#pragma once
// A settings file in the Windows INI format the program has always used:
// "[Section]" lines and "Key=Value" lines, names with blanks and accents, no
// escaping, Windows-1252 text, CR LF line ends. Names are compared without
// regard to case. A missing file reads as empty. A write changes the file whole
// (common/storage/FileIntero.h): read again under its hold and replaced by a
// rename, so a failure leaves the old file whole and other workstations' writes
// wait from the reading to the rename; it throws EInOutError, also when the
// file exists but cannot be read (rewriting it would lose its other keys).
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class IniFile {
public:
    using Valori = std::vector<std::pair<QString, QString>>;

    explicit IniFile(const QString &path);

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    // Several keys of one section, in their order, with one rewrite of the file:
    // all of them are written or none. A value with a character Windows-1252
    // has no byte for is refused, naming its key: ETestoNonRegistrabile.
    void WriteStrings(const QString &section, const Valori &values);
    QStringList Sections() const;

private:
    QString m_path;
    QStringList m_lines;
    bool load();
};
