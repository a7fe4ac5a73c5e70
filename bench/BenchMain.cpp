// The body of every benchmark's main: the process set up once, as the
// program's own main sets it up, on the run's own X server (SchermoDiSessione)
// and readied by prepara. With
// avvia given, the process then runs the program's start-up too (unless the
// benchmark times it itself: AvvioSaltato), so that a first use starts where
// the user's wait starts and a warm one finds the heap as the user's program has it.
#include "Supporto.h"
#include "common/lists/PrimoUso.h"
#include "platform/system/FileIo.h"
#include "platform/Form.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// The lines of /proc that say how loaded the machine is and how it caches files.
void contesto(const QString &schermo)
{
    benchmark::AddCustomContext("schermo", schermo.toStdString());
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        benchmark::AddCustomContext("loadavg", load.readAll().trimmed().toStdString());
    benchmark::AddCustomContext("FileHugePages",
                                std::to_string(ValoreProcKb("/proc/meminfo", "FileHugePages:")) + " kB");
    benchmark::AddCustomContext("archivi in cache", qEnvironmentVariable("TRIVANTA_BENCH_PAGINE") == "folio"
                                                        ? "as the kernel reads them"
                                                        : "in 4 KB pages");
}

} // namespace

int EseguiBenchmark(int argc, char **argv, void (*prepara)(), void (*avvia)(), void (*chiudi)(), void (*accedi)())
{
    SenzaPagineGrandi(argv);
    ImpostaAccesso(accedi);
    PrimoUso::AvvioProcesso();
    IgnoreFileSizeSignal();
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    const QString schermo = SchermoDiSessione();
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Ruzazeru Trivanta Pro 4.0"));
    prepara();
    const bool avviato = avvia && !AvvioSaltato();
    if (avviato) {
        avvia();
        if (ProcessoPrimaVolta())
            AvviaSessione();
    }
    contesto(schermo);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (avviato && chiudi)
        chiudi();
    return 0;
}
