// Times the invoice lists over 10,000 invoices of "Archivio_Fatture.sdi" (234
// MB): the search from the click on "Cerca" to the filled list, without a
// filter and with the customer filter (warm and as the first use of a new
// process), and the unpaid list from its showing to the filled list; the
// export's listing of the whole year into its grid and the grid written to
// "Riepilogo_Fatture.xls"; the income summary of the whole year and the
// turnover chart. BM_LetturaFatture reads the same file, for the ratio. The
// archive is written once into TRIVANTA_BENCH_DIR and kept.
#include "common/storage/AppDir.h"
#include "invoices/ExpFattureXML.h"
#include "reports/MenuRiepCosti.h"
#include "reports/RiepCosti.h"
#include "reports/Statistiche.h"
#include "invoices/Sospese.h"
#include "invoices/TrovaFattureXML.h"
#include "support/ScriptedUi.h"
#include "Supporto.h"
#include "support/FormsProva.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFatture = 10000;

QString cartella() { return CartellaBench() + QStringLiteral("/fatture"); }
QString archivio() { return cartella() + QStringLiteral("/Archivio_Fatture.sdi"); }

void preparaArchivio()
{
    QDir().mkpath(cartella());
    static const char *clienti[] = {"Rossi Trasporti S.r.l.", "Bianchi Noleggi", "Ferrari e Figli S.n.c.",
                                    "Esposito Viaggi", "Romano Logistica S.p.A.", "Colombo Autoservizi"};
    PreparaFile(archivio(), qint64(kFatture) * qint64(sizeof(TRecFattura)),
                [](int i) {
                    TRecFattura r{};
                    r.TipoDocumento = QStringLiteral("TD01 - Fattura");
                    r.Numero = QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'));
                    r.Data = QStringLiteral("%1/%2/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
                    r.Divisa = QStringLiteral("EUR - Euro");
                    r.DenominazioneDitta = QStringLiteral("Trivanta Noleggi S.r.l.");
                    r.DenominazioneCliente = QString::fromLatin1(clienti[i % 6]) + QStringLiteral(" %1").arg(i % 997);
                    r.CodFiscCliente = QStringLiteral("RSSMRA80A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')) + u'Z';
                    r.Causale = QStringLiteral("Noleggio veicolo n. %1").arg(i);
                    r.Annotazioni = QStringLiteral("Fattura di prova %1 & città").arg(i);
                    for (int n = 0; n < 5; ++n) {
                        r.Quant[n] = QStringLiteral("1,00");
                        r.DescBene[n] = QStringLiteral("Giornata di noleggio %1").arg(n + 1);
                        r.PrezzoUni[n] = QStringLiteral("50,0000");
                        r.PercIva[n] = QStringLiteral("22,00");
                        r.PrezzoTot[n] = QStringLiteral("61,0000");
                    }
                    r.TotFattura = QStringLiteral("305,00");
                    for (auto *flag : {&r.DenominazioneDittaInXml, &r.DenominazioneClienteInXml, &r.CodiceDestInXml})
                        *flag = FlagSiNo(true);
                    for (auto *flag : {&r.CognomeDittaInXml, &r.CognomeClienteInXml, &r.PecDestInXml})
                        *flag = FlagSiNo(false);
                    r.Saldata = FlagSiNo(i % 10 != 0);
                    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
                },
                kFatture);
}

struct Ambiente {
    ScriptedUiScope ui;
    Ambiente()
    {
        preparaArchivio();
        SetAppDir(cartella());
    }
    ~Ambiente() { SetAppDir(QString()); }
};

} // namespace

static void BM_LetturaFatture(benchmark::State &state)
{
    preparaArchivio();
    TempoLettura(state, archivio());
}
BENCHMARK(BM_LetturaFatture)->Unit(benchmark::kMillisecond);

namespace {

// A new search dialog, with the customer filter "ross" when asked.
std::unique_ptr<TfrmCercaSchede> ricerca(bool filtro)
{
    auto dlg = std::make_unique<TfrmTrovaFattureXML>();
    if (filtro)
        dlg->txtDenominazioneCliente->setText(QStringLiteral("ross"));
    return dlg;
}

} // namespace

// range(0): 0 = no filter, 1 = the customer filter "ross".
static void BM_CercaFatture(benchmark::State &state)
{
    Ambiente a;
    TempoRicerca(state, archivio(), [&state] { return ricerca(state.range(0) == 1); });
}
BENCHMARK(BM_CercaFatture)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same search as the first use of a new process.
static void BM_CercaFatturePrimaVolta(benchmark::State &state)
{
    Ambiente a;
    RicercaPrimaVolta(state, QStringLiteral("BM_CercaFatturePrimaVolta/%1").arg(state.range(0)), archivio(),
                      [&state] { return ricerca(state.range(0) == 1); });
}
BENCHMARK(BM_CercaFatturePrimaVolta)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The unpaid list, from its showing to the filled list.
static void BM_FattureSospese(benchmark::State &state)
{
    Ambiente a;
    int righe = 0;
    for (auto _ : state) {
        TfrmSospese dlg;
        dlg.FormShow();
        righe = dlg.lstRecords->Count();
        if (righe != kFatture / 10)
            state.SkipWithError("not every unpaid invoice in the list");
    }
    state.counters["righe"] = righe;
}
BENCHMARK(BM_FattureSospese)->Unit(benchmark::kMillisecond);

// The export: every invoice of the year listed in the grid (range 0), or that
// grid written to the spreadsheet file (range 1).
static void BM_EsportaFatture(benchmark::State &state)
{
    Ambiente a;
    TfrmExpFattureXML dlg;
    dlg.txtDataInizio->setText(QStringLiteral("01/01/2024"));
    dlg.txtDataFine->setText(QStringLiteral("31/12/2024"));
    dlg.btnAvantiClick();
    {
        Cronometro c(state, archivio());
        for (auto _ : state) {
            a.ui->messageAnswers = {mrYes, mrNo};
            c.Parti();
            if (state.range(0) == 0)
                dlg.btnAvantiClick();
            else
                dlg.cmdEsportaClick();
            c.Ferma();
            a.ui->clear();
        }
    }
    if (dlg.grdRecords->rowCount() != kFatture)
        state.SkipWithError("not every invoice in the grid");
    state.counters["righe"] = dlg.grdRecords->rowCount();
    if (state.range(0) == 1)
        state.counters["MB"] = double(QFileInfo(cartella() + QStringLiteral("/Riepilogo_Fatture.xls")).size()) / 1e6;
}
BENCHMARK(BM_EsportaFatture)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The income summary of the whole year, without filters: every invoice listed
// and summed; from the archive to the filled list and total.
static void BM_RiepilogoIncassi(benchmark::State &state)
{
    Ambiente a;
    TfrmMenuRiepCosti periodo;
    frmMenuRiepCosti = &periodo;
    periodo.lblDataInizio->setText(QStringLiteral("01/01/2024"));
    periodo.lblDataFine->setText(QStringLiteral("31/12/2024"));
    int righe = 0;
    for (auto _ : state) {
        TfrmRiepCosti riepilogo;
        if (!riepilogo.Riepiloga())
            state.SkipWithError("the summary was not built");
        righe = riepilogo.lstRecords->Count();
    }
    if (righe != kFatture)
        state.SkipWithError("not every invoice in the summary");
    frmMenuRiepCosti = nullptr;
    state.counters["righe"] = righe;
}
BENCHMARK(BM_RiepilogoIncassi)->Unit(benchmark::kMillisecond);

// The turnover chart of the year: from "Apri" to the twelve points.
static void BM_GraficoFatturato(benchmark::State &state)
{
    Ambiente a;
    TfrmStatistiche grafico;
    grafico.txtAnno->setText(QStringLiteral("2024"));
    for (auto _ : state) {
        grafico.btnApriClick();
        if (grafico.ChartStats->Count() != 12)
            state.SkipWithError("the chart was not filled");
    }
}
BENCHMARK(BM_GraficoFatturato)->Unit(benchmark::kMillisecond);

// Its start-up creates no form: each benchmark makes the forms it times.
const std::vector<FormProva> kFormsProva = {};
