#pragma once
// Where the invoice takes a picked customer and a picked vehicle.
class QWidget;

// The customer picker over the invoice form; the customer goes into its header.
void ScegliClienteFattura(QWidget *fattura);
// The vehicle picker over the invoice form; the vehicle makes its reason text.
void ScegliAutomezzoFattura(QWidget *fattura);
