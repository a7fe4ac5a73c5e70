/*
 * Defines the dialog's shared pointer, null at first, and its constructor.
 */
#include "planner/Disponibilita.h"

TfrmDisponibilita *frmDisponibilita = nullptr;

TfrmDisponibilita::TfrmDisponibilita(QWidget *owner) : TElencoGiorni(QStringLiteral(" Riepilogo prenotazioni veicolo"), owner) {}
