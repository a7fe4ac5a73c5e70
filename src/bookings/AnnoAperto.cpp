/*
 * Reads both answers from the labels of frmPrenotazioni, which must exist already.
 */
#include "bookings/AnnoAperto.h"
#include "bookings/Prenotazioni.h"
#include "common/text/Testo.h"

QString ArchivioPrenotazioniAperto() { return Trim(frmPrenotazioni->lblFile->text()); }

QString AnnoPrenotazioniAperto() { return Trim(frmPrenotazioni->lblAnnoRit->text()); }
