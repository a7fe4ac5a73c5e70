#pragma once
// What every module window asks of the shell: the way back to the main menu,
// the attachments dialog and the help window. Start-up sets them once.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TForm;

struct Guscio {
    std::function<void()> mostraMenu;
    std::function<void(QWidget *caller, const QString &tag)> apriAllegati;
    std::function<void(QWidget *owner, const QString &titolo, const QString &testo)> mostraGuida;
};
void ImpostaGuscio(Guscio guscio);

// Shows the main menu, then hides the form.
void TornaAlMenu(TForm *form);
// The attachments dialog over the caller, for the record shown in its lblFile/lblDesc labels.
void ApriAllegati(QWidget *caller, const QString &tag);
// Opens a help window over the owner with the title and text, modally.
void MostraGuida(QWidget *owner, const QString &titolo, const QString &testo);
// Paragraphs joined by an empty line (CR LF CR LF), as every help text is.
QString ParagrafiGuida(const QStringList &paragraphs);
