// Times the maintenance deadlines over 20,000 deadlines of the current year:
// the imminent-deadline test run when the form is shown, and the monthly
// summary (reading, selecting, filling the grid and sorting it).
#include "common/storage/AppDir.h"
#include "common/text/Date.h"
#include "maintenance/ExpMensili.h"
#include "maintenance/Scadenzario.h"
#include "platform/system/FileIo.h"
#include "platform/Form.h"
#include "support/ScriptedUi.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// At this size the seven months with 31 days, and the others, each hold 1,666 or 1,667 deadlines.
constexpr int kScadenze = 20000;

// Deadlines spread over the year in no order, as they are entered.
void creaArchivio(const QString &path, int anno)
{
    std::vector<TRecScadenza> tutte(kScadenze);
    auto due = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    for (int i = 0; i < kScadenze; ++i) {
        TRecScadenza &r = tutte[size_t(i)];
        // Each multiplier shares no factor with its modulus, so all the months, days, hours and
        // minutes come up about equally often but not in ascending order: i = 1 gives 14 August,
        // 05:11. Days stop at 28, so the date exists in February too.
        const int mese = (i * 7) % 12 + 1, giorno = (i * 13) % 28 + 1, ore = (i * 5) % 24, minuti = (i * 11) % 60;
        r.Giorno = due(giorno);
        r.Mese = NomiMesi()[mese - 1];
        r.Anno = QString::number(anno);
        r.Data = due(giorno) + u'/' + due(mese) + u'/' + QString::number(anno);
        r.OreApp = due(ore);
        r.MinutiApp = due(minuti);
        r.Ora = due(ore) + u':' + due(minuti);
        r.Avviso = QString::number(i % 15);
        r.Conducente = QStringLiteral("Cliente %1").arg(i);
        r.Veicolo = QStringLiteral("Autovettura");
        r.Marca = QStringLiteral("Fiat");
        r.Modello = QStringLiteral("Panda %1").arg(i % 50);
        r.Targa = QStringLiteral("AB%1CD").arg(i % 1000, 3, 10, QLatin1Char('0'));
        r.Manutenzione = QStringLiteral("Tagliando");
        r.Costo = QStringLiteral("0,00");
        r.DaConfermare = FlagSiNo(i % 3 == 0);
        r.Effettuata = FlagSiNo(i % 2 == 0);
    }
    // The vector's memory is written as one block: records back to back, no header. This works
    // only while TRecScadenza holds its text inside itself, not through pointers.
    WriteFileAtomic(path, QByteArray(reinterpret_cast<const char *>(tutte.data()),
                                     qsizetype(tutte.size() * sizeof(TRecScadenza))));
}

// The members exist before the constructor body runs and outlive the destructor body, so the form
// is created and deleted while the folder and the scripted interface are still there.
struct Ambiente {
    QTemporaryDir dir;
    ScriptedUiScope ui;
    Ambiente()
    {
        // The folder must be set first, because the archive path on the next line is built from
        // AppDir().
        SetAppDir(dir.path());
        creaArchivio(AppDir() + AnnoCorrente() + QStringLiteral(".sca"), QDate::currentDate().year());
        frmScadenzario = new TfrmScadenzario;
    }
    ~Ambiente()
    {
        delete frmScadenzario;
        frmScadenzario = nullptr;
        SetAppDir(QString());
    }
};

} // namespace

static void BM_ScadenzeImminentiAllaVisualizzazione(benchmark::State &state)
{
    Ambiente a;
    for (auto _ : state) {
        frmScadenzario->FormShow();
        benchmark::DoNotOptimize(frmScadenzario->btnOK->isEnabled());
    }
    if (!a.ui->texts(QStringLiteral("error")).isEmpty())
        state.SkipWithError("archive not read");
}
BENCHMARK(BM_ScadenzeImminentiAllaVisualizzazione)->Unit(benchmark::kMillisecond);

static void BM_RiepilogoMensileScadenze(benchmark::State &state)
{
    Ambiente a;
    // March receives the records with i % 12 == 2, 1,667 of the 20,000, so an empty grid after the
    // loop means that the summary failed.
    frmScadenzario->calAppuntamenti->setSelectedDate(QDate(QDate::currentDate().year(), 3, 1));
    // Declared after a, so it is destroyed first, while its owner frmScadenzario still exists.
    TfrmExpMensili dlg(frmScadenzario);
    for (auto _ : state) {
        dlg.FormShow();
        benchmark::DoNotOptimize(dlg.grdRecords->rowCount());
    }
    if (dlg.grdRecords->rowCount() == 0)
        state.SkipWithError("no deadline listed");
}
BENCHMARK(BM_RiepilogoMensileScadenze)->Unit(benchmark::kMillisecond);
