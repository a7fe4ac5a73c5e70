/*
 * Gives each test a temporary application folder and a scripted interface, and helpers that
 * examine results from outside the program. PDF files are read through command-line tools; office
 * documents are converted by LibreOffice to text, CSV or flat ODS, and the last two are parsed
 * here into rows of cells. Other helpers fork child processes to hold a file, or to run code under
 * a time limit. A child from StartChild or HoldInChild has to be collected with one of the wait
 * functions or StopChild.
 */
#include "support/TestEnv.h"

#include <QApplication>
#include <QKeyEvent>
#include "support/CalcStili.h"
#include "common/storage/AppDir.h"
#include "common/storage/Archive.h"
#include "platform/system/FileIo.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>
#include <QThread>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>

void TestEnv::SetUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    SetAppDir(m_dir->path());
    m_scope = std::make_unique<ScriptedUiScope>();
}

// The size limit holds for the whole process and would carry over into the next test, so it is
// lifted here whatever the test did. The folder is deleted last, once the application no longer
// points to it.
void TestEnv::TearDown()
{
    LimitFileSize(0);
    m_scope.reset();
    SetAppDir(QString());
    m_dir.reset();
}

QString TestEnv::path(const QString &name) const { return m_dir->path() + u'/' + name; }

// A file that cannot be opened and an empty one both give empty bytes.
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

// Gives the standard output only; a program that cannot start gives an empty string, which the
// callers read as no text, no pages or no title.
static QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString PdfText(const QString &path) { return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}); }

QString PdfInfoText(const QString &path) { return run(QStringLiteral("pdfinfo"), {path}); }

QStringList PdfPagine(const QString &path)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption).match(PdfInfoText(path));
    // pdftotext ends each page with a form feed, so two pages split into three pieces, the last
    // one empty. The count from pdfinfo cuts the list to 2 and still keeps pages that are really
    // blank; without a count the list is empty.
    QStringList pagine = PdfText(path).split(u'\f');
    pagine.resize(m.hasMatch() ? m.captured(1).toInt() : 0);
    return pagine;
}

QString PdfTitolo(const QString &path)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption).match(PdfInfoText(path));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QStringList PdfImmagini(const QString &path)
{
    QStringList r;
    const QString elenco = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    // The first two lines are the column headings and a rule. In the others the third column is
    // the type, then width and height: an image 640 wide and 480 high gives "640x480", while masks
    // have another type and are left out.
    for (const QString &l : elenco.split(u'\n').mid(2))
        if (const QStringList c = l.simplified().split(u' '); c.size() > 4 && c[2] == QLatin1String("image"))
            r << c[3] + u'x' + c[4];
    return r;
}

void LimitFileSize(qint64 bytes)
{
    // By default this signal ends the process; ignored, a write past the limit fails with an error
    // the code under test can meet.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r;
    getrlimit(RLIMIT_FSIZE, &r);
    // Only the soft limit moves. The hard one stays, so a later call with 0 can raise the limit
    // again without privileges.
    r.rlim_cur = bytes > 0 ? rlim_t(bytes) : r.rlim_max;
    setrlimit(RLIMIT_FSIZE, &r);
}

qint64 StartChild(const std::function<int()> &body)
{
    // Text still buffered would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The code a child ends with when body throws.
        int rc = 99;
        try {
            rc = body();
        } catch (...) {
        }
        // Leaves without running destructors or exit handlers: the child has copies of the
        // parent's objects, and destroying them would delete the temporary folder the test is
        // still using.
        _exit(rc);
    }
    return pid;
}

int WaitChild(qint64 child)
{
    // A failed fork gives -1 as the child, and comes out here as -1 too.
    if (child <= 0)
        return -1;
    int status = 0;
    if (waitpid(pid_t(child), &status, 0) != pid_t(child))
        return -1;
    // A child ended by a signal gives 128 plus its number, as in a shell: SIGKILL, 9, gives 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

int WaitChildWithin(qint64 child, int ms)
{
    if (child <= 0)
        return -1;
    QElapsedTimer tempo;
    tempo.start();
    int status = 0;
    pid_t r;
    // With WNOHANG, waitpid gives 0 while the child runs, so the loop ends when it has exited or
    // the wait itself fails. Past the time limit the child is killed and collected, and the result
    // is -1.
    while ((r = waitpid(pid_t(child), &status, WNOHANG)) == 0) {
        if (tempo.elapsed() > ms) {
            StopChild(child);
            return -1;
        }
        QThread::msleep(5);
    }
    if (r != pid_t(child))
        return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// The child's memory is its own, so the list comes back serialised in a temporary file that the
// parent created and removes. No value means that the child ran out of time, crashed, threw or
// could not be started; an empty list is a real answer.
std::optional<QStringList> RunInChildWithin(int ms, const std::function<QStringList()> &body)
{
    QTemporaryFile risposta;
    if (!risposta.open())
        return std::nullopt;
    const QString nome = risposta.fileName();
    const qint64 figlio = StartChild([&] {
        QByteArray dati;
        QDataStream scritti(&dati, QIODevice::WriteOnly);
        scritti << body();
        WriteBytes(nome, dati);
        return 0;
    });
    if (WaitChildWithin(figlio, ms) != 0)
        return std::nullopt;
    QStringList testi;
    QDataStream letti(ReadBytes(nome));
    letti >> testi;
    return testi;
}

bool DropRoot()
{
    constexpr uid_t kNobody = 65534;
    // The group goes first, since after setuid the process may no longer change it. There is no
    // way back to root within the process.
    return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
}

namespace {

// One start of the office converting files into a folder of its own, beside a
// profile of its own, so that conversions running side by side never meet.
struct Conversione {
    // Held by pointer so that a Conversione can be returned and assigned; the converted files
    // exist only as long as it does.
    std::unique_ptr<QTemporaryDir> cartella = std::make_unique<QTemporaryDir>();
    // Why the office failed, in its own words: empty when it ended well and
    // wrote a file for each one given.
    QString guasto;
    QString uscita(const QString &nome, const QString &estensione) const
    {
        return cartella->path() + QStringLiteral("/uscita/") + nome + u'.' + estensione;
    }
};

Conversione convertiUnaVolta(const QString &lo, const QStringList &files, const QStringList &nomi,
                             const QString &filtro, const QString &estensione)
{
    Conversione c;
    const QString dir = c.cartella->path();
    QProcess p;
    // Both channels together, so that guasto can quote the office's error messages.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(lo, QStringList{QStringLiteral("-env:UserInstallation=file://") + dir + QStringLiteral("/profilo"),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"), filtro,
                            QStringLiteral("--outdir"), dir + QStringLiteral("/uscita")}
                    + files);
    const bool finito = p.waitForFinished(180000);
    // A program that did not start also makes waitForFinished return false, so this case is told
    // apart before the timeout.
    if (p.error() == QProcess::FailedToStart)
        c.guasto = QStringLiteral("not started (") + p.errorString() + u')';
    else if (!finito)
        c.guasto = QStringLiteral("not finished in 3 minutes");
    else if (p.exitStatus() == QProcess::CrashExit)
        c.guasto = QStringLiteral("ended by a signal");
    else if (p.exitCode() != 0)
        c.guasto = QStringLiteral("exit code ") + QString::number(p.exitCode());
    else
        for (const QString &nome : nomi)
            if (!QFile::exists(c.uscita(nome, estensione)))
                c.guasto += (c.guasto.isEmpty() ? QStringLiteral("exit code 0, no file written for ") : QStringLiteral(", "))
                            + nome;
    if (const QString detto = QString::fromUtf8(p.readAll()).trimmed(); !c.guasto.isEmpty() && !detto.isEmpty())
        c.guasto += QStringLiteral(", saying: ") + detto;
    return c;
}

// Files converted by LibreOffice with the filter given, by one start of the
// office: the converted bytes of each, in the order given. A file that does not
// exist or comes out empty fails the test at once, as do a missing LibreOffice
// and two files of the same name (their outputs would be one file). The office
// failing by itself (a crash at its first start beside other conversions) is
// started once more with a fresh profile; a second failure fails the test.
std::vector<QByteArray> convertiConLibreOffice(const QStringList &files, const QString &filtro,
                                               const QString &estensione)
{
    // One place for each file asked for, empty until filled. Callers can therefore match results
    // by position, or take front() for a single file, even after a failure.
    std::vector<QByteArray> convertiti(size_t(files.size()));
    if (files.isEmpty())
        return convertiti;
    const QString lo = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (lo.isEmpty()) {
        ADD_FAILURE() << "libreoffice is not installed (Debian packages libreoffice-calc, libreoffice-writer)";
        return convertiti;
    }
    QStringList presenti, nomi;
    // Where each file present belongs in the result: with the second of three files missing, posti
    // is {0, 2} and the second output goes to place 2.
    std::vector<size_t> posti;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The office names its output after the input without its last extension, so "a.xls" and
        // "a.ods" would both become the same file.
        const QString nome = QFileInfo(files[i]).completeBaseName();
        if (nomi.contains(nome)) {
            ADD_FAILURE() << "two files to convert named " << nome.toStdString();
            return convertiti;
        }
        if (!QFileInfo(files[i]).isFile()) {
            ADD_FAILURE() << "no file to convert: " << files[i].toStdString();
            continue;
        }
        presenti << files[i];
        nomi << nome;
        posti.push_back(size_t(i));
    }
    if (presenti.isEmpty())
        return convertiti;
    Conversione c = convertiUnaVolta(lo, presenti, nomi, filtro, estensione);
    if (!c.guasto.isEmpty()) {
        // Copied because assigning the second attempt to c discards the first one, with its folder
        // and profile.
        const QString primo = c.guasto;
        std::fprintf(stderr, "The office failed, converting again with a fresh profile: %s\n", qPrintable(primo));
        c = convertiUnaVolta(lo, presenti, nomi, filtro, estensione);
        if (!c.guasto.isEmpty()) {
            ADD_FAILURE() << "the office failed twice converting " << presenti.join(u' ').toStdString() << ": "
                          << c.guasto.toStdString() << " (the first time: " << primo.toStdString() << ')';
            return convertiti;
        }
    }
    for (size_t k = 0; k < posti.size(); ++k) {
        convertiti[posti[k]] = ReadBytes(c.uscita(nomi[qsizetype(k)], estensione));
        if (convertiti[posti[k]].isEmpty())
            ADD_FAILURE() << "nothing written for " << presenti[qsizetype(k)].toStdString();
    }
    return convertiti;
}

QByteArray convertiConLibreOffice(const QString &file, const QString &filtro, const QString &estensione)
{
    return convertiConLibreOffice(QStringList{file}, filtro, estensione).front();
}

// The alignment of a flat ODS file's cells, as AllineamentiCalc gives it.
std::vector<QStringList> allineamentiDi(const QByteArray &fods)
{
    // Styles come before the sheets in the file, so the map is complete when the first cell is
    // read.
    std::map<QString, QString> allineamento; // cell style -> fo:text-align
    QStringList stiliColonne;                // a cell without a style takes its column's
    std::vector<QStringList> righe;
    QString stile;
    int ripetute = 1;
    // A missing attribute reads as 0 and is raised to 1; a filler of 1000 cells is cut to 256.
    auto ripeti = [](const QXmlStreamAttributes &a, const QString &nome) {
        // Runs at the end of a row or of the sheet are written once, repeated many times.
        return qBound(1, a.value(nome).toInt(), 256);
    };
    for (QXmlStreamReader xml(fods); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        const QStringView nome = xml.qualifiedName();
        if (nome == u"style:style") {
            stile = a.value(QStringLiteral("style:name")).toString();
        } else if (nome == u"style:paragraph-properties" && a.hasAttribute(QStringLiteral("fo:text-align"))) {
            // These properties stand inside their style element, so the name read last is the one
            // they belong to.
            allineamento[stile] = a.value(QStringLiteral("fo:text-align")).toString();
        } else if (nome == u"table:table-column") {
            const int n = ripeti(a, QStringLiteral("table:number-columns-repeated"));
            for (int i = 0; i < n; ++i)
                stiliColonne << a.value(QStringLiteral("table:default-cell-style-name")).toString();
        } else if (nome == u"table:table-row") {
            // The count is remembered, but the row is added once however often it is repeated, so
            // row indices count the rows written in the file.
            ripetute = ripeti(a, QStringLiteral("table:number-rows-repeated"));
            righe.emplace_back();
        } else if ((nome == u"table:table-cell" || nome == u"table:covered-table-cell") && !righe.empty()) {
            const int n = ripeti(a, QStringLiteral("table:number-columns-repeated"));
            for (int i = 0; i < n; ++i) {
                // The cells already in the row give the column, which matches stiliColonne because
                // repeated columns and cells are both spread out one by one.
                const qsizetype colonna = righe.back().size();
                QString s = a.value(QStringLiteral("table:style-name")).toString();
                if (s.isEmpty() && colonna < stiliColonne.size())
                    s = stiliColonne[colonna];
                const auto it = allineamento.find(s);
                // Empty when the style sets no alignment itself; parent styles are not followed.
                righe.back() << (it == allineamento.end() ? QString() : it->second);
            }
        }
    }
    // A last row that is repeated is taken as the filler down to the end of the sheet, and
    // dropped.
    if (ripetute > 1 && !righe.empty())
        righe.pop_back();
    return righe;
}

// The cells of a CSV file, as CelleCalc gives them.
std::vector<QStringList> celleDi(const QString &csv)
{
    std::vector<QStringList> righe;
    if (csv.isEmpty())
        return righe;
    QStringList riga;
    QString cella;
    // True between quotes, where commas and line ends are part of the cell.
    bool virgolette = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv.at(i);
        if (virgolette) {
            // Looked at before the closing quote, since a doubled quote stands for one: "a""b" in
            // quotes gives a"b. The second is skipped so that it does not close the cell.
            if (c == u'"' && i + 1 < csv.size() && csv.at(i + 1) == u'"') {
                cella += u'"';
                ++i;
            } else if (c == u'"') {
                virgolette = false;
            } else {
                cella += c;
            }
        } else if (c == u'"') {
            virgolette = true;
        } else if (c == u',') {
            riga << cella;
            cella.clear();
        } else if (c == u'\n') {
            riga << cella;
            cella.clear();
            righe.push_back(riga);
            riga.clear();
        } else if (c != u'\r') {
            cella += c;
        }
    }
    // A last line without a line end still counts as a row; after a final line end both are empty
    // and no row is added.
    if (!riga.isEmpty() || !cella.isEmpty())
        righe.push_back(riga << cella);
    return righe;
}

const QString kFiltroFods = QStringLiteral("fods");
// 44 and 34 are the character codes of the comma and the double quote, which celleDi splits on,
// and 76 is the office's number for UTF-8, which CelleCalc decodes; the filter and the two
// functions must change together.
const QString kFiltroCsv = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76");

} // namespace

QString TestoWriter(const QString &file)
{
    return QString::fromUtf8(
        convertiConLibreOffice(file, QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("txt")));
}

std::vector<QStringList> AllineamentiCalc(const QString &file) { return AllineamentiCalc(QStringList{file}).front(); }

// All the files go through one start of the office, far quicker than one call for each. A file
// that failed gives an empty table in its own place.
std::vector<std::vector<QStringList>> AllineamentiCalc(const QStringList &files)
{
    std::vector<std::vector<QStringList>> tutti;
    for (const QByteArray &fods : convertiConLibreOffice(files, kFiltroFods, QStringLiteral("fods")))
        tutti.push_back(allineamentiDi(fods));
    return tutti;
}

std::vector<QStringList> CelleCalc(const QString &file) { return CelleCalc(QStringList{file}).front(); }

std::vector<std::vector<QStringList>> CelleCalc(const QStringList &files)
{
    std::vector<std::vector<QStringList>> tutti;
    for (const QByteArray &csv : convertiConLibreOffice(files, kFiltroCsv, QStringLiteral("csv")))
        tutti.push_back(celleDi(QString::fromUtf8(csv)));
    return tutti;
}

QStringList RigheTesto(const QString &text)
{
    QStringList out;
    // Runs of spaces become one, so the padding pdftotext adds to keep the layout does not matter:
    // "  Totale    10 " gives "Totale 10".
    for (const QString &l : text.split(u'\n'))
        if (!l.simplified().isEmpty())
            out << l.simplified();
    return out;
}

void ConfrontaRiga(const std::vector<QStringList> &celle, size_t riga, const QStringList &attesi,
                   const QStringList &intestazioni)
{
    // The row and its length are checked before any cell is read. A failed ASSERT leaves only this
    // function, and the caller's test goes on.
    ASSERT_LT(riga, celle.size());
    ASSERT_EQ(celle[riga].size(), attesi.size()) << "row " << riga;
    for (qsizetype k = 0; k < attesi.size(); ++k)
        EXPECT_EQ(celle[riga][k].toStdString(), attesi[k].toStdString())
            << "row " << riga << ", column "
            << (intestazioni.isEmpty() ? std::to_string(k) : intestazioni.value(k).toStdString());
}

// Returns only once the child has the file, so the test can count on it being held. The child
// signals this by writing the ".tenuto" file after BloccaFile; one left by an earlier run is
// removed first, or it would end the wait too soon. The result is the child to collect, or -1
// after a reported failure.
qint64 HoldInChild(const QString &file, unsigned secondi)
{
    const QString pronto = file + QStringLiteral(".tenuto");
    QFile::remove(pronto);
    const qint64 figlio = StartChild([&] {
        // Never longer than the test's process.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        RandomAccessFile f(file);
        if (!f.Open())
            return 1;
        BloccaFile(f, file);
        WriteBytes(pronto, "1");
        ::sleep(secondi);
        return 0;
    });
    QElapsedTimer tempo;
    tempo.start();
    while (!QFile::exists(pronto)) {
        // Anything but 0 means there is no running child left to stop: if it ended, this call has
        // already collected it, and its number must not be signalled again.
        const bool finito = waitpid(pid_t(figlio), nullptr, WNOHANG) != 0;
        if (finito || tempo.elapsed() > 10000) {
            if (!finito)
                StopChild(figlio);
            ADD_FAILURE() << "the file could not be held: " << file.toStdString();
            return -1;
        }
        QThread::msleep(5);
    }
    QFile::remove(pronto);
    return figlio;
}

void StopChild(qint64 child)
{
    if (child <= 0)
        return;
    ::kill(pid_t(child), SIGKILL);
    // Collects the killed child, which would otherwise stay behind as a zombie.
    WaitChild(child);
}

CartellaSenzaRimozioni::CartellaSenzaRimozioni(const QString &cartella) : m_cartella(cartella)
{
    // In a folder with the append-only attribute files can be created but not removed or renamed.
    // Setting it needs privileges and a file system that supports it; where chattr fails,
    // FailRemoves takes its place.
    m_attributo = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+a"), cartella}) == 0;
    if (!m_attributo)
        FailRemoves(true);
}

CartellaSenzaRimozioni::~CartellaSenzaRimozioni()
{
    // The attribute has to go before the folder is deleted, so the object must end before TearDown
    // removes the test's folder.
    if (m_attributo)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-a"), m_cartella});
    FailRemoves(false);
}

void Digita(QWidget *w, const QString &testo)
{
    for (qsizetype i = 0; i < testo.size(); ++i) {
        // A character outside the basic plane takes two units and is sent as one key, since half
        // of it is not a character; i then skips the second unit.
        const qsizetype n = testo[i].isHighSurrogate() && i + 1 < testo.size() ? 2 : 1;
        const QString c = testo.mid(i, n);
        i += n - 1;
        // A printable ASCII key has the code of its capital.
        const int key = c.size() == 1 && c[0].unicode() < 0x80 ? c[0].toUpper().unicode() : 0;
        // Sent straight to the widget, so it needs neither the focus nor an active window. "a" is
        // sent with the code of A and the text "a", while "è" has key 0 and only its text;
        // capitals come without Shift.
        QKeyEvent premuto(QEvent::KeyPress, key, Qt::NoModifier, c);
        QApplication::sendEvent(w, &premuto);
        QKeyEvent rilasciato(QEvent::KeyRelease, key, Qt::NoModifier, c);
        QApplication::sendEvent(w, &rilasciato);
    }
}
