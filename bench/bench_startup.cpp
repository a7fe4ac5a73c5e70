// Times the start-up that creates every form of the program (offscreen).
#include "platform/Form.h"
#include "shell/Startup.h"

#include <benchmark/benchmark.h>

static void BM_CreaForms(benchmark::State &state)
{
    for (auto _ : state) {
        CreaForms();
        state.PauseTiming();
        DistruggiForms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreaForms)->Unit(benchmark::kMillisecond);
