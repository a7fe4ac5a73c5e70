/*
 * Moves texts between records or settings sections and the controls of a form, matching them by
 * control name. ControlText and SetControlText hide the kind of control, and flags travel as the
 * two texts of FlagSiNo. IndiceControlli lists a form's controls once, so a pass over many fields
 * does not search the form for each; Control is its fallback and throws for a name not found.
 * Values are trimmed on the way into a record or a settings file.
 */
#include "common/forms/Legame.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <stdexcept>

QString ControlText(const QWidget *c)
{
    if (auto *e = qobject_cast<const QLineEdit *>(c)) return e->text();
    if (auto *b = qobject_cast<const QComboBox *>(c)) return b->currentText();
    if (auto *l = qobject_cast<const QLabel *>(c)) return l->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(c)) return m->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(c)) return t->toPlainText();
    // A checkable button reads as its flag text; a plain push button falls through to the empty
    // text.
    if (auto *k = qobject_cast<const QAbstractButton *>(c); k && k->isCheckable()) return FlagSiNo(k->isChecked());
    return {};
}

void SetChecked(QAbstractButton *button, bool on)
{
    if (on || !button->isChecked())
        return button->setChecked(on);
    // The checked button of an exclusive group cannot be unchecked as it is.
    QButtonGroup *group = button->group();
    // Both kinds of exclusivity are lifted for the change and then put back as they were. The
    // group may end with no button checked, which a click alone could not bring about.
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
    // The caret goes to the start so that a long text shows its beginning.
    if (auto *e = qobject_cast<QLineEdit *>(c)) { e->setText(text); e->setCursorPosition(0); }
    else if (auto *b = qobject_cast<QComboBox *>(c)) {
        // In a fixed list, a text not found gives index -1: nothing is selected and ControlText
        // reads back an empty text.
        if (b->isEditable()) b->setEditText(text);
        else b->setCurrentIndex(b->findText(text));
    }
    else if (auto *l = qobject_cast<QLabel *>(c)) l->setText(text);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(c)) m->setPlainText(text);
    else if (auto *t = qobject_cast<QTextEdit *>(c)) t->setPlainText(text);
    else if (auto *k = qobject_cast<QAbstractButton *>(c); k && k->isCheckable())
        SetChecked(k, Trim(text) == FlagSiNo(true));
}

void SetTestoIntero(QWidget *c, const QString &text)
{
    QLineEdit *e = EditDi(c);
    // This must come before the text is set, because setText cuts at the edit's own maximum: with
    // a maximum of 10, a text of 14 would lose its last 4 characters.
    if (e && text.size() > LunghezzaMassima(e))
        SoloDigitazione(e);
    SetControlText(c, text);
}

QWidget *Control(QWidget *form, const QString &name)
{
    if (form && form->objectName() == name)
        return form;
    auto *w = form ? form->findChild<QWidget *>(name) : nullptr;
    if (!w)
        throw std::runtime_error(("missing control " + name).toStdString());
    return w;
}

// The pointers are taken once, so the index must not be used after a listed control is destroyed.
IndiceControlli::IndiceControlli(QWidget *form) : m_form(form)
{
    if (!form)
        return;
    const QList<QWidget *> figli = form->findChildren<QWidget *>();
    m_unici.reserve(figli.size());
    for (QWidget *w : figli)
        Aggiungi(w);
}

void IndiceControlli::Aggiungi(QWidget *control)
{
    const QString nome = control->objectName();
    if (nome.isEmpty() || m_doppi.contains(nome))
        return;
    // A name met twice moves to m_doppi, where a third control of that name finds it and stops.
    // Lookups of it then go to Control, which picks the control as a direct search would.
    if (m_unici.contains(nome)) {
        m_unici.remove(nome);
        m_doppi.insert(nome);
    } else {
        m_unici.insert(nome, control);
    }
}

bool IndiceControlli::Contiene(const QString &name) const
{
    return (m_form && m_form->objectName() == name) || m_unici.contains(name) || m_doppi.contains(name);
}

QWidget *IndiceControlli::operator()(const QString &name) const
{
    // The form's own name wins over a child's, as in Control. Names not listed, such as those of
    // controls created after the index, are searched for in the form.
    if (m_form && m_form->objectName() != name) {
        if (const auto it = m_unici.constFind(name); it != m_unici.cend())
            return it.value();
    }
    return Control(m_form, name);
}

QString TestoControllo(QWidget *form, const QString &name) { return Trim(ControlText(Control(form, name))); }

void RecordToForm(const void *record, const FieldList &fields, QWidget *form)
{
    // The whole record is read first, then written, so a failure leaves no mix.
    std::vector<std::pair<QWidget *, QString>> values;
    values.reserve(fields.size());
    const IndiceControlli controlli(form);
    for (const auto &f : fields) {
        if (f.control.isEmpty())
            continue;
        QWidget *c = controlli(f.control);
        const QString v = Trim(f.get(record));
        // Whatever is not the true text, a blank included, becomes the false one, so a label or
        // edit showing a flag holds one of the two texts.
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
    FormToRecord(IndiceControlli(form), fields, record);
}

void FormToRecord(const IndiceControlli &controlli, const FieldList &fields, void *record)
{
    for (const auto &f : fields) {
        if (f.control.isEmpty())
            continue;
        const QWidget *c = controlli(f.control);
        if (f.kind == FieldKind::Flag) {
            auto *k = qobject_cast<const QAbstractButton *>(c);
            // A checkable button answers by its state; another control, such as a label carrying
            // the flag, by its text.
            f.ref(record).set(FlagSiNo(k && k->isCheckable() ? k->isChecked()
                                                             : Trim(ControlText(c)) == FlagSiNo(true)));
        } else {
            f.ref(record).set(Trim(ControlText(c)));
        }
    }
}

void ClearForm(QWidget *form, const FieldList &fields) { ClearForm(IndiceControlli(form), fields); }

void ClearForm(const IndiceControlli &controlli, const FieldList &fields)
{
    for (const auto &f : fields) {
        if (f.control.isEmpty())
            continue;
        QWidget *c = controlli(f.control);
        // A flag is cleared to its false text rather than to an empty one, which matters where a
        // label or edit holds it.
        SetControlText(c, f.kind == FieldKind::Flag ? FlagSiNo(false) : QString());
    }
}

void ApplyCapacities(QWidget *form, const FieldList &fields)
{
    const IndiceControlli controlli(form);
    for (const auto &f : fields) {
        if (f.control.isEmpty())
            continue;
        // Labels and fixed lists have no edit and are passed over, but their control must still
        // exist, or the lookup throws.
        if (QLineEdit *e = EditDi(controlli(f.control)))
            LunghezzaMassima(e, f.capacity);
    }
    SoloTestiRegistrabili(controlli, fields);
}

void SoloTestiRegistrabili(const IndiceControlli &controlli, const FieldList &fields)
{
    // Only Text fields get the character rule; the other kinds keep whatever typing rules they
    // have.
    for (const auto &f : fields)
        if (!f.control.isEmpty() && f.kind == FieldKind::Text)
            if (QLineEdit *e = EditDi(controlli(f.control)))
                SoloCaratteriRegistrabili(e);
}

QLineEdit *EditDi(QWidget *control)
{
    auto *b = qobject_cast<QComboBox *>(control);
    // A combo that is not editable has no line edit, so the result is null and callers must test
    // it.
    return b ? b->lineEdit() : qobject_cast<QLineEdit *>(control);
}

void LeggiSezione(const QString &file, const QString &section, const ChiaviControlli &keys)
{
    const IniFile ini(file);
    for (const auto &[key, control] : keys) {
        // What is typed there is written back to the file: its characters too.
        if (QLineEdit *e = EditDi(control))
            SoloCaratteriRegistrabili(e);
        // A key absent from the file empties its control, and a value longer than the edit's limit
        // is shown whole.
        SetTestoIntero(control, ini.ReadString(section, key, QString()));
    }
}

IniFile::Valori TestiControlli(const ChiaviControlli &keys)
{
    IniFile::Valori values;
    // The values keep the order of keys.
    for (const auto &[key, control] : keys)
        values.emplace_back(key, Trim(ControlText(control)));
    return values;
}

void ScriviSezione(const QString &file, const QString &section, const ChiaviControlli &keys)
{
    IniFile(file).WriteStrings(section, TestiControlli(keys));
}
