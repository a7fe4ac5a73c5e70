#include "common/lists/PrimoUso.h"
#include "common/controls/Attesa.h"
#include "common/lists/RigaLista.h"
#include "common/lists/RigheElenco.h"
#include "platform/system/FileIo.h"
#include "platform/system/Memoria.h"
#include "platform/system/Parallelo.h"
#include "platform/system/Processo.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace PrimoUso {

// The sizes the header gives for the platform's mechanisms.
static_assert(kBloccoMappato == std::size_t(32) << 20,
              "kBloccoMappato (platform/system/Memoria.h) changed: PrimoUso.h gives its figure, 32 MB, and changes with it");
static_assert(kAreneHeap == 1,
              "kAreneHeap (platform/system/Processo.h) changed: PrimoUso.h gives its figure, one arena, and changes with it");
static_assert(AreaBlocchi::kAreeTenute == 2, "AreaBlocchi::kAreeTenute (platform/system/Memoria.h) changed: PrimoUso.h "
                                             "gives its figure, two areas, and changes with it");

namespace {

// What a thread makes on its first long list: its read buffer and its line buffer.
void preparaFilo()
{
    PreparaBufferLettura(kByteLettura);
    RigaLista::Prepara();
}

// The memory of a list of the archive: the places and keys of every record
// and room for the first texts, or with tuttiITesti for every record's.
void preparaElenco(const QString &archivio, int dimensione, bool tuttiITesti)
{
    const std::size_t righe = RigheElenco::RigheInArea(archivio, dimensione);
    if (righe == 0)
        return;
    const std::size_t testi = tuttiITesti ? righe * kTestoRiga : std::min(righe * kTestoRiga, kPrimiTesti);
    AreaBlocchi::PreparaInDisparte(std::min(righe * RigheElenco::BytePostoEChiave() + testi, kMassimo));
}

} // namespace

void AvvioProcesso() { PreparaMemoria(kPassoHeap); }

void AvvioApplicazione()
{
    AreaBlocchi::Tieni(kTenuta);
    // The calling thread reads a part of each list too.
    preparaFilo();
    AvviaFili(&preparaFilo);
}

void Accesso()
{
    RitoccaBufferLettura();
    InOgniFilo(&RitoccaBufferLettura);
    // Once the main window is painted.
    QTimer::singleShot(200, QCoreApplication::instance(), [] { CursoreAttesa::Prepara(); });
}

void RicercaMostrata(const QString &archivio, int dimensione, bool tuttiITesti)
{
    PrevediLettura(archivio);
    preparaElenco(archivio, dimensione, tuttiITesti);
}

void CercaPremuto(const QString &archivio, int dimensione) { preparaElenco(archivio, dimensione, true); }

} // namespace PrimoUso
