#include "common/forms/AvvioModuli.h"
#include "common/messages/ErroriFile.h"
#include "common/controls/Tasti.h"
#include "platform/Ambiente.h"
#include "platform/Processo.h"

void PreparaModuli(const std::function<void()> &perFilo)
{
    PreparaFili(perFilo);
    PreparaQt();
    MostraRipristini();
    InvioPremePulsanti();
}
