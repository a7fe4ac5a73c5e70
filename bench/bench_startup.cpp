// Times the start-up that creates every form of the program: all
// at once, and as the program does it, the login first and the other forms
// in turns of the event loop while the user types.
#include "platform/Form.h"
#include "shell/Startup.h"
#include "Supporto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

// The start-up is what these benchmarks time.
[[maybe_unused]] const bool kSenzaAvvio = SaltaAvvio();

bool tuttiCreati()
{
    const auto forms = FormsAvvio();
    return std::all_of(forms.begin(), forms.end(), [](TForm *f) { return f != nullptr; });
}

// The first form of the list not made yet: the one a turn works on.
std::size_t inCorso()
{
    const auto forms = FormsAvvio();
    return std::size_t(std::find(forms.begin(), forms.end(), nullptr) - forms.begin());
}

// The login form, then the event loop turned until every form exists: the
// longest turn is how long a key typed into the login can wait.
void Avvio(benchmark::State &state)
{
    // TRIVANTA_BENCH_TURNI=n lists the turns longer than n ms (20 when n is not a number).
    const bool elenca = qEnvironmentVariableIsSet("TRIVANTA_BENCH_TURNI");
    bool numero = false;
    const int soglia = qEnvironmentVariableIntValue("TRIVANTA_BENCH_TURNI", &numero);
    const qint64 sogliaNs = qint64(numero && soglia > 0 ? soglia : 20) * 1'000'000;
    double login = 0, turnoMassimo = 0, tutti = 0;
    int turni = 0;
    Cronometro c(state);
    for (auto _ : state) {
        c.Parti();
        QElapsedTimer t;
        t.start();
        AvviaForms();
        qint64 prima = t.nsecsElapsed();
        login = double(prima) / 1e6;
        qint64 massimo = 0;
        turni = 0;
        while (!tuttiCreati()) {
            const std::size_t prima_forma = inCorso();
            QCoreApplication::processEvents();
            const qint64 ora = t.nsecsElapsed();
            // The forms finished in the turn, by number and class; a turn that
            // finishes none ran one step of a form built in steps.
            if (elenca && ora - prima > sogliaNs) {
                const std::size_t dopo = inCorso();
                fprintf(stderr, "turn of %.1f ms:", double(ora - prima) / 1e6);
                for (std::size_t i = prima_forma; i < dopo; ++i)
                    fprintf(stderr, " form %zu (%s)", i, FormsAvvio()[i]->metaObject()->className());
                fprintf(stderr, dopo == prima_forma ? " a step of form %zu\n" : "\n", prima_forma);
            }
            massimo = std::max(massimo, ora - prima);
            prima = ora;
            ++turni;
        }
        c.Ferma();
        tutti = double(t.nsecsElapsed()) / 1e6;
        turnoMassimo = double(massimo) / 1e6;
        DistruggiForms();
        QCoreApplication::processEvents();
    }
    state.counters["login_ms"] = login;
    state.counters["turno_max_ms"] = turnoMassimo;
    state.counters["tutti_ms"] = tutti;
    state.counters["turni"] = turni;
}

} // namespace

// First: the first start-up of the process, on fresh memory, as the program
// has it (run the binary again for more first-use figures).
static void BM_AvvioPrimoUso(benchmark::State &state) { Avvio(state); }
BENCHMARK(BM_AvvioPrimoUso)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_AvvioTurni(benchmark::State &state) { Avvio(state); }
BENCHMARK(BM_AvvioTurni)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_CreaForms(benchmark::State &state)
{
    Cronometro c(state);
    for (auto _ : state) {
        c.Parti();
        CreaForms();
        c.Ferma();
        DistruggiForms();
    }
}
BENCHMARK(BM_CreaForms)->UseManualTime()->Unit(benchmark::kMillisecond);
