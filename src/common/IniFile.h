#pragma once
// A settings file in the Windows INI format the program has always used:
// "[Section]" lines and "Key=Value" lines, names with blanks and accents, no
// escaping, Windows-1252 text, CR LF line ends. Names are compared without
// regard to case. Each write rewrites the file through a temporary file in the
// same folder, so a failure leaves the old file whole; it throws EInOutError.
#include <QString>
#include <QStringList>

class IniFile {
public:
    explicit IniFile(const QString &path);

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    QStringList Sections() const;

private:
    QString m_path;
    QStringList m_lines;
    void load();
    int findSection(const QString &section) const;
};
