#include "common/storage/Impostazioni.h"
#include "common/storage/AppDir.h"
#include "common/storage/IniFile.h"
#include "common/storage/Record.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"

QString FileTrivanta() { return AppDir() + QStringLiteral("Trivanta.ini"); }

void LeggiSezione(const QString &file, const QString &section, const ChiaviControlli &keys)
{
    const IniFile ini(file);
    for (const auto &[key, control] : keys) {
        // What is typed there is written back to the file: its characters too.
        if (QLineEdit *e = EditDi(control))
            SoloCaratteriRegistrabili(e);
        SetTestoIntero(control, ini.ReadString(section, key, QString()));
    }
}

IniFile::Valori TestiControlli(const ChiaviControlli &keys)
{
    IniFile::Valori values;
    for (const auto &[key, control] : keys)
        values.emplace_back(key, Trim(ControlText(control)));
    return values;
}

void ScriviSezione(const QString &file, const QString &section, const ChiaviControlli &keys)
{
    IniFile(file).WriteStrings(section, TestiControlli(keys));
}

QString FileFatturazione() { return AppDir() + QStringLiteral("Fatturazione_Elettronica_B2B.ini"); }

std::array<QString, 3> AliquoteIvaPredefinite()
{
    return {QStringLiteral("22,00"), QStringLiteral("10,00"), QStringLiteral("5,00")};
}

QString AliquotaOPredefinita(const QString &value, int index)
{
    const QString t = Trim(value);
    return t.isEmpty() || t == QStringLiteral("0,00") ? AliquoteIvaPredefinite()[index] : value;
}

std::array<QString, 3> AliquoteIva()
{
    IniFile ini(FileFatturazione());
    std::array<QString, 3> r;
    for (int i = 0; i < 3; ++i)
        r[i] = AliquotaOPredefinita(
            ini.ReadString(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota %1").arg(i + 1), QString()), i);
    return r;
}
