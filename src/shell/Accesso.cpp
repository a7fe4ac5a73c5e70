/*
 * Keeps one scrambled value in an ini file: reading decodes it through the caller's label and
 * trims it, while writing stores the text as given, so the caller must scramble it beforehand.
 */
#include "shell/Accesso.h"
#include "common/storage/AppDir.h"
#include "common/storage/IniFile.h"
#include "common/text/Testo.h"
#include "shell/Crypt.h"

#include <QLabel>

QString FileAccesso() { return AppDir() + QStringLiteral("unins000.dll"); }

QString LeggiPasswordMemorizzata(QLabel *lblMemory)
{
    IniFile ini(FileAccesso());
    lblMemory->setText(ini.ReadString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString()));
    lblMemory->setText(CryptDecode(lblMemory->text()));
    return Trim(lblMemory->text());
}

void ScriviPassword(const QString &scrambled)
{
    IniFile ini(FileAccesso());
    ini.WriteString(QStringLiteral("Accesso"), QStringLiteral("Valore"), scrambled);
}
