#pragma once
// Decorations of the forms: coloured boxes behind controls and pictures that
// are only pictures.
#include <QPixmap>
#include <QString>

class ClickLabel;
class QWidget;

// A named box painted by its style ("background: white; border: 1px solid
// white;"), the style applied to the box alone, not to what it holds.
QWidget *Riquadro(QWidget *parent, const QString &nome, const QString &stile);
// A picture that does nothing when clicked (arrow cursor).
ClickLabel *Decorazione(QWidget *parent, const QString &nome, const QPixmap &pixmap);
