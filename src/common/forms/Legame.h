#pragma once
// Records bound to the controls of a form, by the control names of their
// field lists, and settings keys bound to controls.
#include "common/storage/IniFile.h"
#include "common/storage/Record.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <utility>
#include <vector>

// Form binding, from a record's field list. Controls are found by objectName
// among the form's children; fields without a control are left alone.
// Shows a record: texts trimmed; a flag ticks only on "Sì" (anything else unticks).
void RecordToForm(const void *record, const FieldList &fields, QWidget *form);
// Fills a record from the form: texts trimmed and cut to capacity, flags "Sì"/"No".
void FormToRecord(QWidget *form, const FieldList &fields, void *record);
class IndiceControlli;
void FormToRecord(const IndiceControlli &controlli, const FieldList &fields, void *record);
// Empties the bound controls for a new record (flags off).
void ClearForm(QWidget *form, const FieldList &fields);
void ClearForm(const IndiceControlli &controlli, const FieldList &fields);
// Limits every bound edit to its field's capacity and to the characters a
// stored text can hold.
void ApplyCapacities(QWidget *form, const FieldList &fields);
class IndiceControlli;
// Only the last: what is typed or pasted in a bound edit or combo edit keeps to
// the characters a stored text can hold (SoloCaratteriRegistrabili).
void SoloTestiRegistrabili(const IndiceControlli &controlli, const FieldList &fields);
class QLineEdit;
// The edit of an edit or combo edit; nullptr for another control.
QLineEdit *EditDi(QWidget *control);

template <class T> void RecordToForm(const T &r, QWidget *form) { RecordToForm(&r, T::Fields(), form); }
template <class T> void FormToRecord(QWidget *form, T &r) { FormToRecord(form, T::Fields(), &r); }
template <class T> void ClearForm(QWidget *form) { ClearForm(form, T::Fields()); }
template <class T> void ApplyCapacities(QWidget *form) { ApplyCapacities(form, T::Fields()); }

// The text of an edit, combo edit, label, memo or check box ("Sì"/"No").
QString ControlText(const QWidget *control);
void SetControlText(QWidget *control, const QString &text);
// The same for a text from elsewhere (the settings): one longer than the
// edit's limit is shown whole, the limit then holding typing alone, so the
// save refuses it by name where the edit would have cut it.
void SetTestoIntero(QWidget *control, const QString &text);
// Ticks or unticks a check box or radio button from code; a radio button of
// an exclusive group can be unticked too (the group then has none ticked).
class QAbstractButton;
void SetChecked(QAbstractButton *button, bool on);
// The named control of a form; throws when there is none.
QWidget *Control(QWidget *form, const QString &name);
// The controls of a form by name, found in one pass over its children, for
// the routines that look up every field: each lookup gives what Control gives.
class IndiceControlli {
public:
    explicit IndiceControlli(QWidget *form);
    QWidget *operator()(const QString &name) const;
    // What findChild<W *>(name) gives: the control named so as a W, else nullptr.
    template <class W> W *Di(const QString &name) const
    {
        if (const auto it = m_unici.constFind(name); it != m_unici.cend())
            return qobject_cast<W *>(it.value());
        return m_doppi.contains(name) && m_form ? m_form->findChild<W *>(name) : nullptr;
    }
    // Takes in a control made after the index.
    void Aggiungi(QWidget *control);
    bool Contiene(const QString &name) const;

private:
    QWidget *m_form;
    QHash<QString, QWidget *> m_unici;
    QSet<QString> m_doppi; // names borne by more than one control: looked up as Control does
};
// A control found by name as a T; throws when it is of another kind.
template <class T> T *ComeTipo(QWidget *control, const QString &name)
{
    T *c = qobject_cast<T *>(control);
    if (!c)
        throw std::logic_error("control of another kind: " + name.toStdString());
    return c;
}
// The named control of a form as a T; throws when there is none or it is of
// another kind.
template <class T> T *ControlOf(QWidget *form, const QString &name) { return ComeTipo<T>(Control(form, name), name); }
// The same through an index of the form's controls.
template <class T> T *ControlOf(const IndiceControlli &controlli, const QString &name)
{
    return ComeTipo<T>(controlli(name), name);
}
// The trimmed text of the named control of a form.
QString TestoControllo(QWidget *form, const QString &name);

// Controls whose trimmed texts a form keeps in a settings section, by key.
using ChiaviControlli = std::vector<std::pair<QString, QWidget *>>;
// Reads each key into its control; a missing key gives the empty text. What
// is typed in an edit of the list keeps to the characters the file can hold.
void LeggiSezione(const QString &file, const QString &section, const ChiaviControlli &keys);
// The trimmed texts of the controls, by key.
IniFile::Valori TestiControlli(const ChiaviControlli &keys);
// Writes every key, empty ones too, in one write of the file; throws EInOutError
// when the file cannot be read or written, and then changes nothing.
void ScriviSezione(const QString &file, const QString &section, const ChiaviControlli &keys);
