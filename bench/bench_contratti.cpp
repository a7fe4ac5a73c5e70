// Times the contract lists over 20,000 contracts of one year (".nsc"): the
// search from the click on "Cerca" to the filled list, without a filter and
// with the customer filter, warm and as the first use of a new process, and the
// export (grid filled when the dialog opens, then "Contratti_NSC.xls" written).
// BM_LetturaContratti reads the same file, for the ratio. The archive is
// written once into TRIVANTA_BENCH_DIR and kept.
#include "common/storage/AppDir.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/ExpContratti.h"
#include "contracts/TrovaContrattiNSC.h"
#include "platform/Form.h"
#include "support/ScriptedUi.h"
#include "Supporto.h"
#include "support/FormsProva.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kContratti = 20000;

QString cartella() { return CartellaBench() + QStringLiteral("/contratti"); }
QString archivio() { return cartella() + QStringLiteral("/2024.nsc"); }

void preparaArchivio()
{
    QDir().mkpath(cartella());
    static const char *cognomi[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo",
                                    "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Rossetti"};
    PreparaFile(archivio(), qint64(kContratti) * qint64(sizeof(TRecContrattoNSC)),
                [](int i) {
                    TRecContrattoNSC r{};
                    r.Ditta = QStringLiteral("Noleggi Romagna S.r.l.");
                    r.NumContratto = QString::number(i + 1);
                    r.Data = QStringLiteral("%1/%2/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
                    r.Luogo = QStringLiteral("Forlì");
                    r.Cliente = QString::fromLatin1(cognomi[i % 15]) + QStringLiteral(" Mario %1").arg(i % 997);
                    r.CodFisc = QStringLiteral("RSSMRA80A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')) + u'Z';
                    r.ComuneRes = QStringLiteral("Cesena");
                    r.Marca = QStringLiteral("Fiat Panda");
                    r.Targa = QStringLiteral("AB%1CD").arg(i % 1000, 3, 10, QLatin1Char('0'));
                    r.DataInizio = r.Data.get();
                    r.DataFine = r.Data.get();
                    r.Totale = QStringLiteral("%1,00").arg(40 + i % 500);
                    r.Note = QStringLiteral("Contratto numero %1 & città <€>").arg(i);
                    r.DaSaldare = FlagSiNo(i % 10 == 0);
                    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
                },
                kContratti);
}

struct Ambiente {
    ScriptedUiScope ui;
    Ambiente()
    {
        preparaArchivio();
        SetAppDir(cartella());
        frmContrattiNSC = new TfrmContrattiNSC;
        frmContrattiNSC->lblFile->setText(archivio());
    }
    ~Ambiente()
    {
        delete frmContrattiNSC;
        frmContrattiNSC = nullptr;
        SetAppDir(QString());
    }
};

} // namespace

static void BM_LetturaContratti(benchmark::State &state)
{
    preparaArchivio();
    TempoLettura(state, archivio());
}
BENCHMARK(BM_LetturaContratti)->Unit(benchmark::kMillisecond);

namespace {

// A new search dialog, with the customer filter "ross" when asked.
std::unique_ptr<TfrmCercaSchede> ricerca(bool filtro)
{
    auto dlg = std::make_unique<TfrmTrovaContrattiNSC>(frmContrattiNSC);
    if (filtro)
        dlg->txtCliente->setText(QStringLiteral("ross"));
    return dlg;
}

} // namespace

// range(0): 0 = no filter, 1 = the customer filter "ross".
static void BM_CercaContratti(benchmark::State &state)
{
    Ambiente a;
    TempoRicerca(state, archivio(), [&state] { return ricerca(state.range(0) == 1); });
}
BENCHMARK(BM_CercaContratti)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same search as the first use of a new process.
static void BM_CercaContrattiPrimaVolta(benchmark::State &state)
{
    Ambiente a;
    RicercaPrimaVolta(state, QStringLiteral("BM_CercaContrattiPrimaVolta/%1").arg(state.range(0)), archivio(),
                      [&state] { return ricerca(state.range(0) == 1); }, [] { frmContrattiNSC->Show(); });
}
BENCHMARK(BM_CercaContrattiPrimaVolta)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The export: the archive into the grid as the dialog opens, then the file.
static void BM_EsportaContratti(benchmark::State &state)
{
    Ambiente a;
    Cronometro c(state, archivio());
    for (auto _ : state) {
        c.Parti();
        TfrmExpContratti dlg(frmContrattiNSC);
        dlg.FormShow();
        a.ui->messageAnswers = {mrYes, mrNo};
        dlg.cmdEsportaClick();
        c.Ferma();
        if (dlg.grdRecords->rowCount() != kContratti)
            state.SkipWithError("not every contract in the grid");
        a.ui->clear();
    }
}
BENCHMARK(BM_EsportaContratti)->UseManualTime()->Unit(benchmark::kMillisecond);

// Its start-up creates no form: each benchmark makes the forms it times.
const std::vector<FormProva> kFormsProva = {};
