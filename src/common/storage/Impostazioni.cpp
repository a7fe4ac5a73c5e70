/*
 * Locates the two settings files in the program folder and reads the VAT rates from the
 * electronic-invoice one, passing each stored text through the default rule.
 */
#include "common/storage/Impostazioni.h"
#include "common/storage/AppDir.h"
#include "common/storage/IniFile.h"
#include "common/text/Testo.h"

QString FileTrivanta() { return AppDir() + QStringLiteral("Trivanta.ini"); }

QString FileFatturazione() { return AppDir() + QStringLiteral("Fatturazione_Elettronica_B2B.ini"); }

std::array<QString, 3> AliquoteIvaPredefinite()
{
    return {QStringLiteral("22,00"), QStringLiteral("10,00"), QStringLiteral("5,00")};
}

QString AliquotaOPredefinita(const QString &value, int index)
{
    const QString t = Trim(value);
    // Trimming serves the test only: a kept value returns with its blanks. index must be 0 to 2.
    return t.isEmpty() || t == QStringLiteral("0,00") ? AliquoteIvaPredefinite()[index] : value;
}

std::array<QString, 3> AliquoteIva()
{
    IniFile ini(FileFatturazione());
    std::array<QString, 3> r;
    // Keys count from 1: i = 1 reads "Aliquota 2", with "10,00" as its default.
    for (int i = 0; i < 3; ++i)
        r[i] = AliquotaOPredefinita(
            ini.ReadString(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota %1").arg(i + 1), QString()), i);
    return r;
}
