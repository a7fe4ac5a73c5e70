/*
 * Writes and reads settings files and checks their exact bytes, both after a good save and after
 * one that fails, is refused or has to wait. Failures are produced for real, by a limit on the
 * file size, failing syncs, file permissions, or a child process that holds the lock file. The
 * usual pattern is to keep the bytes from before, provoke the failure, lift its cause and compare,
 * since a refused save must leave the file as it was. Work that changes the rights or the lock
 * wait of a process runs in a child, so that the test process stays unaffected.
 */
#include "common/storage/Archive.h"
#include "common/text/Cp1252.h"
#include "common/storage/Impostazioni.h"
#include "common/forms/Legame.h"
#include "common/storage/IniFile.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QWidget>
#include <sys/stat.h>
#include <cerrno>
#include <csignal>
#include <unistd.h>
#include <QThread>
#include "common/messages/ErroriFile.h"
#include "platform/system/FileIo.h"

namespace {
class IniTest : public TestEnv {};
}

TEST_F(IniTest, BlanksAndAccentsSurviveUnescaped)
{
    const QString p = path(QStringLiteral("Trivanta.ini"));
    {
        // The writer lives in this block alone, so the reads below go through a new object and
        // find what reached the file.
        IniFile ini(p);
        ini.WriteString(QStringLiteral("Numerazione Contratti NSC"), QStringLiteral("Inizio"), QStringLiteral("12"));
        ini.WriteString(QStringLiteral("Ditta Emittente"), QStringLiteral("Ragione sociale"), QStringLiteral("Però & Figli srl"));
        // Writes the first key again after another section was added: the value must be replaced
        // in its place, not added a second time.
        ini.WriteString(QStringLiteral("Numerazione Contratti NSC"), QStringLiteral("Inizio"), QStringLiteral("13"));
    }
    IniFile again(p);
    // Section and key are found whatever their case.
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
    // Lines unlike those the class writes itself: a comment, an indented key with blanks around
    // the equals sign, a quoted value, and no empty line between sections.
    WriteBytes(p, "; installato\r\n[Accesso]\r\n  Valore = 0A1B \r\n[Altro]\r\nx=\"quoted\"\r\n");
    IniFile ini(p);
    // Blanks around the key and the value are dropped on reading, and in the next check so are the
    // quotes.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString()), QStringLiteral("0A1B"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Altro"), QStringLiteral("x"), QString()), QStringLiteral("quoted"));
    ini.WriteString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("FF"));
    // The changed line is written in the plain form, without its indent and blanks. The others
    // stay byte for byte, and the quotes dropped on reading are still in the file.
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
    // Four bytes are fewer than the section and key need, so the write fails part of the way; the
    // old file must survive that.
    LimitFileSize(4);
    EXPECT_THROW(ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("nuovo valore lungo")), EInOutError);
    LimitFileSize(0);
    EXPECT_EQ(ReadBytes(p), before);
}

TEST_F(IniTest, SectionOfControlsIsWrittenWholeOrNotAtAll)
{
    const QString p = path(QStringLiteral("Trivanta.ini"));
    WriteBytes(p, "[Altro]\r\nx=1\r\n");
    QWidget form;
    // Pairs of a key and its control, saved in this order. The form is the parent of the line
    // edits and deletes them at the end of the test.
    ChiaviControlli chiavi;
    for (const char *chiave : {"Ragione Sociale", "Indirizzo", "Numero REA"})
        chiavi.emplace_back(QString::fromLatin1(chiave), new QLineEdit(&form));
    // Fills each control with a leading blank, the text and its key, so no two values are alike:
    // Indirizzo gets " Prima Indirizzo" and is saved without the leading blank.
    const auto scrivi = [&](const QString &testo) {
        // The cast holds because the loop above puts nothing but QLineEdit objects into chiavi.
        for (const auto &[chiave, controllo] : chiavi)
            static_cast<QLineEdit *>(controllo)->setText(QStringLiteral(" ") + testo + u' ' + chiave);
        ScriviSezione(p, QStringLiteral("Ditta Emittente"), chiavi);
    };
    scrivi(QStringLiteral("Prima"));
    const QByteArray prima = ReadBytes(p);
    EXPECT_EQ(prima, QByteArray("[Altro]\r\nx=1\r\n\r\n[Ditta Emittente]\r\nRagione Sociale=Prima Ragione Sociale\r\n"
                                "Indirizzo=Prima Indirizzo\r\nNumero REA=Prima Numero REA\r\n"));

    // Room for the first new value but not for all of them.
    LimitFileSize(prima.size() + 20);
    // The new text has 18 characters against the 5 of "Prima", so each of the three values grows
    // by 13 bytes: one fits within the 20 allowed, all three need 39.
    EXPECT_THROW(scrivi(QStringLiteral("Seconda, più lunga")), EInOutError);
    LimitFileSize(0);
    EXPECT_EQ(ReadBytes(p), prima);
}

TEST_F(IniTest, FileThatCannotBeReadIsNeverRewritten)
{
    const QString p = path(QStringLiteral("Fatturazione_Elettronica_B2B.ini"));
    const QByteArray contenuto("[Ditta Emittente]\r\nDenominazione=Rossi Srl\r\n[Aliquote IVA]\r\nAliquota 1=22,00\r\n");
    WriteBytes(p, contenuto);
    // Anyone may write the file and the folder, nobody may read the file.
    ASSERT_EQ(chmod(QFile::encodeName(p).constData(), 0222), 0);
    // With the folder open to all, a new file could be created and renamed over the old one, so a
    // refusal can come only from the file being unreadable.
    ASSERT_EQ(chmod(QFile::encodeName(m_dir->path()).constData(), 0777), 0);
    // Dropping root rights has to stay confined to a child, and root could read the file whatever
    // its mode. The exit code tells what happened: 0 the write was refused, 1 it went through, 2
    // the rights were not dropped, 3 the read did not give the default.
    const int rc = RunInChild([&] {
        if (!DropRoot())
            return 2;
        IniFile ini(p);
        if (ini.ReadString(QStringLiteral("Ditta Emittente"), QStringLiteral("Denominazione"), QStringLiteral("?")) != QStringLiteral("?"))
            return 3;
        try {
            ini.WriteString(QStringLiteral("Ditta Emittente"), QStringLiteral("Denominazione"), QStringLiteral("Bianchi"));
        } catch (const EInOutError &) {
            return 0;
        }
        return 1;
    });
    EXPECT_EQ(rc, 0);
    // Gives the owner the right to read again, which the comparison needs when the test does not
    // run as root.
    chmod(QFile::encodeName(p).constData(), 0600);
    EXPECT_EQ(ReadBytes(p), contenuto);
}

TEST_F(IniTest, SavesOfTwoProcessesInOneFileAreAllKept)
{
    const QString p = path(QStringLiteral("Fatturazione_Elettronica_B2B.ini"));
    IniFile(p).WriteString(QStringLiteral("Comune"), QStringLiteral("Chiave"), QStringLiteral("1"));
    // Each process saves its own section, a new key each time: a save that
    // another's rename undoes is missing for good.
    constexpr int kSalvataggi = 60;
    // Set before the children start, so that their saves overlap more; the parent takes it off
    // once both are running.
    SetWriteLatency(200);
    std::vector<qint64> figli;
    for (const QString &sezione : {QStringLiteral("Ditta Emittente"), QStringLiteral("Aliquote IVA")})
        figli.push_back(StartChild([&, sezione] {
            for (int i = 0; i < kSalvataggi; ++i) {
                // A new object for each save, so nothing is carried over from the last one. A save
                // based on a copy read before the other process wrote would drop that process's
                // latest key.
                IniFile(p).WriteStrings(sezione, {{QStringLiteral("K%1").arg(i), QString::number(i)}});
                // slows the rename down as a network folder would
                if (IniFile(p).ReadString(sezione, QStringLiteral("K%1").arg(i), QString()) != QString::number(i))
                    return 2;
            }
            return 0;
        }));
    SetWriteLatency(0);
    // Both children must have ended before the file is read for the final count of 120 keys, 60 in
    // each section.
    for (const qint64 figlio : figli)
        ASSERT_EQ(WaitChild(figlio), 0);
    const IniFile ini(p);
    for (const QString &sezione : {QStringLiteral("Ditta Emittente"), QStringLiteral("Aliquote IVA")})
        for (int i = 0; i < kSalvataggi; ++i)
            EXPECT_EQ(ini.ReadString(sezione, QStringLiteral("K%1").arg(i), QString()), QString::number(i))
                << sezione.toStdString() << " " << i;
}

TEST_F(IniTest, SaveWaitsForAnotherWorkstationOnlyAWhile)
{
    const QString p = path(QStringLiteral("Trivanta.ini"));
    IniFile(p).WriteString(QStringLiteral("Ditta"), QStringLiteral("Nome"), QStringLiteral("Prima"));
    // The child holds the lock file that stands beside the settings, named after them with .blocco
    // added.
    const qint64 figlio = HoldInChild(p + QStringLiteral(".blocco"), kTenutaLunga);
    // The save waits in a child process, ended if it still waits after a minute.
    const auto messaggio = RunInChildWithin(60000, [&] {
        // Shortens the wait for the lock in the child process alone.
        SetLockWait(300);
        try {
            IniFile(p).WriteString(QStringLiteral("Ditta"), QStringLiteral("Nome"), QStringLiteral("Dopo"));
            // A save that gets through returns this text instead of the message, so the comparison
            // below fails with a clear reason.
            return QStringList{QStringLiteral("written while held")};
        } catch (const EInOutError &e) {
            return QStringList{ErroreScrittura(p, e)};
        }
    });
    // Comes before the assertion, which would leave the test at once and the holder still running.
    StopChild(figlio);
    ASSERT_TRUE(messaggio) << "the save still waited";
    EXPECT_EQ(*messaggio, QStringList{QStringLiteral("Attenzione: il file ") + p
                                      + QStringLiteral(" è in uso da un'altra postazione di lavoro e non è "
                                                       "stato salvato nulla.\n\r\n\rRiprovare tra qualche istante.")});
    EXPECT_EQ(IniFile(p).ReadString(QStringLiteral("Ditta"), QStringLiteral("Nome"), QString()), QStringLiteral("Prima"));
}

// An INI file is written in Windows-1252: a value it cannot hold is refused
// by its key before anything is written, the other keys of the write too.
TEST_F(IniTest, AValueTheFileCannotHoldIsRefusedByKeyAndNothingIsWritten)
{
    const QString p = path(QStringLiteral("Trivanta.ini"));
    IniFile(p).WriteString(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"), QStringLiteral("Però & Figli"));
    const QByteArray prima = ReadBytes(p);
    // In caratteri stand the characters to be named in the message, in the order of the text and
    // with blanks between them; one that cannot be seen is given by its code, as U+200B.
    struct {
        const char *chiave;
        QString valore, caratteri;
    } casi[] = {
        {"Nome", QStringLiteral("Łukasz Dvořk"), QStringLiteral("Ł ř")},
        {"Indirizzo", QStringLiteral("Via ✓ 📦 1"), QStringLiteral("✓ 📦")},
        {"Note", QStringLiteral("a\u200Bb"), QStringLiteral("U+200B")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.chiave);
        try {
            // Citta comes first and could be written, so the unchanged bytes also show that the
            // good keys of a refused write are held back.
            IniFile(p).WriteStrings(QStringLiteral("Ditta Emittente"),
                                    {{QStringLiteral("Citta"), QStringLiteral("Roma")}, {QString::fromUtf8(c.chiave), c.valore}});
            ADD_FAILURE() << "written";
        } catch (const ETestoNonRegistrabile &e) {
            const QString avviso = QStringLiteral("Attenzione: il testo indicato nel campo \"%1\" contiene caratteri "
                                                  "che non possono essere registrati: %2.\n\r\n\rNon è stato salvato "
                                                  "nulla: sostituire o togliere questi caratteri e salvare di nuovo.")
                                       .arg(QString::fromUtf8(c.chiave), c.caratteri);
            EXPECT_EQ(AvvisoNonRegistrabile(e), avviso);
            // The settings forms show it as a write failure.
            EXPECT_EQ(ErroreScrittura(p, e), avviso);
        }
        EXPECT_EQ(ReadBytes(p), prima);
    }
    // Every character with a byte is written, the five without a character too.
    IniFile(p).WriteString(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"),
                           QStringLiteral("€ Œ ÿ") + QChar(0x81));
    // The bytes are 0x80, 0x8C and 0xFF for the three characters, and U+0081, which Windows-1252
    // leaves without a character, goes out as 0x81.
    EXPECT_EQ(ReadBytes(p), QByteArray("[Ditta Emittente]\r\nNome=\x80 \x8C \xFF\x81\r\n"));
}

// Where files can be created but not removed, settings saves refused one after
// the other (the disk full at the sync, or the rename itself refused) leave at
// most one temporary file beside the settings, and the file as it was.
TEST_F(IniTest, RefusedSavesWhereFilesCannotBeRemovedLeaveOneTemporaryFile)
{
    const QString p = path(QStringLiteral("Trivanta.ini"));
    IniFile(p).WriteString(QStringLiteral("Ditta"), QStringLiteral("Nome"), QStringLiteral("Prima"));
    const QByteArray prima = ReadBytes(p);
    // The settings and their lock file; the latter stays in the folder after a save, so it does
    // not count as a leftover.
    const QStringList tenuti{QStringLiteral("Trivanta.ini"), QStringLiteral("Trivanta.ini.blocco")};
    // Lists hidden files as well, so that a temporary file with a leading dot would be counted.
    const auto altri = [&] {
        QStringList l = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString &t : tenuti)
            l.removeAll(t);
        return l;
    };
    ASSERT_EQ(altri(), QStringList());
    {
        // Removals are blocked for as long as this object lives, which is until the end of the
        // block.
        const CartellaSenzaRimozioni cartella(m_dir->path());
        for (const bool pieno : {true, false})
            for (int i = 0; i < 5; ++i) {
                // In the first five rounds the sync reports a full disk; in the other five it
                // works, and the save goes on to the rename.
                FailSyncs(pieno ? ENOSPC : 0);
                try {
                    IniFile(p).WriteString(QStringLiteral("Ditta"), QStringLiteral("Nome"), QStringLiteral("Dopo"));
                    // With a full disk the save has to throw. In the other rounds both outcomes
                    // are accepted, which is why the bytes are compared for the full disk only.
                    EXPECT_FALSE(pieno) << "written on a full disk";
                } catch (const EInOutError &) {
                }
                FailSyncs(0);
                // Checked after each of the ten saves, so a second temporary file is noticed in
                // the round that leaves it.
                EXPECT_LE(altri().size(), 1) << altri().join(u' ').toStdString();
                if (pieno) {
                    EXPECT_EQ(ReadBytes(p), prima);
                }
            }
    }
    // With removals allowed again, a save leaves nothing beside the file.
    IniFile(p).WriteString(QStringLiteral("Ditta"), QStringLiteral("Nome"), QStringLiteral("Ultimo"));
    EXPECT_EQ(IniFile(p).ReadString(QStringLiteral("Ditta"), QStringLiteral("Nome"), QString()), QStringLiteral("Ultimo"));
    // The successful save must also have cleared away the temporary file that the refused ones may
    // have left.
    EXPECT_EQ(altri(), QStringList());
}
