// The data check and the XML file of a 50-line invoice with mixed rates and
// natures: the check alone, and the check with the document it releases; the
// same invoice shown on the form and the form emptied again.
#include "invoices/ControlloFattura.h"
#include "invoices/FatturaCompilata.h"
#include "invoices/FatturaXml.h"
#include "support/ScriptedUi.h"
#include "support/FormsProva.h"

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

} // namespace

// Its start-up creates no form: each benchmark makes the forms it times.
const std::vector<FormProva> kFormsProva = {};
