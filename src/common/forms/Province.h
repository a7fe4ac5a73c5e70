#pragma once
#include <QStringList>

class QComboBox;
class QWidget;

// The province codes that the province combo edits offer ("EE" = abroad).
const QStringList &SigleProvince();
// A combo edit of the province codes: any text may be typed; no item is
// selected, also whenever it is about to take the focus.
QComboBox *ComboProvince(QWidget *parent, const QString &name);
