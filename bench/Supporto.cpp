#include "Supporto.h"
#include "common/lists/ListaSchede.h"

#include "platform/system/Processo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include <csignal>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

// The variable that makes a run the new process of a first use: the file it
// writes its figures into.
constexpr char kPrimaVolta[] = "TRIVANTA_PRIMA_VOLTA";
constexpr char kSenzaGrandi[] = "TRIVANTA_BENCH_SENZA_GRANDI";
// The X server a run started, inherited by its first uses' processes.
constexpr char kSchermo[] = "TRIVANTA_BENCH_XVFB";

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The medians of each figure.
Misura mediane(const std::vector<Misura> &misure)
{
    std::vector<double> muri, cpus, fault;
    for (const Misura &m : misure) {
        muri.push_back(m.muro);
        cpus.push_back(m.cpu);
        fault.push_back(m.fault);
    }
    return {mediana(muri), mediana(cpus), mediana(fault)};
}

double cpuProcesso()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

long faultProcesso()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

qint64 fileHugePagesKb() { return ValoreProcKb("/proc/meminfo", "FileHugePages:"); }

struct StatoCache {
    bool pagine4K = true;
    double mb2M = 0;
};

QHash<QString, StatoCache> &statiCache()
{
    static QHash<QString, StatoCache> stati;
    return stati;
}

// The reads of a file beside a figure: the median of five.
Misura misuraLettura(const QString &file)
{
    std::vector<Misura> letture;
    Orologio o;
    for (int i = 0; i < 5; ++i) {
        o.Parti();
        LeggiFile(file);
        letture.push_back(o.Ferma());
    }
    return mediane(letture);
}

// 48 MB of a new mapping touched once every 4 KB, in huge pages or not.
Misura tocca48(bool grandi)
{
    constexpr std::size_t kByte = std::size_t(48) << 20, kGrande = std::size_t(2) << 20;
    void *mappa = mmap(nullptr, kByte + kGrande, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mappa == MAP_FAILED)
        return {};
    // Aligned to 2 MB, so that every page of it can be a huge one.
    auto *p = reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(mappa) + kGrande - 1) / kGrande * kGrande);
    madvise(p, kByte, grandi ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
    Orologio o;
    o.Parti();
    for (std::size_t i = 0; i < kByte; i += 4096)
        p[i] = 1;
    const Misura m = o.Ferma();
    benchmark::DoNotOptimize(p[kByte - 1]);
    munmap(mappa, kByte + kGrande);
    return m;
}

// Reads the whole file into the page cache: in 4 KB pages (no read-ahead), or
// as the kernel reads it. Pages already there stay as they are.
void leggiInCache(int fd, bool pagine4K)
{
    posix_fadvise(fd, 0, 0, pagine4K ? POSIX_FADV_RANDOM : POSIX_FADV_NORMAL);
    std::vector<char> buffer(std::size_t(3151) * 512);
    while (read(fd, buffer.data(), buffer.size()) > 0) {
    }
}

bool g_avvioSaltato = false;
void (*g_accedi)() = nullptr;

// Runs the event loop for ms milliseconds.
void attendi(int ms)
{
    QEventLoop giro;
    QTimer::singleShot(ms, &giro, &QEventLoop::quit);
    giro.exec();
}

// The pause of the variable named, in ms, or the default when it is unset.
void attendiPausa(const char *variabile, int predefinita)
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue(variabile, &ok);
    attendi(ok ? ms : predefinita);
}

// A mouse button event on the dialog's "Cerca" button, at its centre.
void mouseCerca(TfrmCercaSchede &dlg, QEvent::Type tipo)
{
    QPushButton *b = dlg.btnCerca;
    const QPointF centro = QRectF(b->rect()).center();
    QMouseEvent e(tipo, centro, b->mapToGlobal(centro), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &e);
}

// "Cerca" pressed as the user presses it: held down for
// TRIVANTA_BENCH_PRESSIONE_MS (100 unless set) with the event loop running.
// The search starts at the release (rilasciaCerca).
void premiCerca(TfrmCercaSchede &dlg)
{
    mouseCerca(dlg, QEvent::MouseButtonPress);
    attendiPausa("TRIVANTA_BENCH_PRESSIONE_MS", 100);
}

void rilasciaCerca(TfrmCercaSchede &dlg)
{
    mouseCerca(dlg, QEvent::MouseButtonRelease);
    QApplication::processEvents();
}

} // namespace

// A session's start, as the user meets it: the start-up goes on in turns of
// the event loop while the password is typed, the login, a pause.
void AvviaSessione()
{
    attendi(500);
    if (g_accedi)
        g_accedi();
    attendiPausa("TRIVANTA_BENCH_PAUSA_MS", 3000);
}

bool SaltaAvvio()
{
    g_avvioSaltato = true;
    return true;
}

bool AvvioSaltato() { return g_avvioSaltato; }

CostoPagine MisuraPagine()
{
    const Misura piccole = tocca48(false), grandi = tocca48(true);
    return {piccole.muro * 1e3, grandi.muro * 1e3, piccole.fault, grandi.fault};
}

void RiportaPagine(benchmark::State &state, const CostoPagine &costo)
{
    state.counters["pagine4K_48MB_ms"] = costo.ms4K;
    state.counters["pagine2M_48MB_ms"] = costo.ms2M;
    state.counters["pagine2M_fault"] = costo.fault2M;
}

qint64 ValoreProcKb(const char *file, const char *chiave)
{
    QFile f(QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (QByteArray riga; !(riga = f.readLine()).isEmpty();)
        if (riga.startsWith(chiave))
            return riga.mid(qsizetype(qstrlen(chiave))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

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
    if (QFileInfo(path).size() != dimensione) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the benchmark archive");
        for (int i = 0; i < records; ++i) {
            const QByteArray r = record(i);
            if (f.write(r) != r.size())
                qFatal("cannot write the benchmark archive");
        }
    }
    PreparaCache(path);
}

void PreparaCache(const QString &path)
{
    // The new process of a first use finds the file as its parent left it.
    if (ProcessoPrimaVolta() || statiCache().contains(path))
        return;
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    StatoCache stato;
    stato.pagine4K = qEnvironmentVariable("TRIVANTA_BENCH_PAGINE") != QLatin1String("folio");
    // Written pages are dropped only once on disk.
    fdatasync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    const qint64 prima = fileHugePagesKb();
    leggiInCache(fd, stato.pagine4K);
    stato.mb2M = double(std::max<qint64>(0, fileHugePagesKb() - prima)) / 1024;
    close(fd);
    statiCache().insert(path, stato);
}

void RinfrescaCache(const QString &path)
{
    const auto s = statiCache().constFind(path);
    if (s == statiCache().cend())
        return;
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    leggiInCache(fd, s->pagine4K);
    close(fd);
}

double QuotaInCache(const QString &path)
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const off_t dimensione = lseek(fd, 0, SEEK_END);
    void *mappa = dimensione > 0 ? mmap(nullptr, std::size_t(dimensione), PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
    close(fd);
    if (mappa == MAP_FAILED)
        return -1;
    const long pagina = sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> residenti(std::size_t((dimensione + pagina - 1) / pagina));
    double quota = -1;
    if (mincore(mappa, std::size_t(dimensione), residenti.data()) == 0)
        quota = double(std::count_if(residenti.begin(), residenti.end(), [](unsigned char r) { return r & 1; }))
                / double(residenti.size());
    munmap(mappa, std::size_t(dimensione));
    return quota;
}

void RiportaCache(benchmark::State &state, const QString &path)
{
    const auto s = statiCache().constFind(path);
    if (s == statiCache().cend())
        return;
    state.counters["cache_4KB"] = s->pagine4K ? 1 : 0;
    state.counters["cache_2MB_MB"] = s->mb2M;
}

void Orologio::Parti()
{
    m_fault = faultProcesso();
    m_cpu = cpuProcesso();
    m_inizio = std::chrono::steady_clock::now();
}

Misura Orologio::Ferma() const
{
    const auto fine = std::chrono::steady_clock::now();
    Misura m;
    m.cpu = cpuProcesso() - m_cpu;
    m.fault = double(faultProcesso() - m_fault);
    m.muro = std::chrono::duration<double>(fine - m_inizio).count();
    return m;
}

Cronometro::Cronometro(benchmark::State &state, QString file) : m_state(state), m_file(std::move(file)) {}

void Cronometro::Parti() { m_orologio.Parti(); }

void Cronometro::Ferma()
{
    m_misure.push_back(m_orologio.Ferma());
    m_state.SetIterationTime(m_misure.back().muro);
}

Cronometro::~Cronometro()
{
    if (m_misure.empty())
        return;
    const Misura m = mediane(m_misure);
    m_state.counters["ms"] = m.muro * 1e3;
    m_state.counters["cpu_ms"] = m.cpu * 1e3;
    m_state.counters["fault"] = m.fault;
    RiportaPagine(m_state, MisuraPagine());
    if (m_file.isEmpty())
        return;
    const Misura l = misuraLettura(m_file);
    m_state.counters["lettura_ms"] = l.muro * 1e3;
    m_state.counters["lettura_cpu_ms"] = l.cpu * 1e3;
    m_state.counters["rapporto"] = l.muro > 0 ? m.muro / l.muro : 0;
    RiportaCache(m_state, m_file);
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
    RinfrescaCache(path);
    for (auto _ : state)
        letti = LeggiFile(path);
    state.SetBytesProcessed(state.iterations() * letti);
    state.counters["MB"] = double(letti) / 1e6;
    RiportaCache(state, path);
}

void TempoRicerca(benchmark::State &state, const QString &file,
                  const std::function<std::unique_ptr<TfrmCercaSchede>()> &crea)
{
    int righe = 0;
    RinfrescaCache(file);
    // A search before the timed ones: the figures are of a later one.
    {
        std::unique_ptr<TfrmCercaSchede> dlg = crea();
        dlg->Show();
        QApplication::processEvents();
        premiCerca(*dlg);
        rilasciaCerca(*dlg);
    }
    Cronometro c(state, file);
    for (auto _ : state) {
        std::unique_ptr<TfrmCercaSchede> dlg = crea();
        dlg->Show();
        QApplication::processEvents();
        premiCerca(*dlg);
        c.Parti();
        rilasciaCerca(*dlg);
        c.Ferma();
        righe = dlg->lstRecords->Count();
        dlg.reset();
    }
    state.counters["righe"] = righe;
}

bool ProcessoPrimaVolta() { return qEnvironmentVariableIsSet(kPrimaVolta); }

void SenzaPagineGrandi(char **argv)
{
    if (!qEnvironmentVariableIsSet(kSenzaGrandi) || prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 1)
        return;
    // Started again with huge pages refused from its first page on.
    if (prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0 || execv("/proc/self/exe", argv) != 0)
        qFatal("cannot refuse huge pages");
}

QString SchermoDiSessione()
{
    constexpr char kGeometria[] = "1280x1024x24";
    const auto fuoriSchermo = [](const char *perche) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return QStringLiteral("offscreen") + QString::fromLatin1(perche);
    };
    if (qgetenv("TRIVANTA_BENCH_SCHERMO") == "offscreen")
        return fuoriSchermo("");
    QByteArray display = qgetenv(kSchermo);
    if (display.isEmpty()) {
        // No other thread runs yet: the pipe's ends need no close-on-exec.
        int tubo[2];
        if (pipe(tubo) != 0)
            return fuoriSchermo(" (no pipe for Xvfb)");
        const std::string fdScrittura = std::to_string(tubo[1]);
        const pid_t padre = getpid();
        const pid_t figlio = fork();
        if (figlio == 0) {
            // Ends with the run; -displayfd writes the number it found free.
            if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != padre)
                _exit(1);
            close(tubo[0]);
            const int nullo = open("/dev/null", O_RDWR);
            dup2(nullo, STDOUT_FILENO);
            dup2(nullo, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fdScrittura.c_str(), "-screen", "0", kGeometria, "-nolisten", "tcp",
                   static_cast<char *>(nullptr));
            _exit(127);
        }
        close(tubo[1]);
        QByteArray numero;
        if (figlio > 0) {
            pollfd attesa{tubo[0], POLLIN, 0};
            char c;
            // The number ends with a newline; no answer in 20 s is no server.
            while (poll(&attesa, 1, 20000) == 1 && read(tubo[0], &c, 1) == 1 && c != '\n')
                numero.append(c);
        }
        close(tubo[0]);
        bool ok = false;
        numero.toInt(&ok);
        if (!ok) {
            if (figlio > 0) {
                kill(figlio, SIGTERM);
                waitpid(figlio, nullptr, 0);
            }
            qWarning("Xvfb did not start: the benchmarks draw offscreen");
            return fuoriSchermo(" (Xvfb did not start)");
        }
        display = ':' + numero;
        qputenv(kSchermo, display);
    }
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return QStringLiteral("Xvfb ") + QString::fromLatin1(display) + QLatin1Char(' ') + QLatin1String(kGeometria);
}

void ImpostaAccesso(void (*accedi)()) { g_accedi = accedi; }

void TempoPrimaVolta(benchmark::State &state, const QString &nome, const QString &file,
                     const std::function<std::function<void()>()> &prepara)
{
    if (ProcessoPrimaVolta()) {
        // The new process, set up and started as the program is (BenchMain.cpp):
        // the session, one use, then the read.
        bool fatto = false;
        for (auto _ : state) {
            if (fatto)
                continue;
            fatto = true;
            const std::function<void()> opera = prepara();
            // The archive as the use finds it, not timed.
            const double inCache = QuotaInCache(file);
            Orologio o;
            o.Parti();
            opera();
            const Misura uso = o.Ferma();
            o.Parti();
            LeggiFile(file);
            const Misura lettura = o.Ferma();
            // The peak before the pages measured, which add 48 MB of their own.
            const qint64 picco = ValoreProcKb("/proc/self/status", "VmHWM:");
            const CostoPagine pagine = MisuraPagine();
            QFile out(qEnvironmentVariable(kPrimaVolta));
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(QByteArray::number(uso.muro, 'g', 9) + ' ' + QByteArray::number(uso.cpu, 'g', 9) + ' '
                          + QByteArray::number(uso.fault) + ' ' + QByteArray::number(lettura.muro, 'g', 9) + ' '
                          + QByteArray::number(lettura.cpu, 'g', 9) + ' '
                          + QByteArray::number(picco) + ' '
                          + QByteArray::number(pagine.ms4K, 'g', 9) + ' ' + QByteArray::number(pagine.ms2M, 'g', 9)
                          + ' ' + QByteArray::number(pagine.fault2M) + ' ' + QByteArray::number(inCache, 'g', 4));
        }
        return;
    }
    PreparaCache(file);
    const QTemporaryDir dir;
    const QString esitoFile = dir.filePath(QStringLiteral("esito"));
    // Names hold letters, digits, "_" and "/" only: nothing to escape.
    const QString filtro = QLatin1Char('^') + nome + QStringLiteral("(/|$)");
    // The figures of each page mode: huge pages allowed, then refused.
    struct Figure {
        std::vector<Misura> usi, letture;
        std::vector<double> picchi, pagine4K, pagine2M, fault2M, inCache;
    };
    Figure modi[2];
    int giro = 0;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            // The order of the two modes swapped every round.
            const bool senzaGrandi = (i + giro) % 2 == 1;
            Figure &m = modi[senzaGrandi ? 1 : 0];
            QFile::remove(esitoFile);
            // Each process finds the archive as the benchmark states it.
            RinfrescaCache(file);
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kPrimaVolta), esitoFile);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.setStandardOutputFile(QProcess::nullDevice());
            // Refused by the child itself (SenzaPagineGrandi): QProcess may
            // start it sharing this process's memory, whose flag it would set.
            if (senzaGrandi)
                env.insert(QString::fromLatin1(kSenzaGrandi), QStringLiteral("1"));
            p.setProcessEnvironment(env);
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--benchmark_filter=") + filtro});
            QFile in(esitoFile);
            if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0
                || !in.open(QIODevice::ReadOnly)) {
                qWarning("first use: %s, exit %d", qPrintable(p.errorString()), p.exitCode());
                state.SkipWithError("the first use did not run");
                return;
            }
            const QList<QByteArray> cifre = in.readAll().split(' ');
            if (cifre.size() != 10) {
                state.SkipWithError("the first use gave no time");
                return;
            }
            m.usi.push_back({cifre[0].toDouble(), cifre[1].toDouble(), cifre[2].toDouble()});
            m.letture.push_back({cifre[3].toDouble(), cifre[4].toDouble(), 0});
            m.picchi.push_back(cifre[5].toDouble() / 1024);
            m.pagine4K.push_back(cifre[6].toDouble());
            m.pagine2M.push_back(cifre[7].toDouble());
            m.fault2M.push_back(cifre[8].toDouble());
            // Unknown (-1) where the child could not read it: left out.
            if (const double quota = cifre[9].toDouble(); quota >= 0)
                m.inCache.push_back(quota * 100);
        }
        state.SetIterationTime(modi[0].usi.back().muro);
        ++giro;
    }
    for (int i = 0; i < 2; ++i) {
        const Figure &m = modi[i];
        const std::string suffisso = i ? "_4K" : "";
        const Misura uso = mediane(m.usi), lettura = mediane(m.letture);
        state.counters["uso_ms" + suffisso] = uso.muro * 1e3;
        state.counters["uso_cpu_ms" + suffisso] = uso.cpu * 1e3;
        state.counters["fault" + suffisso] = uso.fault;
        state.counters["picco_MB" + suffisso] = mediana(m.picchi);
        if (!m.inCache.empty())
            state.counters["in_cache_pct" + suffisso] = mediana(m.inCache);
        if (i == 0) {
            state.counters["lettura_ms"] = lettura.muro * 1e3;
            state.counters["lettura_cpu_ms"] = lettura.cpu * 1e3;
            state.counters["rapporto"] = lettura.muro > 0 ? uso.muro / lettura.muro : 0;
            RiportaPagine(state, {mediana(m.pagine4K), mediana(m.pagine2M), 0, mediana(m.fault2M)});
        }
    }
    RiportaCache(state, file);
}

void RicercaPrimaVolta(benchmark::State &state, const QString &nome, const QString &file,
                       const std::function<std::unique_ptr<TfrmCercaSchede>()> &crea,
                       const std::function<void()> &apriScheda)
{
    TempoPrimaVolta(state, nome, file, [&apriScheda, &crea] {
        // The user opens the form of the archive, then its search.
        if (apriScheda) {
            apriScheda();
            QApplication::processEvents();
            attendiPausa("TRIVANTA_BENCH_SCHEDA_MS", 1500);
        }
        std::shared_ptr<TfrmCercaSchede> dlg = crea();
        dlg->Show();
        QApplication::processEvents();
        // The user types the filters, then presses "Cerca".
        attendiPausa("TRIVANTA_BENCH_DIALOGO_MS", 1200);
        premiCerca(*dlg);
        return [dlg] {
            rilasciaCerca(*dlg);
            if (dlg->lstRecords->Count() == 0)
                qFatal("the first search listed nothing");
        };
    });
}
