/*
 * Runs the build's include check through bash on small source trees made in temporary folders, and
 * compares its exit code and messages with those expected. Albero writes a base tree that passes,
 * a test adds or replaces files in it, and Controlla runs the script and collects its results. In
 * the table-driven tests each case has a fresh tree, so one refusal cannot leak into the next
 * case. A file written later replaces one of the same path, so the case's own file has to come
 * last.
 */
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The include check of the build, run on a small tree of its own.
namespace {

// Creates the missing folders and truncates a file that is already there, which lets a case
// replace a file of the base tree. It returns void because ASSERT_TRUE needs that; a failed
// assertion leaves this function but does not stop the caller.
void Scrivi(const QString &root, const QString &path, const QByteArray &text)
{
    const QString file = root + u'/' + path;
    // QFile::open does not create folders, so they have to exist first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
}

// A module with a record header, a form header and a private header, a shell
// form, and common and platform headers.
void Albero(const QString &root)
{
    // The tree has six headers: two in platform and common, and four in modules, namely one record
    // header, two form headers (Clienti.h and Logo.h) and one private header. The totals expected
    // from the script depend on this, as do the three includes written here, so a header added to
    // the tree changes the expected counts below.
    Scrivi(root, QStringLiteral("src/platform/Form.h"), "#pragma once\nclass TForm {};\n");
    Scrivi(root, QStringLiteral("src/common/Testo.h"), "#pragma once\n#include \"platform/Form.h\"\nQString Trim(QString);\n");
    Scrivi(root, QStringLiteral("src/customers/RecCliente.h"),
           "#pragma once\n#include \"common/Testo.h\"\n"
           "DECLARE_RECORD(TRecCliente, TRECCLIENTE_FIELDS, 10, ARCHIVIO(\"Clienti.pro\"))\n"
           "QString RigaElencoClienti(const TRecCliente &r);\n");
    // The form header includes the record header, so a file that includes it could compile with
    // the record alone; several cases below rest on this.
    Scrivi(root, QStringLiteral("src/customers/Clienti.h"),
           "#pragma once\n#include \"customers/RecCliente.h\"\n"
           "class TfrmClienti : public TForm {\n    void cmdSalvaClick();\n};\n"
           "extern TfrmClienti *frmClienti;\n");
    // Declares neither a record nor a form, and so counts as private to customers.
    Scrivi(root, QStringLiteral("src/customers/SchedaCliente.h"), "#pragma once\nvoid StampaSchedaCliente();\n");
    Scrivi(root, QStringLiteral("src/shell/Logo.h"),
           "#pragma once\nclass TfrmLogo : public TForm {\n};\nextern TfrmLogo *frmLogo;\n");
}

// The result of one run, with standard output (the counts) kept apart from standard error (the
// refusals).
struct Esito {
    int codice;
    QString uscita, errori;
};

Esito Controlla(const QString &root)
{
    QProcess p;
    // INCLUDE_CHECK is a macro that must expand to a string literal, the path of the script; the
    // root of the tree is its one argument.
    p.start(QStringLiteral("bash"), {QStringLiteral(INCLUDE_CHECK), root});
    // Waits up to a minute for the script to end, since the exit code and the full output are
    // there only after that.
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// An empty expectation means the tree passes; otherwise the check fails with that one error.
void EsitoAtteso(const Esito &e, const char *file, const char *atteso)
{
    // The first character being zero means an empty string, which stands for a tree without
    // errors.
    if (*atteso == 0) {
        EXPECT_EQ(e.codice, 0) << file << "\n" << e.errori.toStdString();
        return;
    }
    EXPECT_EQ(e.codice, 1) << atteso;
    // Compares the whole of standard error and not a part of it, so a second error line fails the
    // test too.
    EXPECT_EQ(e.errori.trimmed(), QStringLiteral("include check: ") + QString::fromUtf8(atteso))
        << e.errori.toStdString();
}

} // namespace

TEST(ControlloInclusioni, IncludesForWhatTheHeaderIsForPassAndAreCounted)
{
    QTemporaryDir dir;
    Albero(dir.path());
    // Another module may include a form header when it uses the form's global, and a common header
    // without further conditions.
    Scrivi(dir.path(), QStringLiteral("src/fleet/Flotta.cpp"),
           "#include \"customers/Clienti.h\"\n#include \"common/Testo.h\"\nvoid f() { frmClienti->show(); }\n");
    Scrivi(dir.path(), QStringLiteral("src/fleet/Elenco.cpp"),
           "#include \"customers/RecCliente.h\"\nQString g(const TRecCliente &r) { return RigaElencoClienti(r); }\n");
    // The private header is accepted here because the file that includes it belongs to the same
    // module.
    Scrivi(dir.path(), QStringLiteral("src/customers/Clienti.cpp"),
           "#include \"customers/Clienti.h\"\n#include \"customers/SchedaCliente.h\"\n"
           "void TfrmClienti::cmdSalvaClick() { StampaSchedaCliente(); }\n");
    // Shell code may include both a module's form and its own, the opposite direction to the one
    // refused in the next test.
    Scrivi(dir.path(), QStringLiteral("src/shell/Startup.cpp"),
           "#include \"customers/Clienti.h\"\n#include \"shell/Logo.h\"\nauto *a = &frmClienti; auto *b = &frmLogo;\n");
    const Esito e = Controlla(dir.path());
    EXPECT_EQ(e.codice, 0) << e.errori.toStdString();
    // The ten includes are three in the base tree, two in Flotta.cpp, one in Elenco.cpp, two in
    // Clienti.cpp and two in Startup.cpp.
    EXPECT_EQ(e.uscita.trimmed(), QStringLiteral("include check: 6 headers (4 of modules: 1 record, 2 form, 1 private), "
                                                 "10 includes checked"));
}

TEST(ControlloInclusioni, EachRefusalNamesTheFileAndTheFix)
{
    // In atteso stands either the whole message or its end, without the name of the including
    // file. The first case uses TRecCliente, which does arrive through Clienti.h, yet the check
    // asks for the record header itself. The case on src/common/Testo.h replaces a header of the
    // base tree.
    const struct {
        const char *file, *testo, *atteso;
    } casi[] = {
        {"src/fleet/Flotta.cpp", "#include \"customers/Clienti.h\"\nTRecCliente r;\n",
         "src/fleet/Flotta.cpp: includes customers/Clienti.h: it uses only the record: include customers/RecCliente.h"},
        // a name in a comment is no use
        {"src/fleet/Flotta.cpp", "#include \"customers/Clienti.h\"\n// frmClienti\nvoid f();\n",
         "includes customers/Clienti.h: it uses neither the form class nor its global"},
        {"src/fleet/Flotta.cpp", "#include \"customers/RecCliente.h\"\nvoid f();\n",
         "includes customers/RecCliente.h: it uses neither the record type nor its helpers"},
        {"src/fleet/Flotta.cpp", "#include \"customers/SchedaCliente.h\"\nvoid f() { StampaSchedaCliente(); }\n",
         "includes customers/SchedaCliente.h: it is private to its module"},
        {"src/fleet/Flotta.cpp", "#include \"shell/Logo.h\"\nvoid f() { frmLogo->show(); }\n",
         "includes shell/Logo.h: a module reaches the shell only through the start-up hooks"},
        // every spelling of an include counts
        {"src/fleet/Flotta.cpp", "#include <shell/Logo.h>\nvoid f() { frmLogo->show(); }\n",
         "src/fleet/Flotta.cpp: includes shell/Logo.h: a module reaches the shell only through the start-up hooks"},
        {"src/fleet/Flotta.cpp", "#include \"../shell/Logo.h\"\nvoid f() { frmLogo->show(); }\n",
         "src/fleet/Flotta.cpp: includes shell/Logo.h: a module reaches the shell only through the start-up hooks"},
        {"src/fleet/Flotta.cpp", "  #  include \"shell/Logo.h\"\nvoid f() { frmLogo->show(); }\n",
         "src/fleet/Flotta.cpp: includes shell/Logo.h: a module reaches the shell only through the start-up hooks"},
        // nor is a name in a block comment or in a string
        {"src/fleet/Flotta.cpp", "#include \"customers/Clienti.h\"\n/* frmClienti\n   TfrmClienti */\nvoid f();\n",
         "includes customers/Clienti.h: it uses neither the form class nor its global"},
        {"src/fleet/Flotta.cpp",
         "#include \"customers/Clienti.h\"\nconst char *n = \"frmClienti\", *t = R\"x(\" TfrmClienti)x\";\n",
         "includes customers/Clienti.h: it uses neither the form class nor its global"},
        {"src/common/Elenco.cpp", "#include \"customers/RecCliente.h\"\nTRecCliente r;\n",
         "src/common/Elenco.cpp: includes customers/RecCliente.h: common uses only platform"},
        {"src/platform/Finestra.cpp", "#include \"common/Testo.h\"\nQString t = Trim({});\n",
         "includes common/Testo.h: platform uses Qt alone"},
        {"src/fleet/Flotta.h",
         "#pragma once\nclass TfrmFlotta : public TForm {\n};\nDECLARE_RECORD(TRecAutomezzo, F, 10, ARCHIVIO(\"F.pro\"))\n",
         "src/fleet/Flotta.h: declares the record type TRecAutomezzo beside a form: move it into a record header"},
        {"src/fleet/Flotta.cpp", "DECLARE_RECORD(TRecAutomezzo, F, 10, ARCHIVIO(\"F.pro\"))\n",
         "src/fleet/Flotta.cpp: declares a record type outside the record header of a module"},
        {"src/common/Testo.h", "#pragma once\n#include \"common/Testo.h\"\nQString Trim(QString);\n",
         "src/common/Testo.h: includes itself"},
        // within a module and in tests too, a form header is not included for its record alone
        {"src/customers/ExpClienti.cpp", "#include \"customers/Clienti.h\"\nQString f(const TRecCliente &r);\n",
         "src/customers/ExpClienti.cpp: includes customers/Clienti.h only for its record: include customers/RecCliente.h"},
        {"tests/customers/test_elenco.cpp", "#include \"customers/Clienti.h\"\nauto s = RigaElencoClienti({});\n",
         "tests/customers/test_elenco.cpp: includes customers/Clienti.h only for its record: include "
         "customers/RecCliente.h"},
    };
    for (const auto &c : casi) {
        QTemporaryDir dir;
        Albero(dir.path());
        Scrivi(dir.path(), QString::fromUtf8(c.file), c.testo);
        const Esito e = Controlla(dir.path());
        EXPECT_EQ(e.codice, 1) << c.atteso;
        // A search within the text, since some expectations leave out the path at the start of the
        // line.
        EXPECT_TRUE(e.errori.contains(QString::fromUtf8(c.atteso))) << c.atteso << "\n" << e.errori.toStdString();
        // One line break means one error line: a case must break a single rule, or this count
        // fails.
        EXPECT_EQ(e.errori.count(u'\n'), 1) << e.errori.toStdString();
    }
}

TEST(ControlloInclusioni, AQuotedPathIsFoundBesideTheFileAndLiteralsHideNoCode)
{
    QTemporaryDir dir;
    Albero(dir.path());
    // The quote and the comment opener inside literals leave the form's global in code;
    // an include inside a comment is none.
    Scrivi(dir.path(), QStringLiteral("src/customers/Ricerca.cpp"),
           "#include \"Clienti.h\"\n#include \"../customers/RecCliente.h\"\n/* #include \"shell/Logo.h\"\n*/\n"
           "const char *a = \"/*\"; char q = '\"'; int n = 1'000;\n"
           "void f(const TRecCliente &) { frmClienti->show(); } // \"\n");
    const Esito e = Controlla(dir.path());
    EXPECT_EQ(e.codice, 0) << e.errori.toStdString();
    // Three includes of the base tree and two of Ricerca.cpp make five; the one inside the block
    // comment would make six.
    EXPECT_EQ(e.uscita.trimmed(), QStringLiteral("include check: 6 headers (4 of modules: 1 record, 2 form, 1 private), "
                                                 "5 includes checked"));
}

TEST(ControlloInclusioni, ARoomOfCommonIncludesExactlyTheRoomsItsLibraryLinks)
{
    // Two rooms, lists over text; a module reaches both.
    const auto stanze = [](const QString &root) {
        // The link lines are the rule the check applies: a room may include the rooms its library
        // links, so lists may use text but text may not use lists.
        Scrivi(root, QStringLiteral("src/common/CMakeLists.txt"),
               "target_link_libraries(common_text PUBLIC platform Qt6::Widgets)\n"
               "target_link_libraries(common_lists PUBLIC common_text platform Qt6::Widgets)\n");
        Scrivi(root, QStringLiteral("src/common/text/Trim.h"), "#pragma once\nQString Trim(QString);\n");
        // This include gives common_lists a reason to link common_text; a linked room that is not
        // included anywhere in the room is an error too.
        Scrivi(root, QStringLiteral("src/common/lists/Elenco.h"), "#pragma once\n#include \"common/text/Trim.h\"\n");
    };
    // An empty atteso marks a case that must pass. The path ../forms/Scheda.h is resolved from
    // common/lists and reported as common/forms/Scheda.h.
    const struct {
        const char *file, *testo, *atteso;
    } casi[] = {
        {"src/common/lists/Elenco.cpp", "#include \"common/lists/Elenco.h\"\n#include \"common/text/Trim.h\"\n", ""},
        {"src/customers/Clienti.cpp", "#include \"common/lists/Elenco.h\"\n#include \"common/text/Trim.h\"\n", ""},
        {"src/common/text/Trim.cpp", "#include \"common/lists/Elenco.h\"\n",
         "src/common/text/Trim.cpp: includes common/lists/Elenco.h: the room common/text uses only platform"},
        {"src/common/lists/Elenco.cpp", "#include \"../forms/Scheda.h\"\n",
         "src/common/lists/Elenco.cpp: includes common/forms/Scheda.h: the room common/lists uses only text"},
        // A room linked that the room's files never include.
        {"src/common/CMakeLists.txt",
         "target_link_libraries(common_text PUBLIC platform Qt6::Widgets)\n"
         "target_link_libraries(common_lists PUBLIC common_forms common_text platform Qt6::Widgets)\n",
         "src/common/CMakeLists.txt: common_lists links common_forms, which no file of the room includes"},
    };
    for (const auto &c : casi) {
        QTemporaryDir dir;
        Albero(dir.path());
        // Written before the case's own file, because the last case puts another CMakeLists.txt in
        // place of this one.
        stanze(dir.path());
        // Gives the room forms a header in all the cases, so that the include of it names a real
        // file and the link to common_forms names a real room.
        Scrivi(dir.path(), QStringLiteral("src/common/forms/Scheda.h"), "#pragma once\n");
        Scrivi(dir.path(), QString::fromUtf8(c.file), c.testo);
        EsitoAtteso(Controlla(dir.path()), c.file, c.atteso);
    }
}

TEST(ControlloInclusioni, TheListEnginesPrivateHeadersReachOnlyTheSourcesThatIncludeThem)
{
    // RecCliente.cpp passes although Riga.h brings in Ordine.h, because it does not name the
    // private header itself; Clienti.cpp, in the same module, names it and is refused. The two
    // headers among the cases are refused for another reason: they would hand the include on to
    // whoever includes them.
    const struct {
        const char *file, *testo, *atteso;
    } casi[] = {
        {"src/common/text/Ordine.cpp", "#include \"common/text/Ordine.h\"\n", ""},
        {"tests/common/test_ordine.cpp", "#include \"common/text/Ordine.h\"\n", ""},
        {"src/customers/RecCliente.cpp", "#include \"common/lists/Riga.h\"\n", ""},
        {"src/common/lists/Elenco.h", "#pragma once\n#include \"common/text/Ordine.h\"\n",
         "src/common/lists/Elenco.h: includes common/text/Ordine.h: it is read by source files only, and a header "
         "passes it on to every file that includes it"},
        {"src/customers/Riepilogo.h", "#pragma once\n#include \"common/lists/Riga.h\"\n",
         "src/customers/Riepilogo.h: includes common/lists/Riga.h: it is read by source files only, and a header "
         "passes it on to every file that includes it"},
        {"src/customers/Clienti.cpp", "#include <common/text/Ordine.h>\n",
         "src/customers/Clienti.cpp: includes common/text/Ordine.h: it is private to the list engine"},
    };
    for (const auto &c : casi) {
        QTemporaryDir dir;
        // No src/common/CMakeLists.txt is written for this tree; the errors expected here concern
        // who may read a header, not the links between rooms.
        Albero(dir.path());
        // The line header, for source files, includes the private sort.
        Scrivi(dir.path(), QStringLiteral("src/common/text/Ordine.h"),
               "#pragma once\n// Private to the list engine: the sort.\nvoid Ordina();\n");
        // A header that includes the private one and is accepted, being itself meant for source
        // files; the three passing cases would fail otherwise.
        Scrivi(dir.path(), QStringLiteral("src/common/lists/Riga.h"),
               "#pragma once\n// Included by source files only.\n#include \"common/text/Ordine.h\"\n");
        Scrivi(dir.path(), QString::fromUtf8(c.file), c.testo);
        EsitoAtteso(Controlla(dir.path()), c.file, c.atteso);
    }
}

TEST(ControlloInclusioni, ARoomOfPlatformIncludesItselfAloneAndCommonReachesWhatItsLibraryLinks)
{
    // The room system of platform; text links it alone, lists the whole of platform.
    const auto stanze = [](const QString &root) {
        // Two ways to link platform: common_text names the room platform_system, common_lists
        // names platform as a whole and so reaches both Form.h and the room's headers.
        Scrivi(root, QStringLiteral("src/common/CMakeLists.txt"),
               "target_link_libraries(common_text PUBLIC platform_system Qt6::Core)\n"
               "target_link_libraries(common_lists PUBLIC common_text platform Qt6::Widgets)\n");
        Scrivi(root, QStringLiteral("src/platform/system/FileIo.h"), "#pragma once\n");
        // A second header in the room, so that FileIo.cpp can include a neighbour by its bare name
        // and Trim.cpp a header that Trim.h does not already bring in.
        Scrivi(root, QStringLiteral("src/platform/system/Memoria.h"), "#pragma once\n");
        Scrivi(root, QStringLiteral("src/common/text/Trim.h"), "#pragma once\n#include \"platform/system/FileIo.h\"\n");
        Scrivi(root, QStringLiteral("src/common/lists/Elenco.h"), "#pragma once\n#include \"common/text/Trim.h\"\n");
    };
    // Files of platform outside the room, like Report.cpp, may include the room, but the room may
    // not include Form.h in return. In the last case the file replaced is CMakeLists.txt while the
    // error names Trim.h, whose include was allowed until the link to platform_system went away.
    const struct {
        const char *file, *testo, *atteso;
    } casi[] = {
        {"src/platform/system/FileIo.cpp", "#include \"platform/system/FileIo.h\"\n#include \"Memoria.h\"\n", ""},
        {"src/platform/Report.cpp", "#include \"platform/system/FileIo.h\"\n#include \"platform/Form.h\"\n", ""},
        {"src/common/text/Trim.cpp", "#include \"platform/system/Memoria.h\"\n", ""},
        {"src/common/lists/Elenco.cpp", "#include \"platform/Form.h\"\n#include \"platform/system/FileIo.h\"\n", ""},
        {"src/platform/system/FileIo.cpp", "#include \"platform/Form.h\"\n",
         "src/platform/system/FileIo.cpp: includes platform/Form.h: the room platform/system uses Qt alone"},
        {"src/platform/system/Memoria.h", "#pragma once\n#include \"../Form.h\"\n",
         "src/platform/system/Memoria.h: includes platform/Form.h: the room platform/system uses Qt alone"},
        {"src/common/text/Trim.cpp", "#include <platform/Form.h>\n",
         "src/common/text/Trim.cpp: includes platform/Form.h: the room common/text links platform_system alone"},
        {"src/common/CMakeLists.txt",
         "target_link_libraries(common_text PUBLIC Qt6::Core)\n"
         "target_link_libraries(common_lists PUBLIC common_text platform Qt6::Widgets)\n",
         "src/common/text/Trim.h: includes platform/system/FileIo.h: the room common/text links no library of platform"},
    };
    for (const auto &c : casi) {
        QTemporaryDir dir;
        Albero(dir.path());
        stanze(dir.path());
        // Has to follow stanze, whose CMakeLists.txt and Memoria.h are replaced by some of the
        // cases.
        Scrivi(dir.path(), QString::fromUtf8(c.file), c.testo);
        EsitoAtteso(Controlla(dir.path()), c.file, c.atteso);
    }
}
