/*
 * Gives the booked-days list its window caption; the base class does the rest.
 */
#include "planner/RiepPrenotazioni.h"

TfrmRiepPrenotazioni *frmRiepPrenotazioni = nullptr;

TfrmRiepPrenotazioni::TfrmRiepPrenotazioni(QWidget *owner) : TElencoGiorni(QStringLiteral(" Riepilogo prenotazioni veicolo"), owner) {}
