#pragma once
// What Qt itself needs to serve this program: its own dialogs, menus and
// widgets in Italian, the font families the forms name, its thread pool and style.
#include <QString>
#include <QStringList>

// Installs Qt's Italian translation (print, file and preview dialogs, edit
// menus, standard buttons); false when the translation files are missing.
bool CaricaTraduzioneQt();
// The families installed in place of the ones the forms name ("Courier New",
// "Tahoma", "Verdana", "Arial"): metric-compatible or close faces.
void SostituisciCaratteri();
// The installed families used for a family the forms name (empty for others).
QStringList SostitutiDi(const QString &family);
// Translation, Italian locale for Qt's own widgets, font families, one
// worker for Qt's own background work and the widget style (Stile.h). The
// program's own number and date texts do not depend on the locale.
void PreparaQt();
