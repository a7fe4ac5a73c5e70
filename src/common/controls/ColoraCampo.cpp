#include "common/controls/ColoraCampo.h"

#include <QLineEdit>

void ColoraCampo(QLineEdit *edit)
{
    // One style sheet per edit: the focus changes only its state, never adds a look.
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: #F0F8FF; border: 1px solid #87CEEB; }"
                                       "QLineEdit:focus { background: #FFFF00; }"));
}
