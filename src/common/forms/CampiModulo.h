#pragma once
// Fields of a module window laid out top to bottom, one labelled row each,
// added before the window's closing commands.
#include "common/controls/Layout.h"

#include <QComboBox>
#include <QLineEdit>

// A row "caption: edit"; accanto (a picker button) stands at its right.
QLineEdit *AggiungiCampo(QWidget *form, const QString &caption, const QString &name, QWidget *accanto = nullptr);
// The same with a combo edit of the province codes.
QComboBox *AggiungiProvincia(QWidget *form, const QString &caption, const QString &name);
// The small picture button that opens the customer picker.
ClickLabel *PulsanteCliente(QWidget *form, const QString &name);
// The small picture button that opens the vehicle picker.
ClickLabel *PulsanteVeicolo(QWidget *form, const QString &name);
