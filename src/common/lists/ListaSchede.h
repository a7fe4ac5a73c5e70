#pragma once
// The list dialogs of the registers: the search of an archive by filter texts
// (CercaSchede), the list of fixed-width lines, each carrying the number of the
// record it was built from, the find in the list (TrovaInLista), the list print
// (StampaElenco) and the hand-over of the chosen record (RiprendiScheda).
// A register's dialog declares only its archive, filters, line and hand-over.
#include "common/storage/Archive.h"
#include "common/lists/CercaSchede.h"
#include "common/lists/Scelta.h"
#include "common/lists/DialogoElenco.h"
#include "common/lists/ImportaAnno.h"
#include "common/controls/Layout.h"
#include "common/lists/ModelloElenco.h"
#include "common/storage/Record.h"
#include "common/lists/RigheElenco.h"
#include "common/output/StampaElenco.h"
#include "common/text/Testo.h"
#include "common/lists/VistaElenco.h"
