#include "Supporto.h"
#include "common/ListaSchede.h"

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
        state.PauseTiming();
        std::unique_ptr<TfrmCercaSchede> dlg = crea();
        dlg->Show();
        QApplication::processEvents();
        state.ResumeTiming();

        dlg->btnCercaClick();
        QApplication::processEvents();
        righe = dlg->lstRecords->Count();

        state.PauseTiming();
        dlg.reset();
        state.ResumeTiming();
    }
    state.counters["righe"] = righe;
}
