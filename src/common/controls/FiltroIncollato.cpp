/*
 * Applies one key filter both to typed keys and to text that arrives without them, for a plain
 * edit or an editable combo.
 */
#include "common/controls/FiltroIncollato.h"

#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>

void FiltroIncollato(QLineEdit *edit, FiltroTasti filtro, QString (*riscrivi)(const QString &))
{
    FiltraEntrata(edit, std::move(filtro));
    if (riscrivi)
        RiscriviDigitando(edit, riscrivi);
}

void FiltroCampo(QWidget *campo, FiltroTasti filtro, QString (*riscrivi)(const QString &))
{
    // A combo edit takes the keys itself; its text is its edit's.
    auto *combo = qobject_cast<QComboBox *>(campo);
    QLineEdit *edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(campo);
    // A list-only combo has no line edit, so it throws too.
    if (!edit)
        throw std::logic_error("no edit to filter: " + campo->objectName().toStdString());
    OnKeyDown(campo, [filtro](int &key, QChar &ch, Qt::KeyboardModifiers) { filtro(key, ch); });
    // Moved last, after the handler above took its copy.
    FiltroIncollato(edit, std::move(filtro), riscrivi);
}
