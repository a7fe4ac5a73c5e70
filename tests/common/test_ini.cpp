#include "common/Archive.h"
#include "common/Cp1252.h"
#include "common/IniFile.h"
#include "support/TestEnv.h"

namespace {
class IniTest : public TestEnv {};
}

TEST_F(IniTest, BlanksAndAccentsSurviveUnescaped)
{
    const QString p = path(QStringLiteral("Trivanta.ini"));
    {
        IniFile ini(p);
        ini.WriteString(QStringLiteral("Numerazione Contratti NSC"), QStringLiteral("Inizio"), QStringLiteral("12"));
        ini.WriteString(QStringLiteral("Ditta Emittente"), QStringLiteral("Ragione sociale"), QStringLiteral("Però & Figli srl"));
        ini.WriteString(QStringLiteral("Numerazione Contratti NSC"), QStringLiteral("Inizio"), QStringLiteral("13"));
    }
    IniFile again(p);
    EXPECT_EQ(again.ReadString(QStringLiteral("numerazione contratti nsc"), QStringLiteral("INIZIO"), QString()), QStringLiteral("13"));
    EXPECT_EQ(again.ReadString(QStringLiteral("Ditta Emittente"), QStringLiteral("Ragione sociale"), QString()), QStringLiteral("Però & Figli srl"));
    EXPECT_EQ(again.ReadString(QStringLiteral("Ditta Emittente"), QStringLiteral("Assente"), QStringLiteral("def")), QStringLiteral("def"));
    // What a Windows INI reader expects: plain lines, Windows-1252, CR LF.
    EXPECT_EQ(FromCp1252(ReadBytes(p)),
              QStringLiteral("[Numerazione Contratti NSC]\r\nInizio=13\r\n\r\n[Ditta Emittente]\r\n"
                             "Ragione sociale=Però & Figli srl\r\n"));
}

TEST_F(IniTest, ReadsFilesWrittenElsewhereAndKeepsTheirOtherLines)
{
    const QString p = path(QStringLiteral("unins000.dll"));
    WriteBytes(p, "; installato\r\n[Accesso]\r\n  Valore = 0A1B \r\n[Altro]\r\nx=\"quoted\"\r\n");
    IniFile ini(p);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString()), QStringLiteral("0A1B"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Altro"), QStringLiteral("x"), QString()), QStringLiteral("quoted"));
    ini.WriteString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("FF"));
    EXPECT_EQ(ReadBytes(p), QByteArray("; installato\r\n[Accesso]\r\nValore=FF\r\n[Altro]\r\nx=\"quoted\"\r\n"));
}

TEST_F(IniTest, MissingFileReadsEmptyAndFailedWriteKeepsOldFile)
{
    IniFile missing(path(QStringLiteral("nessuno.ini")));
    EXPECT_EQ(missing.ReadString(QStringLiteral("A"), QStringLiteral("B"), QString()), QString());

    const QString p = path(QStringLiteral("Trivanta.ini"));
    IniFile ini(p);
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("vecchio"));
    const QByteArray before = ReadBytes(p);
    LimitFileSize(4);
    EXPECT_THROW(ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("nuovo valore lungo")), EInOutError);
    LimitFileSize(0);
    EXPECT_EQ(ReadBytes(p), before);
}
