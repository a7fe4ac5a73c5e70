#pragma once
#include <QString>

class QWidget;

// The help window of an archive export: what the export holds (its first
// paragraph), then how the file is made and kept.
void MostraGuidaEsportazione(QWidget *owner, const QString &titolo, const QString &primoParagrafo);
