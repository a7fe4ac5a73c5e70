// Times the quote and transport-document lists over 20,000 documents of one
// year (".pre", ".ddt"): the search from the click on "Cerca" to the filled
// list, without a filter and with the customer filter, warm and on the first
// use in a process; and the quote export (grid filled when the dialog opens,
// then "Preventivi.xls" written). BM_LetturaPreventivi and BM_LetturaDDT read
// the same files, for the ratio. The archives are written once into
// TRIVANTA_BENCH_DIR and kept.
#include "common/storage/AppDir.h"
#include "documents/DDT.h"
#include "documents/ExpPreventivi.h"
#include "documents/Preventivi.h"
#include "documents/TrovaDDT.h"
#include "documents/TrovaPreventivi.h"
#include "platform/Form.h"
#include "support/ScriptedUi.h"
#include "Supporto.h"
#include "support/FormsProva.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kDocumenti = 20000;

QString cartella() { return CartellaBench() + QStringLiteral("/preventivi"); }
QString archivioPreventivi() { return cartella() + QStringLiteral("/2024.pre"); }
QString archivioDDT() { return cartella() + QStringLiteral("/2024.ddt"); }

// The fields both kinds of document share.
template <class TRec> QByteArray documento(int i)
{
    static const char *cognomi[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo",
                                    "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Rossetti"};
    TRec r{};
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
    r.Note = QStringLiteral("Documento numero %1 & città <€>").arg(i);
    r.Saldata = FlagSiNo(i % 10 == 0);
    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
}

void preparaArchivi()
{
    QDir().mkpath(cartella());
    PreparaFile(archivioPreventivi(), qint64(kDocumenti) * qint64(sizeof(TRecPreventivo)), documento<TRecPreventivo>,
                kDocumenti);
    PreparaFile(archivioDDT(), qint64(kDocumenti) * qint64(sizeof(TRecDDT)), documento<TRecDDT>, kDocumenti);
}

// The document forms with their year open, as the searches find them.
struct Ambiente {
    ScriptedUiScope ui;
    Ambiente()
    {
        preparaArchivi();
        SetAppDir(cartella());
        frmPreventivi = new TfrmPreventivi;
        frmPreventivi->lblFile->setText(archivioPreventivi());
        frmDDT = new TfrmDDT;
        frmDDT->lblFile->setText(archivioDDT());
    }
    ~Ambiente()
    {
        delete frmPreventivi;
        frmPreventivi = nullptr;
        delete frmDDT;
        frmDDT = nullptr;
        SetAppDir(QString());
    }
};

// A new search dialog of the kind, with the customer filter "ross" when asked.
template <class TDlg> std::function<std::unique_ptr<TfrmCercaSchede>()> ricerca(TDocumento *form, bool filtro)
{
    return [form, filtro] {
        auto dlg = std::make_unique<TDlg>(form);
        if (filtro)
            dlg->txtCliente->setText(QStringLiteral("ross"));
        return dlg;
    };
}

} // namespace

static void BM_LetturaPreventivi(benchmark::State &state)
{
    preparaArchivi();
    TempoLettura(state, archivioPreventivi());
}
BENCHMARK(BM_LetturaPreventivi)->Unit(benchmark::kMillisecond);

static void BM_LetturaDDT(benchmark::State &state)
{
    preparaArchivi();
    TempoLettura(state, archivioDDT());
}
BENCHMARK(BM_LetturaDDT)->Unit(benchmark::kMillisecond);

// range(0): 0 = no filter, 1 = the customer filter "ross".
static void BM_CercaPreventivi(benchmark::State &state)
{
    Ambiente a;
    TempoRicerca(state, archivioPreventivi(), ricerca<TfrmTrovaPreventivi>(frmPreventivi, state.range(0) == 1));
}
BENCHMARK(BM_CercaPreventivi)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_CercaDDT(benchmark::State &state)
{
    Ambiente a;
    TempoRicerca(state, archivioDDT(), ricerca<TfrmTrovaDDT>(frmDDT, state.range(0) == 1));
}
BENCHMARK(BM_CercaDDT)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same searches as the first use of a new process.
static void BM_CercaPreventiviPrimaVolta(benchmark::State &state)
{
    Ambiente a;
    RicercaPrimaVolta(state, QStringLiteral("BM_CercaPreventiviPrimaVolta/%1").arg(state.range(0)),
                      archivioPreventivi(), ricerca<TfrmTrovaPreventivi>(frmPreventivi, state.range(0) == 1),
                      [] { frmPreventivi->Show(); });
}
BENCHMARK(BM_CercaPreventiviPrimaVolta)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_CercaDDTPrimaVolta(benchmark::State &state)
{
    Ambiente a;
    RicercaPrimaVolta(state, QStringLiteral("BM_CercaDDTPrimaVolta/%1").arg(state.range(0)), archivioDDT(),
                      ricerca<TfrmTrovaDDT>(frmDDT, state.range(0) == 1), [] { frmDDT->Show(); });
}
BENCHMARK(BM_CercaDDTPrimaVolta)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The export: the archive into the grid as the dialog opens, then the file.
static void BM_EsportaPreventivi(benchmark::State &state)
{
    Ambiente a;
    Cronometro c(state, archivioPreventivi());
    for (auto _ : state) {
        c.Parti();
        TfrmExpPreventivi dlg(frmPreventivi);
        dlg.FormShow();
        a.ui->messageAnswers = {mrYes, mrNo};
        dlg.cmdEsportaClick();
        c.Ferma();
        if (dlg.grdRecords->rowCount() != kDocumenti)
            state.SkipWithError("not every quote in the grid");
        a.ui->clear();
    }
}
BENCHMARK(BM_EsportaPreventivi)->UseManualTime()->Unit(benchmark::kMillisecond);

// Its start-up creates no form: each benchmark makes the forms it times.
const std::vector<FormProva> kFormsProva = {};
