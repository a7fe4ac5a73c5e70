#pragma once
// What the sections of the invoice form share: their look and key rules.
#include "common/controls/Layout.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <initializer_list>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace fattura {

inline const QColor kBlu(0x1F, 0x5F, 0xBF);
inline const QColor kRosso(0xC0, 0x1C, 0x28);

QFont carattere(int size, bool bold = false);
QLineEdit *campo(QWidget *parent, const QString &name, bool readOnly = false);
QLabel *didascalia(QWidget *parent, const QString &text);
// A cell of a section: the caption above its input (and the buttons beside it).
void cella(QGridLayout *grid, int row, int col, const QString &caption, QWidget *input,
           std::initializer_list<QWidget *> accanto = {}, int span = 1);
// Columns of equal width and an empty row that takes the height left.
void allarga(QGridLayout *grid, int colonne, int rigaVuota);
QFrame *pannello(QWidget *parent, const QString &name);
QLabel *titolo(QWidget *parent, const QString &text);
// A code-table launcher beside its field.
ClickLabel *lanciatore(QWidget *parent, const char *name);
ClickLabel *pulsanteCodice(QWidget *parent, const QString &name, const QString &sigla);
QLabel *totale(QWidget *parent, const QString &name);

// Key rules of the fields.
void VietatiTranneE(int &key, QChar &ch);
void Vietati(int &key, QChar &ch);
bool TastoCancella(int key);
bool TastoFreccia(int key);
QString TrimMaiuscole(const QString &t);

} // namespace fattura
