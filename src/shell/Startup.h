#pragma once
// Creates every form of the program once, in the fixed start-up order, each into
// its global instance; the login form comes first.
#include <vector>

class TForm;

void CreaForms();
void MostraPrimoForm();
void DistruggiForms();
// The start-up instances in their creation order.
std::vector<TForm *> FormsAvvio();
