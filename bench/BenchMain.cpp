// The main of every benchmark: memory prepared as the program's own main
// does, the application offscreen, then the benchmarks.
#include "platform/Form.h"
#include "platform/Processo.h"
#include "shell/Startup.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    PreparaMemoria();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    PreparaApplicazione();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
