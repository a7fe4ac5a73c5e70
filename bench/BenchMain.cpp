// The body of every benchmark's main: memory prepared as the program's own
// main does, the application offscreen and readied by prepara, then the benchmarks.
#include "Supporto.h"
#include "platform/Form.h"
#include "platform/Memoria.h"

int EseguiBenchmark(int argc, char **argv, void (*prepara)())
{
    PreparaMemoria();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    prepara();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
