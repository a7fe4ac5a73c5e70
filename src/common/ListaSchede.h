#pragma once
// The list dialogs of the registers: the search of an archive by filter texts
// (CercaSchede), the list of fixed-width lines, each carrying the number of the
// record it was built from, the find in the list (TrovaInLista), the list print
// (StampaElenco) and the hand-over of the chosen record (RiprendiScheda).
// A register's dialog declares only its archive, filters, line and hand-over.
#include "common/Archive.h"
#include "common/CercaSchede.h"
#include "common/Scelta.h"
#include "common/DialogoElenco.h"
#include "common/ImportaAnno.h"
#include "common/Layout.h"
#include "common/ModelloElenco.h"
#include "common/Record.h"
#include "common/RigheElenco.h"
#include "common/StampaElenco.h"
#include "common/Testo.h"
#include "common/VistaElenco.h"
