// Times the yearly booking summary of 20,000 bookings: a new dialog made and
// shown, reading the year's archive, filling the grid and sorting it by
// pick-up;
// BM_LetturaPrenotazioni reads the same archive, for the ratio.
#include "bookings/Prenotazioni.h"
#include "common/text/Date.h"
#include "bookings/RiepAnnualePren.h"
#include "common/storage/AppDir.h"
#include "platform/system/FileIo.h"
#include "platform/Form.h"
#include "support/ScriptedUi.h"
#include "Supporto.h"
#include "support/FormsProva.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPrenotazioni = 20000;

QString cartella() { return CartellaBench() + QStringLiteral("/riepilogo"); }

// Bookings spread over the year in no order, as they are entered.
void creaArchivio(const QString &path)
{
    if (QFileInfo(path).size() == qint64(kPrenotazioni) * qint64(sizeof(TRecPrenotazione)))
        return;
    std::vector<TRecPrenotazione> tutte(kPrenotazioni);
    for (int i = 0; i < kPrenotazioni; ++i) {
        TRecPrenotazione &r = tutte[size_t(i)];
        const int mese = (i * 7) % 12 + 1, giorno = (i * 13) % 28 + 1, ore = (i * 5) % 24, minuti = (i * 11) % 60;
        auto due = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
        r.GiornoRit = due(giorno);
        r.MeseRit = NomiMesi()[mese - 1];
        r.AnnoRit = QStringLiteral("2024");
        r.DataRit = due(giorno) + u'/' + due(mese) + QStringLiteral("/2024");
        r.OreRit = due(ore);
        r.MinutiRit = due(minuti);
        r.OraRit = due(ore) + u':' + due(minuti);
        r.GiornoRic = r.GiornoRit;
        r.MeseRic = r.MeseRit;
        r.AnnoRic = r.AnnoRit;
        r.DataRic = r.DataRit;
        r.OraRic = QStringLiteral("20:00");
        r.SedeRit = QStringLiteral("Sede di Forlì");
        r.SedeRic = QStringLiteral("Sede di Cesena");
        r.Veicolo = QStringLiteral("Autovettura");
        r.Marca = QStringLiteral("Fiat");
        r.Modello = QStringLiteral("Panda %1").arg(i % 50);
        r.Targa = QStringLiteral("AB%1CD").arg(i % 1000, 3, 10, QLatin1Char('0'));
        r.Cliente = QStringLiteral("Cliente %1").arg(i);
        r.Email = QStringLiteral("cliente%1@example.it").arg(i);
    }
    WriteFileAtomic(path, QByteArray(reinterpret_cast<const char *>(tutte.data()),
                                     qsizetype(tutte.size() * sizeof(TRecPrenotazione))));
}

} // namespace

static void BM_RiepilogoAnnualePrenotazioni(benchmark::State &state)
{
    ScriptedUiScope ui;
    QDir().mkpath(cartella());
    SetAppDir(cartella());
    creaArchivio(AppDir() + QStringLiteral("2024.car"));
    frmPrenotazioni = new TfrmPrenotazioni;
    frmPrenotazioni->txtAnno->setText(QStringLiteral("2024"));
    frmPrenotazioni->btnApriClick();
    int righe = 0;
    {
        Cronometro c(state, AppDir() + QStringLiteral("2024.car"));
        for (auto _ : state) {
            // A new dialog each time, as the command opens one, shown to its filled grid.
            c.Parti();
            auto dlg = std::make_unique<TfrmRiepAnnualePren>(frmPrenotazioni);
            dlg->Show();
            QApplication::processEvents();
            c.Ferma();
            righe = dlg->grdRecords->rowCount();
        }
    }
    if (righe != kPrenotazioni)
        state.SkipWithError("not every booking listed");
    delete frmPrenotazioni;
    frmPrenotazioni = nullptr;
    SetAppDir(QString());
}
BENCHMARK(BM_RiepilogoAnnualePrenotazioni)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_LetturaPrenotazioni(benchmark::State &state)
{
    QDir().mkpath(cartella());
    creaArchivio(cartella() + QStringLiteral("/2024.car"));
    TempoLettura(state, cartella() + QStringLiteral("/2024.car"));
}
BENCHMARK(BM_LetturaPrenotazioni)->Unit(benchmark::kMillisecond);

// Its start-up creates no form: each benchmark makes the forms it times.
const std::vector<FormProva> kFormsProva = {};
