#pragma once
// What every module window asks of the shell: the way back to the main menu,
// the attachments dialog, the help window, the date picker, the code checks
// and the logo and numbering dialogs. Start-up sets them once.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;
class TForm;

enum class Dialogo { CodFisc, PartitaIva, Carta, Iban };

// The three attachments of a record: file names and their descriptions.
struct AllegatiScheda {
    std::array<QString, 3> file, descrizione;
    bool operator==(const AllegatiScheda &) const = default;
};

struct Guscio {
    std::function<void()> mostraMenu{};
    std::function<std::optional<AllegatiScheda>(QWidget *caller, const QString &tag, const AllegatiScheda &attuali)>
        apriAllegati{};
    std::function<void(QWidget *owner, const QString &titolo, const QString &testo)> mostraGuida{};
    std::function<std::optional<QDate>(QWidget *owner, const QString &tag, const std::optional<QString> &tasto,
                                       const QDate &data)>
        scegliData{};
    std::function<void(QWidget *caller, Dialogo which, const QString &text)> apriControllo{};
    std::function<void(QWidget *owner)> apriLogo{};
    std::function<void(QWidget *owner, const QString &tag, const QString &caption)> apriNumerazione{};
    // The form of another module that a sub-menu's choice shows, by the choice's key.
    std::function<TForm *(const QString &key)> formScelto{};
    std::function<void(QWidget *owner)> apriAliquoteIva{};
};
void ImpostaGuscio(Guscio guscio);

// Shows the main menu, then hides the form.
void TornaAlMenu(TForm *form);
// The attachments dialog over the caller with its tag, showing the record's
// attachments: those applied, none when it was closed without applying.
std::optional<AllegatiScheda> ApriAllegati(QWidget *caller, const QString &tag, const AllegatiScheda &attuali);
// Opens a help window over the owner with the title and text, modally.
void MostraGuida(QWidget *owner, const QString &titolo, const QString &testo);
// The date picker over the owner with a caller tag, modally, on the given date
// (today when it is none): the date chosen, none when it was closed without
// one. Opened by a key, tasto is what that key typed (empty for a key that
// types nothing): it begins a date typed in the picker, and the keys typed
// while the picker opens follow it there.
std::optional<QDate> ScegliData(QWidget *owner, const QString &tag, const std::optional<QString> &tasto = {},
                                const QDate &data = {});
// The same on the date of the caller's date field (today when it holds none),
// the date chosen written into the field as "dd/mm/yyyy".
void ApriCalendario(QWidget *owner, const QString &tag, QLineEdit *campo, const std::optional<QString> &tasto = {});
// The start-up form of another module that a sub-menu's choice key names.
TForm *FormScelto(const QString &key);
// The dialog of the three VAT rates over the owner, modally.
void ApriAliquoteIva(QWidget *owner);
// Opens a check dialog with the field's trimmed text; nothing is written back.
void ApriControllo(QWidget *caller, Dialogo which, const QString &text);
// The fiscal-code check button: a code of digits only is a VAT number.
void ApriControlloCodice(QWidget *caller, const QString &text);
// The logo dialog over the owner, modally.
void ApriLogo(QWidget *owner);
// The numbering dialog over the owner with the caller's tag and caption, modally.
void ApriNumerazione(QWidget *owner, const QString &tag, const QString &caption);
// Paragraphs joined by an empty line (CR LF CR LF), as every help text is.
QString ParagrafiGuida(const QStringList &paragraphs);
// A help text kept as a resource, one paragraph a line, joined as ParagrafiGuida does.
QString GuidaRisorsa(const QString &path);
