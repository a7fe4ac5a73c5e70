#pragma once
// What the benchmarks share: the folder that keeps their archives between
// runs, the archives' state in the page cache, the timing of the work alone,
// and the plain read of a file that every timing is compared with.
#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// The number of a "<chiave> <n> kB" line of a file of /proc (chiave with its
// colon), 0 when missing. The peak memory of a process after it started
// another program is VmHWM of /proc/self/status: getrusage keeps the peak of
// the process that started it.
qint64 ValoreProcKb(const char *file, const char *chiave);

// The body of main: memory, the application readied by prepara, then the
// benchmarks; accedi is the user's login, where the program has one.
int EseguiBenchmark(int argc, char **argv, void (*prepara)(), void (*avvia)() = nullptr, void (*chiudi)() = nullptr,
                    void (*accedi)() = nullptr);

// TRIVANTA_BENCH_DIR, or a folder in the system's temporary folder; created.
QString CartellaBench();

// Writes the file record by record unless it already has the size given, then
// puts it in the page cache as PreparaCache does.
void PreparaFile(const QString &path, qint64 dimensione, const std::function<QByteArray(int)> &record, int records);

// Once per process: the file dropped from the page cache and read back in
// 4 KB pages (no read-ahead), or with TRIVANTA_BENCH_PAGINE=folio as the
// kernel reads it (large folios where it has them). A read of a cached file
// moves 2.4-6.7x with that state while a search does not.
void PreparaCache(const QString &path);

// The pages of the file that the kernel has let go since PreparaCache read
// back in the same way; the others stay as they are. Some machines drop file
// pages from their cache within a minute, with no memory pressure.
void RinfrescaCache(const QString &path);

// The share of the file's pages in the page cache (0 to 1), -1 when unknown.
double QuotaInCache(const QString &path);

// The file's state as PreparaCache left it, as counters: cache_4KB (1 read
// back in 4 KB pages, 0 as the kernel reads it) and cache_2MB_MB (about how
// many megabytes of it the kernel put in 2 MB folios, from FileHugePages).
void RiportaCache(benchmark::State &state, const QString &path);

// Wall time on the steady clock, processor time of the whole process (every
// thread) and page faults, from Parti to Ferma. The two system calls that
// read the processor time and the faults stay outside the wall time.
struct Misura {
    double muro = 0, cpu = 0; // seconds
    double fault = 0;
};
class Orologio {
public:
    void Parti();
    Misura Ferma() const;

private:
    std::chrono::steady_clock::time_point m_inizio;
    double m_cpu = 0;
    long m_fault = 0;
};

// The cost of fresh memory in this process: 48 MB faulted in 4 KB pages and
// in 2 MB pages (each its own new mapping, given back after), wall time and
// page faults (about 24 for 2 MB pages where the system grants them).
struct CostoPagine {
    double ms4K = 0, ms2M = 0;
    double fault4K = 0, fault2M = 0;
};
CostoPagine MisuraPagine();
// The same as counters of a benchmark: pagine4K_48MB_ms, pagine2M_48MB_ms,
// pagine2M_fault.
void RiportaPagine(benchmark::State &state, const CostoPagine &costo);

// Called before main, from the initialiser of a static, by the benchmarks that
// time the program's start-up themselves: their processes start without it.
// Every other benchmark that links the shell runs it first, warm ones too, so
// that the heap is in the state a user's program has.
bool SaltaAvvio();
bool AvvioSaltato();

// Reads the whole file in blocks of 512 records of 3,151 bytes, as the
// archive scan does, and returns the bytes read.
qint64 LeggiFile(const QString &path);

// A benchmark that times LeggiFile(path), after RinfrescaCache(path), and
// reports the bytes per second.
void TempoLettura(benchmark::State &state, const QString &path);

// Times each round's work alone (Parti to Ferma): wall time on the steady
// clock, as the round's time (register the benchmark with UseManualTime()),
// and beside it the processor time of the whole process, every thread, and
// its page faults. When it ends it reports their medians (ms, cpu_ms, fault),
// the cost of fresh pages in this process (MisuraPagine) and, given a file, the read of that file in the same process (lettura_ms,
// lettura_cpu_ms, rapporto = ms / lettura_ms) and its page-cache state.
class Cronometro {
public:
    explicit Cronometro(benchmark::State &state, QString file = {});
    ~Cronometro();
    Cronometro(const Cronometro &) = delete;
    Cronometro &operator=(const Cronometro &) = delete;

    void Parti();
    void Ferma();

private:
    benchmark::State &m_state;
    QString m_file;
    Orologio m_orologio;
    std::vector<Misura> m_misure;
};

// Times a search from the release of "Cerca" (pressed and held as in a first
// use, RicercaPrimaVolta) to the filled list on screen, a new dialog each time
// (crea makes it and fills its filters), after RinfrescaCache(file) and one search not timed, beside
// the read of file; reports the lines. Register the benchmark with UseManualTime().
class TfrmCercaSchede;
void TempoRicerca(benchmark::State &state, const QString &file,
                  const std::function<std::unique_ptr<TfrmCercaSchede>()> &crea);

// In a first use's process that is to refuse huge pages: refuses them and
// starts the process again, so that none of its memory has them.
void SenzaPagineGrandi(char **argv);
// Where the run draws, set up before the application is: the program draws
// on an X server, so a run starts one of its own (Xvfb, 1280x1024, 24 bits)
// and draws there, and its first uses' processes draw on the same one. With
// TRIVANTA_BENCH_SCHERMO=offscreen, or where Xvfb does not start, it draws
// offscreen. Returns what it chose, for the output's header.
QString SchermoDiSessione();
// Set by the main of the benchmarks: true in the new process of a first use,
// which then runs the program's whole start-up before its benchmark.
bool ProcessoPrimaVolta();
// Set by the main of the benchmarks: the login of a session in that process; none by default.
void ImpostaAccesso(void (*accedi)());
// In the new process of a first use, before the benchmark's own set-up: the
// start-up goes on in turns of the event loop while the password is typed,
// the login, then a pause of TRIVANTA_BENCH_PAUSA_MS (3,000 unless set) with
// the event loop running.
void AvviaSessione();

// Times the first use in a process: each round starts this program anew to run
// only the benchmark named (nome, as the filter sees it) in that new process,
// set up once as the program's main does, after a session's start as the
// user's (AvviaSessione); there prepara readies the first use (not
// timed: the user's own steps) and hands back what the user waits for, timed
// once: wall and processor time, page faults; then the file is read as
// LeggiFile does, the reference. Each round starts two processes, one with
// huge pages allowed and one with them refused (PR_SET_THP_DISABLE), in
// turn, each after RinfrescaCache(file). Reports the medians of the use and
// the read, their ratio, the page faults of the use, the peak memory of that
// process (picco_MB), the share of the file in the page cache as the use
// began (in_cache_pct), the file's page-cache state and the cost of fresh
// pages in that process (MisuraPagine); the figures of the processes that
// refused huge pages carry the suffix _4K (uso_ms_4K, uso_cpu_ms_4K, fault_4K,
// picco_MB_4K, in_cache_pct_4K).
// Register the benchmark with UseManualTime().
void TempoPrimaVolta(benchmark::State &state, const QString &nome, const QString &file,
                     const std::function<std::function<void()>()> &prepara);

// The same for a search as the user makes it: the form of the archive opened
// as the user opens it (apriScheda, when given) and a pause while the user
// reaches its search (TRIVANTA_BENCH_SCHEDA_MS, 1,500 unless set); a new dialog made by
// crea and shown, then a pause with the event loop running while the user
// types the filters (TRIVANTA_BENCH_DIALOGO_MS, 1,200 unless set); "Cerca"
// pressed and held (TRIVANTA_BENCH_PRESSIONE_MS, 100 unless set), its release timed.
void RicercaPrimaVolta(benchmark::State &state, const QString &nome, const QString &file,
                       const std::function<std::unique_ptr<TfrmCercaSchede>()> &crea,
                       const std::function<void()> &apriScheda = {});
