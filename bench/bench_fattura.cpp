// The data check and the XML file of a 50-line invoice with mixed rates and
// natures: the check alone, and the check with the document it releases; the
// same invoice shown on the form and the form emptied again; new invoices
// numbered over 3,000 stored ones on a slow shared folder, as the first ones
// of a process on shares of 0.2 to 20 ms a read too; the first Nuovo of a process over them on a local
// disk.
#include "common/storage/AppDir.h"
#include "common/storage/Archive.h"
#include "common/storage/Scritture.h"
#include "invoices/ControlloFattura.h"
#include "invoices/FatturaCompilata.h"
#include "invoices/FatturaXml.h"
#include "support/ScriptedUi.h"
#include "support/FormsProva.h"
#include "Supporto.h"
#include "platform/system/FileIo.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

DatiFattura Cinquanta()
{
    DatiFattura d = DatiFatturaValida();
    static const char *const iva[] = {"22,00", "10,00", "5,00", "", ""};
    static const char *const natura[] = {"", "", "", "N2.1", "N4"};
    for (int n = 1; n <= 50; ++n) {
        const QString prezzo = QStringLiteral("%1,%2").arg(10 + n).arg(n % 100, 2, 10, QLatin1Char('0'));
        Imposta(d, NomeNumerato("txtQuant", n), QStringLiteral("1,00"));
        Imposta(d, NomeNumerato("txtPrezzoUni", n), prezzo);
        Imposta(d, NomeNumerato("txtDescBene", n), QStringLiteral("Noleggio veicolo & accessori, giorno %1").arg(n));
        Imposta(d, NomeNumerato("txtImponibile", n), prezzo);
        Imposta(d, NomeNumerato("txtPrezzoTot", n), prezzo);
        Imposta(d, NomeNumerato("txtPercIva", n), QString::fromLatin1(iva[n % 5]));
        Imposta(d, NomeNumerato("txtEsenz", n), QString::fromLatin1(natura[n % 5]));
    }
    return d;
}

void BM_ControlloFattura(benchmark::State &state)
{
    const DatiFattura d = Cinquanta();
    for (auto _ : state) {
        const EsitoControllo e = ControllaFattura(d, ComandoControllo::ControlloDati);
        if (e.fallo)
            state.SkipWithError(e.fallo->messaggio.toStdString().c_str());
        benchmark::DoNotOptimize(e.righe.data());
    }
}
BENCHMARK(BM_ControlloFattura)->Unit(benchmark::kMillisecond);

void BM_ControlloEXmlFattura(benchmark::State &state)
{
    const DatiFattura d = Cinquanta();
    for (auto _ : state) {
        const EsitoControllo e = ControllaFattura(d, ComandoControllo::ControlloDati);
        if (e.fallo)
            state.SkipWithError(e.fallo->messaggio.toStdString().c_str());
        const QByteArray xml = FatturaXml(d, e);
        benchmark::DoNotOptimize(xml.constData());
    }
}
BENCHMARK(BM_ControlloEXmlFattura)->Unit(benchmark::kMillisecond);

// The 50-line invoice typed into the form.
void CompilaCinquanta(TfrmFattureXML &form)
{
    form.memIva01->setText(QStringLiteral("22,00"));
    form.memIva02->setText(QStringLiteral("10,00"));
    form.memIva03->setText(QStringLiteral("5,00"));
    form.CaricaAliquote();
    CompilaFattura(&form);
    const DatiFattura d = Cinquanta();
    for (int n = 1; n <= 50; ++n)
        for (const char *famiglia : {"txtQuant", "txtPrezzoUni", "txtDescBene", "txtPercIva", "txtEsenz"})
            SetControlText(form.findChild<QWidget *>(NomeNumerato(famiglia, n)), TestoDi(d, NomeNumerato(famiglia, n)));
}

// The same invoice on the form: the click on "Controlla dati inseriti" (totals,
// check, summary on screen) and the document written from it.
void BM_ControlloDatiForm(benchmark::State &state)
{
    ScriptedUiScope ui;
    TfrmFattureXML form;
    CompilaCinquanta(form);
    form.btnSezioneBlu_05Click();
    for (auto _ : state) {
        ui->clear();
        form.btnControlloDatiClick();
        if (!form.btnCreaXML->isEnabled())
            state.SkipWithError(ui->last().text.toStdString().c_str());
        const DatiFattura letti = form.DatiScheda();
        const QByteArray xml = FatturaXml(letti, ControllaFattura(letti, ComandoControllo::ControlloDati));
        benchmark::DoNotOptimize(xml.constData());
    }
}
BENCHMARK(BM_ControlloDatiForm)->Unit(benchmark::kMillisecond);

// The stored invoice shown on the form, as browsing the archive or a pick from
// a list shows it, then the form emptied for a new one ("Nuovo").
void BM_MostraFattura(benchmark::State &state)
{
    ScriptedUiScope ui;
    TfrmFattureXML form;
    CompilaCinquanta(form);
    TRecFattura r{};
    FormToRecord(&form, r);
    for (auto _ : state) {
        form.CaricaScheda(r, 1);
        form.cmdNuovoClick();
    }
    if (!ui->shown.empty())
        state.SkipWithError(ui->last().text.toStdString().c_str());
}
BENCHMARK(BM_MostraFattura)->Unit(benchmark::kMillisecond);

// An archive of n invoices of the year, numbered from 1, made once.
void PreparaFatture(const QString &file, int n, const QString &anno)
{
    PreparaFile(file, qint64(n) * qint64(sizeof(TRecFattura)),
                [&](int i) {
                    TRecFattura r{};
                    r.Numero = QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'));
                    r.Data = QStringLiteral("%1/%2/").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0')) + anno;
                    r.DenominazioneCliente = QStringLiteral("Cliente %1").arg(i);
                    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
                },
                n);
}

// Two new invoices over 3,000 of this year on a shared folder where each read
// of 256 KB takes 20 ms (about 12 MB/s): the seconds of the first Nuovo, the
// Salva after it, the second Nuovo and the second Salva, as counters.
void BM_NumeriSuCartellaLenta(benchmark::State &state)
{
    constexpr int kFatture = 3000;
    const QString anno = QString::number(QDate::currentDate().year());
    const QString cartella = CartellaBench() + QStringLiteral("/numeri");
    const QString originale = cartella + QStringLiteral("/fatture_") + anno;
    QDir().mkpath(cartella);
    PreparaFatture(originale, kFatture, anno);
    SetAppDir(cartella);
    {
        ScriptedUiScope ui;
        TfrmFattureXML form;
        for (auto _ : state) {
            QFile::remove(ArchivioFatture());
            QFile::remove(LogScritture(ArchivioFatture()));
            QFile::copy(originale, ArchivioFatture());
            SetReadRate(kByteLettura * 50);
            QElapsedTimer t;
            double secondi[4] = {};
            for (int i = 0; i < 2; ++i) {
                t.start();
                form.cmdNuovoClick();
                secondi[2 * i] = double(t.nsecsElapsed()) / 1e9;
                const QString numero = form.txtNumero->text(), data = form.txtData->text();
                CompilaFattura(&form);
                form.txtNumero->setText(numero);
                form.txtData->setText(data);
                ui->clear();
                t.start();
                form.cmdSalvaClick();
                secondi[2 * i + 1] = double(t.nsecsElapsed()) / 1e9;
            }
            SetReadRate(0);
            if (Archive<TRecFattura>(ArchivioFatture()).Count() != kFatture + state.range(1) / 2)
                state.SkipWithError(ui->shown.empty() ? "not stored" : ui->last().text.toStdString().c_str());
            state.counters["nuovo1_s"] = secondi[0];
            state.counters["salva1_s"] = secondi[1];
            state.counters["nuovo2_s"] = secondi[2];
            state.counters["salva2_s"] = secondi[3];
        }
    }
    SetAppDir(QString());
}
BENCHMARK(BM_NumeriSuCartellaLenta)->Iterations(1)->Unit(benchmark::kSecond);

// New invoices over 3,000 of this year (or the fourth argument's number), as
// the first ones of this process, on a shared folder where each read waits
// the third argument's microseconds (a network file system, as the system
// reports one): Nuovo, Salva, Nuovo, Salva, each timed (wall and processor
// time, page faults, reads); the first argument 1: the disk keeps whole
// seconds too, and every one of them reads the archive whole; the second:
// how many of the four steps run (1: the first Nuovo alone). Run it once per
// process (hyperfine, or a loop).
void BM_NumeriSuCondivisa(benchmark::State &state)
{
    const int fatture = int(state.range(3));
    const QString anno = QString::number(QDate::currentDate().year());
    const QString originale = CartellaBench() + QStringLiteral("/condivisa_%1_").arg(fatture) + anno;
    PreparaFatture(originale, fatture, anno);
    QTemporaryDir cartella(CartellaBench() + QStringLiteral("/condivisa_XXXXXX"));
    SetAppDir(cartella.path());
    {
        ScriptedUiScope ui;
        TfrmFattureXML form;
        QFile::copy(originale, ArchivioFatture());
        for (auto _ : state) {
            SetTempiInSecondi(state.range(0));
            SetFileSystemInRete(true);
            SetReadLatency(int(state.range(2)));
            const char *const nomi[] = {"nuovo1", "salva1", "nuovo2", "salva2"};
            for (int i = 0; i < state.range(1); ++i) {
                const qint64 letture = ReadsDone();
                Orologio o;
                o.Parti();
                if (i % 2 == 0) {
                    form.cmdNuovoClick();
                } else {
                    ui->clear();
                    form.cmdSalvaClick();
                }
                const Misura m = o.Ferma();
                const std::string nome = nomi[i];
                state.counters[nome + "_ms"] = m.muro * 1000;
                state.counters[nome + "_cpu_ms"] = m.cpu * 1000;
                state.counters[nome + "_fault"] = m.fault;
                state.counters[nome + "_letture"] = double(ReadsDone() - letture);
                if (i % 2 == 0) {
                    const QString numero = form.txtNumero->text(), data = form.txtData->text();
                    CompilaFattura(&form);
                    form.txtNumero->setText(numero);
                    form.txtData->setText(data);
                }
            }
            SetReadLatency(0);
            SetFileSystemInRete(std::nullopt);
            SetTempiInSecondi(0);
            if (Archive<TRecFattura>(ArchivioFatture()).Count() != fatture + state.range(1) / 2)
                state.SkipWithError(ui->shown.empty() ? "not stored" : ui->last().text.toStdString().c_str());
        }
    }
    SetAppDir(QString());
}
BENCHMARK(BM_NumeriSuCondivisa)
    ->ArgNames({"secondi", "passi", "us", "fatture"})
    ->Args({0, 4, 20000, 3000})
    ->Args({1, 4, 20000, 3000})
    ->Args({0, 1, 20000, 3000})
    ->Args({1, 4, 500, 3000})
    ->Args({0, 1, 200, 3000})
    ->Args({0, 1, 500, 3000})
    ->Args({0, 1, 1000, 3000})
    ->Args({0, 1, 1500, 3000})
    ->Args({0, 1, 500, 30000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The first Nuovo of this process over 3,000 invoices of this year on a local
// disk, the archive in the page cache, then a second one where the disk keeps
// whole seconds (it reads the archive whole again): wall and processor time,
// page faults, and the resident memory each leaves behind it (rss_KB: after
// the Nuovo less before it). Run it once per process (hyperfine, or a loop).
void BM_PrimoNuovo(benchmark::State &state)
{
    constexpr int kFatture = 3000;
    const QString anno = QString::number(QDate::currentDate().year());
    const QString originale = CartellaBench() + QStringLiteral("/primo_nuovo_") + anno;
    PreparaFatture(originale, kFatture, anno);
    QTemporaryDir cartella(CartellaBench() + QStringLiteral("/primo_XXXXXX"));
    SetAppDir(cartella.path());
    {
        ScriptedUiScope ui;
        TfrmFattureXML form;
        QFile::copy(originale, ArchivioFatture());
        for (auto _ : state) {
            double ms[2] = {}, cpu[2] = {}, fault[2] = {}, rss[2] = {};
            for (int i = 0; i < 2; ++i) {
                SetTempiInSecondi(i);
                const qint64 prima = ValoreProcKb("/proc/self/status", "VmRSS:");
                Orologio o;
                o.Parti();
                form.cmdNuovoClick();
                const Misura m = o.Ferma();
                rss[i] = double(ValoreProcKb("/proc/self/status", "VmRSS:") - prima);
                ms[i] = m.muro * 1000;
                cpu[i] = m.cpu * 1000;
                fault[i] = m.fault;
                if (form.txtNumero->text() != QStringLiteral("03001"))
                    state.SkipWithError("the number proposed is not 03001");
            }
            SetTempiInSecondi(0);
            state.counters["nuovo1_ms"] = ms[0];
            state.counters["nuovo1_cpu_ms"] = cpu[0];
            state.counters["nuovo1_fault"] = fault[0];
            state.counters["nuovo1_rss_KB"] = rss[0];
            state.counters["nuovo2_ms"] = ms[1];
            state.counters["nuovo2_cpu_ms"] = cpu[1];
            state.counters["nuovo2_fault"] = fault[1];
            state.counters["nuovo2_rss_KB"] = rss[1];
        }
    }
    SetAppDir(QString());
}
BENCHMARK(BM_PrimoNuovo)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// Its start-up creates no form: each benchmark makes the forms it times.
const std::vector<FormProva> kFormsProva = {};
