// The read-back through the office: a failure of the office itself is tried once
// more with a fresh profile, a fault of the program fails at once. A stand-in
// office on PATH fails the way each case asks, then converts by copying.
#include "support/TestEnv.h"

#include <QFile>
#include <gtest/gtest-spi.h>

namespace {

// Puts a shell script named libreoffice first on PATH and runs the read-back functions against it.
// Tests and script talk through small files beside it: Guasti sets how the script fails and for
// how many starts, while the script counts its starts in avvii and appends its first argument, the
// profile option, to profili. Once the failing starts are used up, it copies each input into the
// output folder under the extension asked for. Fallimenti collects the failures the read-back
// reports, so a case can check them together with the starts and the profiles.
const QByteArray kOfficeFinto = R"sh(#!/bin/sh
dir=$(dirname "$0")
n=$(($(cat "$dir/avvii") + 1))
echo $n > "$dir/avvii"
echo "$1" >> "$dir/profili"
if [ "$n" -le "$(cat "$dir/guasti")" ]; then
  case $(cat "$dir/modo") in
    codice) echo "terminate called after throwing an instance of 'com::sun::star::lang::WrappedTargetRuntimeException'" >&2
            echo "Unspecified Application Error" >&2
            exit 134;;
    segnale) ulimit -c 0; kill -SEGV $$;;
    niente) exit 0;;
  esac
fi
while [ $# -gt 0 ]; do
  case $1 in
    --convert-to) est=${2%%:*}; shift 2;;
    --outdir) out=$2; shift 2;;
    -*) shift;;
    *) mkdir -p "$out"; f=$(basename "$1"); cp "$1" "$out/${f%.*}.$est"; shift;;
  esac
done
)sh";

class LetturaOffice : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        ASSERT_TRUE(m_finto.isValid());
        const QString office = m_finto.filePath(QStringLiteral("libreoffice"));
        WriteBytes(office, kOfficeFinto);
        // The script is run by /bin/sh, which has to open it, so the owner needs the read
        // permission besides the execute one.
        QFile::setPermissions(office, QFile::ReadOwner | QFile::ExeOwner);
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_finto.path()) + ':' + m_path);
        // The script adds one to the number it finds in avvii and compares it with guasti, so
        // these files must exist before any start.
        Guasti("niente", 0);
    }
    void TearDown() override
    {
        qputenv("PATH", m_path);
        TestEnv::TearDown();
    }
    // The first n starts of the office fail as modo says.
    void Guasti(const QByteArray &modo, int n)
    {
        // The script fails while its start number is at most guasti: with 1, start 1 fails and
        // start 2 converts; with 2, a second try fails as well. Setting avvii back to 0 makes the
        // count begin anew for each case.
        WriteBytes(m_finto.filePath(QStringLiteral("modo")), modo);
        WriteBytes(m_finto.filePath(QStringLiteral("guasti")), QByteArray::number(n));
        WriteBytes(m_finto.filePath(QStringLiteral("avvii")), "0");
    }
    int Avvii() const { return ReadBytes(m_finto.filePath(QStringLiteral("avvii"))).trimmed().toInt(); }
    QStringList Profili() const
    {
        return QString::fromUtf8(ReadBytes(m_finto.filePath(QStringLiteral("profili")))).split(u'\n', Qt::SkipEmptyParts);
    }
    // The failures body adds to the test, caught instead of failing it.
    static QStringList Fallimenti(const std::function<void()> &body)
    {
        ::testing::TestPartResultArray risultati;
        {
            ::testing::ScopedFakeTestPartResultReporter intercetta(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &risultati);
            // The interception ends with the inner block, so failures raised after it count
            // against the test again. It covers this thread alone: body must report its failures
            // from here.
            body();
        }
        QStringList testi;
        for (int i = 0; i < risultati.size(); ++i)
            testi << QString::fromStdString(risultati.GetTestPartResult(i).message());
        return testi;
    }

    QTemporaryDir m_finto;
    QByteArray m_path;
};

TEST_F(LetturaOffice, AnOfficeFailureIsTriedOnceMoreWithAFreshProfile)
{
    struct Caso {
        const char *modo;
        int guasti;
        const char *errore; // what the failure says; none when the read-back succeeds
    };
    // One failing start must be made good by the second try, two must surface as a single failure.
    // The mode niente ends with exit code 0 and writes no file, so the exit code alone cannot tell
    // success.
    const Caso casi[] = {
        {"niente", 0, nullptr},
        {"codice", 1, nullptr},
        {"segnale", 1, nullptr},
        {"niente", 1, nullptr},
        {"codice", 2, "exit code 134, saying: terminate called after throwing an instance of "
                      "'com::sun::star::lang::WrappedTargetRuntimeException'\nUnspecified Application Error"},
        {"segnale", 2, "ended by a signal"},
        {"niente", 2, "exit code 0, no file written for lettera"},
    };
    WriteBytes(path(QStringLiteral("lettera.rtf")), "Cara cliente");
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.modo) + ", failing " + std::to_string(c.guasti) + " times");
        Guasti(c.modo, c.guasti);
        // The script appends to profili and Guasti does not empty it, so the lines of the previous
        // case would be counted here.
        QFile::remove(m_finto.filePath(QStringLiteral("profili")));
        QString testo;
        const QStringList fallimenti = Fallimenti([&] { testo = TestoWriter(path(QStringLiteral("lettera.rtf"))); });
        // A third start is never expected: with two failing starts the read-back gives up after
        // the second.
        EXPECT_EQ(Avvii(), c.guasti == 0 ? 1 : 2);
        const QStringList profili = Profili();
        ASSERT_EQ(profili.size(), Avvii());
        for (const QString &p : profili)
            EXPECT_TRUE(p.startsWith(QStringLiteral("-env:UserInstallation=file:///"))) << p.toStdString();
        if (profili.size() == 2) {
            EXPECT_NE(profili[0], profili[1]);
        }
        if (c.errore) {
            ASSERT_EQ(fallimenti.size(), 1) << fallimenti.join(u'\n').toStdString();
            EXPECT_TRUE(fallimenti[0].contains(QString::fromUtf8(c.errore))) << fallimenti[0].toStdString();
            EXPECT_TRUE(testo.isEmpty());
        } else {
            EXPECT_TRUE(fallimenti.isEmpty()) << fallimenti.join(u'\n').toStdString();
            EXPECT_EQ(testo, QStringLiteral("Cara cliente"));
        }
    }
}

TEST_F(LetturaOffice, TheProgramsOwnFaultFailsAtOnce)
{
    // The program wrote no file: the office is not started for it.
    QStringList fallimenti = Fallimenti([&] { TestoWriter(path(QStringLiteral("mai_scritto.rtf"))); });
    EXPECT_EQ(Avvii(), 0);
    ASSERT_EQ(fallimenti.size(), 1);
    EXPECT_TRUE(fallimenti[0].contains(QStringLiteral("no file to convert: ") + path(QStringLiteral("mai_scritto.rtf"))))
        << fallimenti[0].toStdString();

    // Beside a file that is there, which is read back by one start; a file the
    // office makes nothing of fails without another start.
    WriteBytes(path(QStringLiteral("tariffe.csv")), "a,b\n");
    WriteBytes(path(QStringLiteral("vuoto.csv")), "");
    Guasti("niente", 0);
    std::vector<std::vector<QStringList>> celle;
    fallimenti = Fallimenti([&] {
        celle = CelleCalc({path(QStringLiteral("tariffe.csv")), path(QStringLiteral("mai_scritto.csv")),
                           path(QStringLiteral("vuoto.csv"))});
    });
    // One start serves the whole batch. The empty file is copied to an empty output, which is
    // reported but not tried again, unlike an office that writes no file at all.
    EXPECT_EQ(Avvii(), 1);
    ASSERT_EQ(fallimenti.size(), 2) << fallimenti.join(u'\n').toStdString();
    EXPECT_TRUE(fallimenti[0].contains(QStringLiteral("no file to convert: ") + path(QStringLiteral("mai_scritto.csv"))))
        << fallimenti[0].toStdString();
    EXPECT_TRUE(fallimenti[1].contains(QStringLiteral("nothing written for ") + path(QStringLiteral("vuoto.csv"))))
        << fallimenti[1].toStdString();
    // The result keeps one entry per requested file, in the order asked, with an empty one where
    // the reading failed.
    ASSERT_EQ(celle.size(), 3u);
    EXPECT_EQ(celle[0], (std::vector<QStringList>{{QStringLiteral("a"), QStringLiteral("b")}}));
    EXPECT_TRUE(celle[1].empty());
    EXPECT_TRUE(celle[2].empty());
}

} // namespace
