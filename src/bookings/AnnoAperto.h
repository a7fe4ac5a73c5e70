#pragma once
#include <QString>

// The year open in the booking form, as its dialogs read it: the archive path
// (lblFile) and the year of the pick-up date (lblAnnoRit), both trimmed.
QString ArchivioPrenotazioniAperto();
QString AnnoPrenotazioniAperto();
