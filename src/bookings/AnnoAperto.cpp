#include "bookings/AnnoAperto.h"
#include "bookings/Prenotazioni.h"
#include "common/Testo.h"

QString ArchivioPrenotazioniAperto() { return Trim(frmPrenotazioni->lblFile->text()); }

QString AnnoPrenotazioniAperto() { return Trim(frmPrenotazioni->lblAnnoRit->text()); }
