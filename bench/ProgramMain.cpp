// The main of the benchmarks that link the shell: the application readied as the program readies it.
#include "Supporto.h"
#include "shell/Startup.h"

int main(int argc, char **argv) { return EseguiBenchmark(argc, argv, &PreparaApplicazione); }
