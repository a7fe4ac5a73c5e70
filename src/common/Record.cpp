/*
 * Moves texts between a record and the widgets of a form, led by a field list. Control finds a
 * widget by object name, ControlText and SetControlText hide which kind of widget it is, and the
 * functions that take a field list loop on top of them. Flags travel as the texts "Sì" and "No". A
 * field with an empty control name is skipped, while a name that the form lacks raises an
 * exception.
 */
#include "common/Record.h"
#include "common/AppDir.h"
#include "common/Testo.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <stdexcept>
#include <string>

QString NomeNumerato(const char *prefisso, int n)
{
    // The number takes at least two digits: 7 gives "07", 123 stays "123".
    return QString::fromLatin1(prefisso) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString ArrayControlName(const char *pattern, int n)
{
    const QString p = QString::fromLatin1(pattern);
    // With a bar the pattern is a list of names counted from 1: "a|b|c" with 2 gives "b", and a
    // number outside the list gives an empty name.
    if (p.contains(u'|'))
        return p.split(u'|').value(n - 1);
    return p.isEmpty() ? QString() : p.arg(n, 2, 10, QLatin1Char('0'));
}

QString FlagSiNo(bool on) { return on ? QStringLiteral("Sì") : QStringLiteral("No"); }

QString ControlText(const QWidget *c)
{
    if (auto *e = qobject_cast<const QLineEdit *>(c)) return e->text();
    if (auto *b = qobject_cast<const QComboBox *>(c)) return b->currentText();
    if (auto *l = qobject_cast<const QLabel *>(c)) return l->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(c)) return m->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(c)) return t->toPlainText();
    if (auto *k = qobject_cast<const QAbstractButton *>(c); k && k->isCheckable()) return FlagSiNo(k->isChecked());
    return {};
}

void SetChecked(QAbstractButton *button, bool on)
{
    if (on || !button->isChecked())
        return button->setChecked(on);
    // The checked button of an exclusive group cannot be unchecked as it is.
    QButtonGroup *group = button->group();
    // Either kind of exclusivity would make Qt keep the button checked, so both are noted, lifted
    // for the change and then put back as they were.
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (groupExclusive)
        group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(autoExclusive);
    if (groupExclusive)
        group->setExclusive(true);
}

void SetControlText(QWidget *c, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(c)) { e->setText(text); e->setCursorPosition(0); }
    else if (auto *b = qobject_cast<QComboBox *>(c)) {
        // In a combo that is not editable, a text missing from the items gives index -1, which
        // leaves nothing selected.
        if (b->isEditable()) b->setEditText(text);
        else b->setCurrentIndex(b->findText(text));
    }
    else if (auto *l = qobject_cast<QLabel *>(c)) l->setText(text);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(c)) m->setPlainText(text);
    else if (auto *t = qobject_cast<QTextEdit *>(c)) t->setPlainText(text);
    else if (auto *k = qobject_cast<QAbstractButton *>(c); k && k->isCheckable())
        SetChecked(k, Trim(text) == FlagSiNo(true));
}

QWidget *Control(QWidget *form, const QString &name)
{
    // findChild looks only at descendants, so the form itself is tested first.
    if (form && form->objectName() == name)
        return form;
    auto *w = form ? form->findChild<QWidget *>(name) : nullptr;
    if (!w)
        throw std::runtime_error(("missing control " + name).toStdString());
    return w;
}

QString TestoControllo(QWidget *form, const QString &name) { return Trim(ControlText(Control(form, name))); }

void RecordToForm(const void *record, const FieldList &fields, QWidget *form)
{
    // The whole record is read first, then written, so a failure leaves no mix.
    std::vector<std::pair<QWidget *, QString>> values;
    values.reserve(fields.size());
    for (const auto &f : fields) {
        if (f.control.isEmpty())
            continue;
        QWidget *c = Control(form, f.control);
        const QString v = Trim(f.get(record));
        if (f.kind == FieldKind::Flag)
            values.emplace_back(c, v == FlagSiNo(true) ? FlagSiNo(true) : FlagSiNo(false));
        else
            values.emplace_back(c, v);
    }
    for (auto &[c, v] : values)
        SetControlText(c, v);
}

void FormToRecord(QWidget *form, const FieldList &fields, void *record)
{
    for (const auto &f : fields) {
        if (f.control.isEmpty())
            continue;
        const QWidget *c = Control(form, f.control);
        // A flag may also sit in a text control, where only "Sì" counts as yes; the record is
        // handed one of the two texts and nothing else.
        if (f.kind == FieldKind::Flag) {
            auto *k = qobject_cast<const QAbstractButton *>(c);
            f.ref(record).set(FlagSiNo(k && k->isCheckable() ? k->isChecked()
                                                             : Trim(ControlText(c)) == FlagSiNo(true)));
        } else {
            f.ref(record).set(Trim(ControlText(c)));
        }
    }
}

void ClearForm(QWidget *form, const FieldList &fields)
{
    for (const auto &f : fields) {
        if (f.control.isEmpty())
            continue;
        QWidget *c = Control(form, f.control);
        // A flag is cleared to "No", not to an empty text, so a label or edit that shows it still
        // holds one of the two flag texts.
        SetControlText(c, f.kind == FieldKind::Flag ? FlagSiNo(false) : QString());
    }
}

void ApplyCapacities(QWidget *form, const FieldList &fields)
{
    for (const auto &f : fields) {
        if (f.control.isEmpty())
            continue;
        QWidget *c = Control(form, f.control);
        // lineEdit() is null for a combo that is not editable, so such a combo gets no limit.
        if (auto *e = qobject_cast<QLineEdit *>(c))
            e->setMaxLength(f.capacity);
        else if (auto *b = qobject_cast<QComboBox *>(c); b && b->lineEdit())
            b->lineEdit()->setMaxLength(f.capacity);
    }
}

// No separator is added between the two parts.
QString PercorsoInAppDir(const QString &fileName) { return AppDir() + fileName; }

// The result refers into the caller's list, which must outlive it.
const FieldInfo &CampoDi(const FieldList &campi, std::size_t offset)
{
    for (const auto &f : campi)
        if (f.offset == offset)
            return f;
    throw std::logic_error("no field at offset " + std::to_string(offset));
}
