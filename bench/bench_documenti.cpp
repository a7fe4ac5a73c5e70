// Times the quote lists over 20,000 quotes of one year (".pre"): the search
// from the click on "Cerca" to the filled list, without a filter and with the
// customer filter, and the export (grid filled when the dialog opens, then
// "Preventivi.xls" written). BM_LetturaPreventivi reads the same file, for the
// ratio. The archive is written once into TRIVANTA_BENCH_DIR and kept.
#include "common/AppDir.h"
#include "documents/ExpPreventivi.h"
#include "documents/Preventivi.h"
#include "documents/TrovaPreventivi.h"
#include "platform/Form.h"
#include "platform/ScriptedUi.h"
#include "Supporto.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPreventivi = 20000;

QString cartella() { return CartellaBench() + QStringLiteral("/preventivi"); }
QString archivio() { return cartella() + QStringLiteral("/2024.pre"); }

void preparaArchivio()
{
    QDir().mkpath(cartella());
    static const char *cognomi[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo",
                                    "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Rossetti"};
    PreparaFile(archivio(), qint64(kPreventivi) * qint64(sizeof(TRecPreventivo)),
                [](int i) {
                    TRecPreventivo r{};
                    r.NumFatt = QString::number(i + 1);
                    r.Data = QStringLiteral("%1/%2/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
                    r.Ditta = QStringLiteral("Noleggi Romagna S.r.l.");
                    r.CittaDitta = QStringLiteral("Forlì");
                    r.IvaDitta = QStringLiteral("01234567890");
                    r.Cliente = QString::fromLatin1(cognomi[i % 15]) + QStringLiteral(" Mario %1").arg(i % 997);
                    r.ViaCliente = QStringLiteral("Via Roma %1").arg(i % 200);
                    r.CittaCliente = QStringLiteral("Cesena");
                    r.IvaCliente = QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0'));
                    r.Riferimenti = QStringLiteral("Richiesta del %1").arg(i % 28 + 1);
                    r.Pagamento = QStringLiteral("Bonifico bancario");
                    for (int k = 0; k < 30; ++k) {
                        r.Quant[k] = QStringLiteral("1");
                        r.Desc[k] = QStringLiteral("Noleggio giornaliero & servizi <%1>").arg(k);
                        r.Prezzo[k] = QStringLiteral("40,00");
                        r.Importo[k] = QStringLiteral("40,00");
                        r.Esente[k] = FlagSiNo(false);
                    }
                    r.TotImponibile = QStringLiteral("%1,00").arg(1200 + i % 500);
                    r.PercIva = QStringLiteral("22");
                    r.TotFattura = QStringLiteral("%1,00").arg(1464 + i % 500);
                    r.Note = QStringLiteral("Preventivo numero %1 & città <€>").arg(i);
                    r.Saldata = FlagSiNo(i % 10 == 0);
                    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
                },
                kPreventivi);
}

struct Ambiente {
    ScriptedUiScope ui;
    Ambiente()
    {
        preparaArchivio();
        SetAppDir(cartella());
        frmPreventivi = new TfrmPreventivi;
        frmPreventivi->lblFile->setText(archivio());
    }
    ~Ambiente()
    {
        delete frmPreventivi;
        frmPreventivi = nullptr;
        SetAppDir(QString());
    }
};

} // namespace

static void BM_LetturaPreventivi(benchmark::State &state)
{
    preparaArchivio();
    TempoLettura(state, archivio());
}
BENCHMARK(BM_LetturaPreventivi)->Unit(benchmark::kMillisecond);

// range(0): 0 = no filter, 1 = the customer filter "ross".
static void BM_CercaPreventivi(benchmark::State &state)
{
    Ambiente a;
    TempoRicerca(state, [&state] {
        auto dlg = std::make_unique<TfrmTrovaPreventivi>(frmPreventivi);
        if (state.range(0) == 1)
            dlg->txtCliente->setText(QStringLiteral("ross"));
        return dlg;
    });
}
BENCHMARK(BM_CercaPreventivi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The export: the archive into the grid as the dialog opens, then the file.
static void BM_EsportaPreventivi(benchmark::State &state)
{
    Ambiente a;
    for (auto _ : state) {
        TfrmExpPreventivi dlg(frmPreventivi);
        dlg.FormShow();
        a.ui->messageAnswers = {mrYes, mrNo};
        dlg.cmdEsportaClick();
        state.PauseTiming();
        if (dlg.grdRecords->rowCount() != kPreventivi)
            state.SkipWithError("not every quote in the grid");
        a.ui->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EsportaPreventivi)->Unit(benchmark::kMillisecond);
