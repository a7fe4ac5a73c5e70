#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The module check of the build, run on a build folder of its own: a table
// of uses and dependency records written as `ninja -t deps` prints them.
namespace {

const char *const kUsi = "modulo customers\n"
                         "modulo warehouse\n"
                         "modulo contracts customers\n"
                         "modulo fines contracts\n"
                         "modulo common\n"
                         "prova test_fines fines\n";

struct Esito {
    int codice;
    QString uscita, errori;
};

// The check of a build folder beside src/, whose target `obiettivo` has one
// object reading the headers given (paths as the records spell them).
Esito Controlla(const QString &obiettivo, const QStringList &letti)
{
    QTemporaryDir dir;
    const QString build = dir.filePath(QStringLiteral("build"));
    QDir().mkpath(build);
    QFile usi(build + QStringLiteral("/usi_moduli.txt"));
    EXPECT_TRUE(usi.open(QIODevice::WriteOnly));
    usi.write("sorgenti " + QFile::encodeName(dir.path()) + '\n' + kUsi);
    usi.close();
    QByteArray righe = "CMakeFiles/" + obiettivo.toUtf8() + ".dir/unity/x_0.cpp.o: #deps 3, deps mtime 1 (VALID)\n"
                       "    unity/x_0.cpp\n    /usr/include/stdc-predef.h\n    ../src/common/Testo.h\n";
    for (const QString &l : letti)
        righe += "    " + l.toUtf8() + '\n';
    // A target that is not in the table is not checked.
    righe += "\nCMakeFiles/altro.dir/a.cpp.o: #deps 1, deps mtime 1 (VALID)\n    ../src/warehouse/Articolo.h\n";
    QFile deps(dir.filePath(QStringLiteral("deps.txt")));
    EXPECT_TRUE(deps.open(QIODevice::WriteOnly));
    deps.write(righe);
    deps.close();
    QProcess p;
    p.start(QStringLiteral("bash"), {QStringLiteral(MODULE_CHECK), build, deps.fileName()});
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(ControlloModuli, ReadsWithinTheDeclaredUsesPass)
{
    const struct {
        const char *obiettivo;
        QStringList letti;
    } casi[] = {
        {"fines", {QStringLiteral("../src/fines/Multe.h"), QStringLiteral("../src/contracts/RecContratto.h")}},
        // a test links its module and what that declares, all the way down
        {"test_fines", {QStringLiteral("../src/contracts/Contratti.h"), QStringLiteral("../src/customers/Clienti.h")}},
        {"common", {QStringLiteral("../src/platform/Form.h")}},
    };
    for (const auto &c : casi) {
        const Esito e = Controlla(QString::fromUtf8(c.obiettivo), c.letti);
        EXPECT_EQ(e.codice, 0) << c.obiettivo << ": " << e.errori.toStdString();
        EXPECT_EQ(e.uscita.trimmed(), QStringLiteral("module check: 6 targets, their module headers within their uses"))
            << c.obiettivo;
    }
}

TEST(ControlloModuli, AHeaderOutsideTheDirectUsesFailsAndIsNamed)
{
    const struct {
        const char *obiettivo;
        QStringList letti;
        const char *atteso;
    } casi[] = {
        // a header-only use: nothing to link, so only the records show it
        {"fines", {QStringLiteral("../src/warehouse/Articolo.h")},
         "module check: fines reads warehouse/Articolo.h: warehouse is not among its declared uses (contracts)"},
        // a use of what a declared module declares, even through that module's header
        {"fines", {QStringLiteral("../src/contracts/RecContratto.h"), QStringLiteral("../src/customers/RecCliente.h")},
         "module check: fines reads customers/RecCliente.h: customers is not among its declared uses (contracts)"},
        // any spelling of the path
        {"fines", {QStringLiteral("../src/fines/../customers/./RecCliente.h")},
         "module check: fines reads customers/RecCliente.h: customers is not among its declared uses (contracts)"},
        {"common", {QStringLiteral("../src/customers/RecCliente.h")},
         "module check: common reads customers/RecCliente.h: customers is not among its declared uses (none)"},
        {"test_fines", {QStringLiteral("../src/warehouse/Articolo.h")},
         "module check: test_fines reads warehouse/Articolo.h: warehouse is not among what it links (fines)"},
    };
    for (const auto &c : casi) {
        const Esito e = Controlla(QString::fromUtf8(c.obiettivo), c.letti);
        EXPECT_EQ(e.codice, 1) << c.atteso;
        EXPECT_EQ(e.errori.trimmed(), QString::fromUtf8(c.atteso));
    }
}
