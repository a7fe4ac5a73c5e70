#pragma once
// The program's own pictures, drawn in code.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

enum class Glifo { Auto, Persona, Cartellino, Calendario, Libro, Contratto, Chiave, Multa,
                   Documento, Xml, Domanda, Euro, Lucchetto, Pdf, Gomma, Mano };

// The font at the largest pixel size, not above its own, at which the text
// (drawn with the Qt::TextFlag / alignment flags) fits the box; never below 6.
QFont FontCheEntra(const QFont &font, const QSizeF &box, int flags, const QString &text);

// A glyph alone, white on transparent, in a square of the given size.
QPixmap GlifoPixmap(Glifo g, int size, const QColor &color = Qt::white);
// A menu tile: a rounded gradient square with its glyph.
QPixmap TilePixmap(Glifo g, const QColor &base, int width = 176, int height = 160);
// A caption strip in capitals.
QPixmap CaptionPixmap(const QString &text, const QColor &color, int width = 180, int height = 36);
// Title lettering in blue relief capitals.
QPixmap TitlePixmap(const QString &text, int width, int height, const QColor &color = QColor(0x1F, 0x4E, 0x9A));
// A dark rounded button with a blue light and its word ("Esci", "Guida").
QPixmap PictureButton(const QString &text, int width = 140, int height = 67);
// The pixel size of the caption on such a button: a third of its height,
// less where the caption would not fit.
int CorpoPictureButton(const QString &text, int width, int height);
// A heading picture: an icon and text lines beside it.
QPixmap HeadingPixmap(Glifo g, const QString &heading, const QStringList &lines, int width, int height);
// The built-in logo: a blue euro sign.
QPixmap EuroLogo(int width = 297, int height = 184);
