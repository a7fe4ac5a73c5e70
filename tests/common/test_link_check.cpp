#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The link check of the build, on a project of its own: a module `a`, a
// module `b` that uses it, and two modules over `b` alone, one of which calls
// `a` through a declaration written by hand, without any header.
namespace {

void Scrivi(const QString &file, const QByteArray &testo)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    f.write(testo);
}

struct Esito {
    int codice;
    QString uscita;
};

Esito Esegui(const QStringList &argomenti)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(CMAKE_COMMAND), argomenti);
    EXPECT_TRUE(p.waitForFinished(600000));
    return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
}

} // namespace

TEST(ControlloLink, ACallIntoAModuleBehindADeclaredUseFailsToLink)
{
    QTemporaryDir dir;
    Scrivi(dir.filePath(QStringLiteral("CMakeLists.txt")),
           "cmake_minimum_required(VERSION 3.25)\nproject(prova CXX)\n"
           "set(CMAKE_POSITION_INDEPENDENT_CODE ON)\n"
           "include(\"" LINK_CHECK "\")\n"
           "add_library(a STATIC a.cpp)\n"
           "add_library(b STATIC b.cpp)\ntarget_link_libraries(b PUBLIC a)\n"
           "add_library(sopra STATIC sopra.cpp)\ntarget_link_libraries(sopra PUBLIC b)\n"
           "add_library(scorciatoia STATIC scorciatoia.cpp)\ntarget_link_libraries(scorciatoia PUBLIC b)\n"
           "trivanta_controllo_link(a)\n"
           "trivanta_controllo_link(b USES a)\n"
           "trivanta_controllo_link(sopra USES b)\n"
           "trivanta_controllo_link(scorciatoia USES b)\n");
    Scrivi(dir.filePath(QStringLiteral("a.cpp")), "int fondo() { return 1; }\n");
    Scrivi(dir.filePath(QStringLiteral("b.cpp")), "int fondo();\nint mezzo() { return fondo() + 1; }\n");
    Scrivi(dir.filePath(QStringLiteral("sopra.cpp")), "int mezzo();\nint sopra() { return mezzo() + 1; }\n");
    Scrivi(dir.filePath(QStringLiteral("scorciatoia.cpp")),
           "int mezzo();\nint fondo();\nint scorciatoia() { return mezzo() + fondo(); }\n");
    const QString build = dir.filePath(QStringLiteral("build"));
    const Esito configura = Esegui({QStringLiteral("-S"), dir.path(), QStringLiteral("-B"), build,
                                    QStringLiteral("-G"), QStringLiteral("Ninja")});
    ASSERT_EQ(configura.codice, 0) << configura.uscita.toStdString();
    const Esito compila = Esegui({QStringLiteral("--build"), build, QStringLiteral("--"), QStringLiteral("-k"),
                                  QStringLiteral("0")});
    EXPECT_NE(compila.codice, 0) << compila.uscita.toStdString();
    EXPECT_TRUE(compila.uscita.contains(QStringLiteral("undefined reference to `fondo()'")))
        << compila.uscita.toStdString();
    EXPECT_FALSE(QFile::exists(build + QStringLiteral("/libscorciatoia_linkcheck.so")));
    // Calls into the declared uses link, and so does a module using the one it calls.
    for (const char *ok : {"libsopra_linkcheck.so", "libb_linkcheck.so", "liba_linkcheck.so"})
        EXPECT_TRUE(QFile::exists(build + u'/' + QString::fromLatin1(ok))) << ok;
}
