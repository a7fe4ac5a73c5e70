#include "Supporto.h"
#include "common/ListaSchede.h"

#include "platform/Processo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <vector>

QString CartellaBench()
{
    QString d = qEnvironmentVariable("TRIVANTA_BENCH_DIR");
    if (d.isEmpty())
        d = QDir::tempPath() + QStringLiteral("/trivanta-bench");
    QDir().mkpath(d);
    return d;
}

void PreparaFile(const QString &path, qint64 dimensione, const std::function<QByteArray(int)> &record, int records)
{
    if (QFileInfo(path).size() == dimensione)
        return;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the benchmark archive");
    for (int i = 0; i < records; ++i) {
        const QByteArray r = record(i);
        if (f.write(r) != r.size())
            qFatal("cannot write the benchmark archive");
    }
}

qint64 LeggiFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    QByteArray buffer(qsizetype(3151) * 512, Qt::Uninitialized);
    qint64 totale = 0;
    for (qint64 n; (n = f.read(buffer.data(), buffer.size())) > 0;)
        totale += n;
    benchmark::DoNotOptimize(buffer.data());
    return totale;
}

void TempoLettura(benchmark::State &state, const QString &path)
{
    qint64 letti = 0;
    for (auto _ : state)
        letti = LeggiFile(path);
    state.SetBytesProcessed(state.iterations() * letti);
    state.counters["MB"] = double(letti) / 1e6;
}

void TempoRicerca(benchmark::State &state, const std::function<std::unique_ptr<TfrmCercaSchede>()> &crea)
{
    int righe = 0;
    for (auto _ : state) {
        std::unique_ptr<TfrmCercaSchede> dlg = crea();
        dlg->Show();
        QApplication::processEvents();
        // Only the search is timed, on the steady clock. Pausing the
        // benchmark's timer would read the process's processor time: a system
        // call, at which a busy machine may hand the processor to another
        // program for milliseconds, around every round.
        const auto inizio = std::chrono::steady_clock::now();
        dlg->btnCercaClick();
        QApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count());
        righe = dlg->lstRecords->Count();
        dlg.reset();
    }
    state.counters["righe"] = righe;
}

namespace {

// The variable that makes a run the new process of a first use: the file it
// writes its two times into.
constexpr char kPrimaVolta[] = "TRIVANTA_PRIMA_VOLTA";

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

} // namespace

void TempoPrimaVolta(benchmark::State &state, const QString &nome, const QString &file,
                     const std::function<std::function<void()>()> &prepara)
{
    const QString esito = qEnvironmentVariable(kPrimaVolta);
    if (!esito.isEmpty()) {
        // The new process: the heap as the program sets it up, one use, then the read.
        PreparaMemoria();
        bool fatto = false;
        for (auto _ : state) {
            if (fatto)
                continue;
            fatto = true;
            const std::function<void()> opera = prepara();
            QElapsedTimer t;
            t.start();
            opera();
            const qint64 usoNs = t.nsecsElapsed();
            t.restart();
            LeggiFile(file);
            const qint64 letturaNs = t.nsecsElapsed();
            QFile out(esito);
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(QByteArray::number(usoNs) + ' ' + QByteArray::number(letturaNs));
        }
        return;
    }
    // The file in the page cache, as for the warm figures.
    LeggiFile(file);
    const QTemporaryDir dir;
    const QString esitoFile = dir.filePath(QStringLiteral("esito"));
    // Names hold letters, digits, "_" and "/" only: nothing to escape.
    const QString filtro = QLatin1Char('^') + nome + QStringLiteral("(/|$)");
    std::vector<double> usi, letture;
    for (auto _ : state) {
        QFile::remove(esitoFile);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kPrimaVolta), esitoFile);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--benchmark_filter=") + filtro});
        QFile in(esitoFile);
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0
            || !in.open(QIODevice::ReadOnly)) {
            qWarning("first use: %s, exit %d", qPrintable(p.errorString()), p.exitCode());
            state.SkipWithError("the first use did not run");
            break;
        }
        const QList<QByteArray> tempi = in.readAll().split(' ');
        if (tempi.size() != 2) {
            state.SkipWithError("the first use gave no time");
            break;
        }
        usi.push_back(tempi[0].toDouble() / 1e9);
        letture.push_back(tempi[1].toDouble() / 1e9);
        state.SetIterationTime(usi.back());
    }
    const double uso = mediana(usi), lettura = mediana(letture);
    state.counters["uso_ms"] = uso * 1e3;
    state.counters["lettura_ms"] = lettura * 1e3;
    state.counters["rapporto"] = lettura > 0 ? uso / lettura : 0;
}

void RicercaPrimaVolta(benchmark::State &state, const QString &nome, const QString &file,
                       const std::function<std::unique_ptr<TfrmCercaSchede>()> &crea)
{
    TempoPrimaVolta(state, nome, file, [&crea] {
        std::shared_ptr<TfrmCercaSchede> dlg = crea();
        dlg->Show();
        QApplication::processEvents();
        return [dlg] {
            dlg->btnCercaClick();
            QApplication::processEvents();
            if (dlg->lstRecords->Count() == 0)
                qFatal("the first search listed nothing");
        };
    });
}
