// Times the warehouse lists over 20,000 articles ("Magazzino.pro", 98 MB): the
// search with no filter (warm and as the first use of a new process) and the
// import dialogs' search (click on "Cerca" to the filled list), the low-stock
// and value lists (dialog shown to filled list), the export (grid filled, then
// "Magazzino.xls" written) and one import with stock update.
// BM_LetturaMagazzino reads the same file, for the ratio. The archive is
// written once into TRIVANTA_BENCH_DIR and kept; the import works on a copy.
#include "common/storage/AppDir.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "documents/Preventivi.h"
#include "invoices/ImportaMagazzino.h"
#include "platform/Form.h"
#include "support/ScriptedUi.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"
#include "warehouse/ValoreTotale.h"
#include "Supporto.h"
#include "common/text/Testo.h"
#include "support/FormsProva.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

constexpr int kArticoli = 20000;

QString cartella() { return CartellaBench() + QStringLiteral("/magazzino"); }
QString archivio() { return cartella() + QStringLiteral("/Magazzino.pro"); }

void preparaArchivio()
{
    QDir().mkpath(cartella());
    static const char *marche[] = {"Bosch", "Magneti Marelli", "Valeo", "Brembo", "Pirelli", "Michelin", "Varta"};
    PreparaFile(archivio(), qint64(kArticoli) * qint64(sizeof(TRecArticolo)),
                [](int i) {
                    TRecArticolo r{};
                    r.Codice = QStringLiteral("ART-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
                    r.Tipologia = QStringLiteral("Ricambi");
                    r.Marca = QString::fromLatin1(marche[i % 7]);
                    r.Modello = QStringLiteral("M%1").arg(i % 113);
                    r.Descrizione = QStringLiteral("Articolo di ricambio n. %1 & accessori <€>").arg(i);
                    r.Fornitore = QStringLiteral("Ricambi Sud S.r.l.");
                    r.Costo = QStringLiteral("%1,50").arg(i % 90 + 1);
                    r.Giacenza = QString::number(i % 40);
                    r.Sottoscorta = QString::number(i % 7);
                    r.Valore = QStringLiteral("%1,00").arg((i % 90 + 1) * (i % 40));
                    r.Prezzo = QStringLiteral("%1,00").arg(i % 200 + 5);
                    r.PercIva = QStringLiteral("22,00");
                    r.Collocazione = QStringLiteral("Scaffale %1").arg(i % 30);
                    r.Note = QStringLiteral("Nota dell'articolo %1").arg(i);
                    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
                },
                kArticoli);
}

struct Ambiente {
    ScriptedUiScope ui;
    explicit Ambiente(const QString &dir = cartella())
    {
        preparaArchivio();
        SetAppDir(dir);
        frmMagazzino = new TfrmMagazzino;
    }
    ~Ambiente()
    {
        delete frmMagazzino;
        frmMagazzino = nullptr;
        SetAppDir(QString());
    }
};

// From the dialog shown to its filled list.
template <class T> void TempoElenco(benchmark::State &state)
{
    Ambiente a;
    int righe = 0;
    {
        Cronometro c(state, archivio());
        for (auto _ : state) {
            c.Parti();
            T dlg(frmMagazzino);
            dlg.Show();
            QApplication::processEvents();
            c.Ferma();
            righe = dlg.lstRecords->Count();
            if (!a.ui->texts(QStringLiteral("error")).isEmpty())
                state.SkipWithError("the list was not built");
        }
    }
    state.counters["righe"] = righe;
}

} // namespace

static void BM_LetturaMagazzino(benchmark::State &state)
{
    preparaArchivio();
    TempoLettura(state, archivio());
}
BENCHMARK(BM_LetturaMagazzino)->Unit(benchmark::kMillisecond);

namespace {

// A new article search, called from the warehouse register.
std::unique_ptr<TfrmCercaSchede> ricercaArticoli()
{
    auto d = std::make_unique<TfrmTrovaMagazzino>(frmMagazzino);
    d->lblMemory->setText(QStringLiteral("magazzino"));
    return d;
}

} // namespace

static void BM_CercaArticoli(benchmark::State &state)
{
    Ambiente a;
    TempoRicerca(state, archivio(), ricercaArticoli);
}
BENCHMARK(BM_CercaArticoli)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same search as the first use of a new process.
static void BM_CercaArticoliPrimaVolta(benchmark::State &state)
{
    Ambiente a;
    RicercaPrimaVolta(state, QStringLiteral("BM_CercaArticoliPrimaVolta"), archivio(), ricercaArticoli,
                      [] { frmMagazzino->Show(); });
}
BENCHMARK(BM_CercaArticoliPrimaVolta)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_Sottoscorta(benchmark::State &state) { TempoElenco<TfrmSottoscorta>(state); }
BENCHMARK(BM_Sottoscorta)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_ValoreTotale(benchmark::State &state) { TempoElenco<TfrmValoreTotale>(state); }
BENCHMARK(BM_ValoreTotale)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_EsportaMagazzino(benchmark::State &state)
{
    Ambiente a;
    Cronometro c(state, archivio());
    for (auto _ : state) {
        c.Parti();
        TfrmExpMagazzino dlg(frmMagazzino);
        dlg.FormShow();
        a.ui->messageAnswers = {mrYes, mrNo};
        dlg.cmdEsportaClick();
        c.Ferma();
        if (dlg.grdRecords->rowCount() != kArticoli)
            state.SkipWithError("not every article in the grid");
        a.ui->clear();
    }
}
BENCHMARK(BM_EsportaMagazzino)->UseManualTime()->Unit(benchmark::kMillisecond);

// The import dialog's search with no filter.
static void BM_CercaImportazione(benchmark::State &state)
{
    Ambiente a;
    TempoRicerca(state, archivio(), [] { return std::make_unique<TfrmImportaMagazzino>(frmMagazzino); });
}
BENCHMARK(BM_CercaImportazione)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same search in the import dialog of the quote and transport-document lines.
static void BM_CercaImportazioneDocumenti(benchmark::State &state)
{
    Ambiente a;
    TempoRicerca(state, archivio(), [] {
        auto d = std::make_unique<TfrmImportaMagazzinoDoc>(frmMagazzino);
        d->lblMemory->setText(QStringLiteral("pre_art_01"));
        return d;
    });
}
BENCHMARK(BM_CercaImportazioneDocumenti)->UseManualTime()->Unit(benchmark::kMillisecond);

// One import with stock update of the middle article into a quote line (the
// dialog the invoice import shares), after the search (not timed).
static void BM_ImportaConGiacenza(benchmark::State &state)
{
    const QString copia = cartella() + QStringLiteral("/importa");
    QDir().mkpath(copia);
    preparaArchivio();
    QFile::remove(copia + QStringLiteral("/Magazzino.pro"));
    QFile::copy(archivio(), copia + QStringLiteral("/Magazzino.pro"));
    Ambiente a(copia);
    frmPreventivi = new TfrmPreventivi;
    {
        Cronometro c(state);
        for (auto _ : state) {
            TfrmImportaMagazzinoDoc dlg(frmPreventivi);
            dlg.lblMemory->setText(QStringLiteral("pre_art_01"));
            dlg.Show();
            dlg.btnCercaClick();
            dlg.lstRecords->SetItemIndex(kArticoli / 2);
            dlg.txtQuant->setText(QStringLiteral("0"));
            c.Parti();
            dlg.btnAggiornaClick();
            c.Ferma();
            // The dialog hands the article back; the quote writes its own line.
            if (dlg.isVisible() || Trim(dlg.Scelta().Codice).isEmpty())
                state.SkipWithError("the article was not imported");
        }
    }
    delete frmPreventivi;
    frmPreventivi = nullptr;
}
BENCHMARK(BM_ImportaConGiacenza)->UseManualTime()->Unit(benchmark::kMillisecond);

// Its start-up creates no form: each benchmark makes the forms it times.
const std::vector<FormProva> kFormsProva = {};
