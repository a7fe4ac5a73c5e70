#include "support/TestMain.h"
#include "common/forms/NumeroDocumento.h"
#include "common/forms/Registro.h"
#include "common/storage/ArchiveFile.h"
#include "common/storage/Blocco.h"
#include "common/storage/Ripristino.h"
#include "platform/system/FileIo.h"
#include "platform/Form.h"
#include "platform/system/Memoria.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {

// The offscreen platform on the smallest screen the program is made for,
// 1366 x 768, instead of its default 800 x 600.
QByteArray schermoProva(const QTemporaryDir &dir)
{
    const QString file = dir.filePath(QStringLiteral("schermo.json"));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({"screens": [{"name": "Prova", "x": 0, "y": 0, "width": 1366, "height": 768}]})");
    return "offscreen:configfile=" + QFile::encodeName(file);
}

// The hooks only tests set, each back to what the program has: a test that
// stopped at a failed assertion leaves none of them to the next. A new hook
// is one more line here.
void RimettiGanciDiProva()
{
    SetWriteLatency(0);
    SetTempiInSecondi(0);
    SetReadRate(0);
    SetReadLatency(0);
    SetReadBusy(0);
    SetFileSystemInRete(std::nullopt);
    // As in a new program: no kept block of slow reads.
    BloccoLetturaLenta::Libera();
    FailWrites(-1, 0);
    FailSyncs(0);
    FailRemoves(false);
    AreaBlocchi::SetInPreparazione(nullptr);
    SetLockWait(kAttesaBlocco);
    BloccoAccanto::SetPrimaDiTenere({});
    SetRipristinoSulDisco({});
    ArchiveFile::SetTenendoPerScrivere({});
    Registro::SetPrimaDiTenere({});
    NumeriDocumenti::SetDopoLettura({});
    NumeriDocumenti::SetPrimaDiLeggere({});
}

// As each test starts, before its fixture exists: the hooks only tests set
// back to the program's, then those start-up sets set again.
class GanciPerProva : public ::testing::EmptyTestEventListener {
public:
    explicit GanciPerProva(void (*ganci)()) : m_ganci(ganci) {}
    void OnTestStart(const ::testing::TestInfo &) override
    {
        RimettiGanciDiProva();
        m_ganci();
    }

private:
    void (*m_ganci)();
};

} // namespace

int EseguiProve(int argc, char **argv, void (*prepara)(), void (*ganci)())
{
    // As the program: a write past the size limit is an error, not the end.
    IgnoreFileSizeSignal();
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir dir;
    const QByteArray piattaforma = schermoProva(dir);
    qputenv("QT_QPA_PLATFORM", piattaforma);
    // "-platform offscreen" on the command line names the same screen.
    std::vector<char *> argomenti(argv, argv + argc);
    for (std::size_t i = 0; i + 1 < argomenti.size(); ++i)
        if (std::strcmp(argomenti[i], "-platform") == 0 && std::strcmp(argomenti[i + 1], "offscreen") == 0)
            argomenti[i + 1] = const_cast<char *>(piattaforma.constData());
    argomenti.push_back(nullptr);
    TApplication app(argc, argomenti.data());
    prepara();
    ::testing::UnitTest::GetInstance()->listeners().Append(new GanciPerProva(ganci));
    return RUN_ALL_TESTS();
}
