// The main of the tests of the platform alone: its workers and Qt readied as
// the program readies them.
#include "support/TestMain.h"
#include "platform/Ambiente.h"
#include "platform/Parallelo.h"

int main(int argc, char **argv)
{
    return EseguiProve(argc, argv, [] {
        AvviaFili();
        PreparaQt();
    });
}
