// The main of the benchmarks of modules: the application readied for their windows.
#include "Supporto.h"
#include "common/forms/AvvioModuli.h"

int main(int argc, char **argv) { return EseguiBenchmark(argc, argv, &PreparaModuli); }
