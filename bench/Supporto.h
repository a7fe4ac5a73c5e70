#pragma once
// What the benchmarks share: the folder that keeps their archives between
// runs, and the plain read of a file that every timing is compared with.
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

// The body of main: memory, the application readied by prepara, then the benchmarks.
int EseguiBenchmark(int argc, char **argv, void (*prepara)());

// TRIVANTA_BENCH_DIR, or a folder in the system's temporary folder; created.
QString CartellaBench();

// Writes the file record by record unless it already has the size given.
void PreparaFile(const QString &path, qint64 dimensione, const std::function<QByteArray(int)> &record, int records);

// Reads the whole file in blocks of 512 records of 3,151 bytes, as the
// archive scan does, and returns the bytes read.
qint64 LeggiFile(const QString &path);

// A benchmark that times LeggiFile(path) and reports the bytes per second.
void TempoLettura(benchmark::State &state, const QString &path);

// Times a search from the click on "Cerca" to the filled list on screen, a new
// dialog each time (crea makes it and fills its filters); reports the lines.
// The benchmark is registered with UseManualTime().
class TfrmCercaSchede;
void TempoRicerca(benchmark::State &state, const std::function<std::unique_ptr<TfrmCercaSchede>()> &crea);

// Times the first use in a process: each round starts this program anew to run
// only the benchmark named (nome, as the filter sees it) in that new process,
// where prepara readies the first use (not timed) and hands back what the user
// waits for, timed once; then the file is read as LeggiFile does, the reference.
// Reports the median of both and their ratio. The benchmark is registered
// with UseManualTime().
void TempoPrimaVolta(benchmark::State &state, const QString &nome, const QString &file,
                     const std::function<std::function<void()>()> &prepara);

// The same for a search: a new dialog made by crea, the click on "Cerca" timed.
void RicercaPrimaVolta(benchmark::State &state, const QString &nome, const QString &file,
                       const std::function<std::unique_ptr<TfrmCercaSchede>()> &crea);
