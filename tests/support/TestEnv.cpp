#include "support/TestEnv.h"
#include "common/AppDir.h"
#include "shell/Startup.h"

#include <QFile>
#include <QProcess>
#include <csignal>
#include <sys/resource.h>

void TestEnv::SetUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    SetAppDir(m_dir->path());
    m_scope = std::make_unique<ScriptedUiScope>();
}

void TestEnv::TearDown()
{
    LimitFileSize(0);
    m_scope.reset();
    SetAppDir(QString());
    m_dir.reset();
}

QString TestEnv::path(const QString &name) const { return m_dir->path() + u'/' + name; }

void FormsEnv::SetUp()
{
    TestEnv::SetUp();
    CreaForms();
}

void FormsEnv::TearDown()
{
    DistruggiForms();
    TestEnv::TearDown();
}

QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

static QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString PdfText(const QString &path) { return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}); }

QString PdfInfoText(const QString &path) { return run(QStringLiteral("pdfinfo"), {path}); }

void LimitFileSize(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r;
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = bytes > 0 ? rlim_t(bytes) : r.rlim_max;
    setrlimit(RLIMIT_FSIZE, &r);
}
