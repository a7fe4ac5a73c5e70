#pragma once
// Creates every form of the program once, in the fixed start-up order, each into
// its global instance; the login form comes first.
#include <vector>

class TForm;

// Readies the application before any form exists: Qt in Italian, the font
// families, Enter on the focused button. The program and the tests call it.
void PreparaApplicazione();
// The hooks start-up sets: those of the module windows (ImpostaGanciModuli),
// what common asks of the shell and the pickers by record type. Tests set
// them again before each test.
void ImpostaGanci();
void CreaForms();
// The program's start: the login form created and shown at once, the other forms
// created after it, one per turn of the event loop (the heaviest in several
// steps, each published when complete), while the user types.
void AvviaForms();
// Creates at once whatever AvviaForms has not created yet.
void CompletaForms();
void MostraPrimoForm();
void DistruggiForms();
// The start-up instances in their creation order.
std::vector<TForm *> FormsAvvio();
