// The main of the benchmarks of modules: the application readied for their
// windows; a first use starts after the benchmark's own start-up, which
// creates the forms of its kFormsProva.
#include "Supporto.h"
#include "common/forms/AvvioModuli.h"
#include "common/lists/PrimoUso.h"
#include "support/FormsProva.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    return EseguiBenchmark(
        argc, argv,
        [] {
            PrimoUso::AvvioApplicazione();
            PreparaModuli();
        },
        [] {
            // The forms made, the pending polish done.
            CreaFormsProva();
            QCoreApplication::processEvents();
        },
        &DistruggiFormsProva);
}
