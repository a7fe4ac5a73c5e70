#pragma once
// Key handling as the forms know it: a key-down handler receives the key code
// and the character and swallows the key by clearing both. A key that types
// nothing (cursor and function keys, Ctrl or Alt shortcuts) comes with no
// character. Tab never reaches a handler: the focus moves first. Every
// handler runs inside Protect, like a connected one.
#include <QChar>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QWidget;
class QLineEdit;
class QAbstractButton;
class ClickLabel;

using KeyHandler = std::function<void(int &key, QChar &keyChar, Qt::KeyboardModifiers shift)>;
// A key filter: refuses a key by clearing both.
using FiltroTasti = std::function<void(int &key, QChar &keyChar)>;

// The filters below act on the characters typed: a key that types nothing
// always passes, so the caret keys and the clipboard shortcuts work.
// Digits.
void FiltroCifre(int &key, QChar &keyChar);
// FiltroCifre and the comma.
void FiltroImporto(int &key, QChar &keyChar);
// Digits and letters A-Z and a-z.
void FiltroAlfanumerico(int &key, QChar &keyChar);
// Letters A-Z and a-z.
void FiltroLettere(int &key, QChar &keyChar);
// Refuses the characters that the electronic invoice does not accept; extra
// lists characters accepted all the same ("&" or "°").
void CaratteriVietati(int &key, QChar &keyChar, const QString &extra = QString());
bool CarattereVietato(QChar c, const QString &extra = QString());

// Routes the widget's key presses to a handler; a swallowed key does nothing.
void OnKeyDown(QWidget *w, KeyHandler handler);
// The key press's own time (QKeyEvent::timestamp, milliseconds) while its
// key-down handlers run; 0 outside them, or for a key that came without one.
quint64 MomentoTasto();
void OnKeyUp(QWidget *w, std::function<void()> handler);
// Entering and leaving the widget.
void OnFocus(QWidget *w, std::function<void()> enter, std::function<void()> exit);
// Entering the widget by a click or Tab, not by its window getting the focus back.
void OnFocusUtente(QWidget *w, std::function<void()> enter);
// Enter moves the focus to next (the key is used up); every other key goes
// through the filter, when there is one.
// A filter on an edit keeps pasted text within it too (FiltraEntrata).
void InvioPoiFiltro(QWidget *edit, QWidget *next, FiltroTasti filtro);
// Enter moves the focus along the chain; the last field wraps to the first.
// The Tab order follows the chain.
void CatenaInvio(const std::vector<QWidget *> &chain);
// Letters a-z become capitals while typing (codes: fiscal code, plate...).
void MaiuscoleAZ(QLineEdit *edit);

bool IsEnter(int key);
// Backspace or Delete: the keys that empty a field.
bool TastoCancella(int key);
// Left or Right.
bool TastoFreccia(int key);
// A modifier key pressed on its own: Shift, Ctrl, Alt, AltGr, Meta.
bool TastoModificatore(int key);
// A shortcut combination: Ctrl or Alt held, not both (together they are
// AltGr, which types).
bool Scorciatoia(Qt::KeyboardModifiers modifiers);
// Enter and Return press the focused push button, in every window of the
// program; a key-down handler of the button sees the key first.
void InvioPremePulsanti();
// The rules below act on each change of the user (typing, paste, cut, drop,
// undo), before the edit reports it: textEdited and textChanged see the final
// text. Text put in by the program is left alone.
// What a change brings in keeps only the characters the filter accepts.
void FiltraEntrata(QLineEdit *edit, FiltroTasti filtro);
// What a change brings in keeps only the characters a stored text can hold
// (those Windows-1252 has a byte for): the rule of every edit whose text is
// stored. A text put in by the program stays whole, for the save to refuse it.
void SoloCaratteriRegistrabili(QLineEdit *edit);
// Typing (or pasting) stops at the given length; a longer text put in by the
// program is kept whole (unlike a maximum length, which would cut it).
void LimiteDigitazione(QLineEdit *edit, int massimo);
// The most characters the edit keeps, whoever puts them in. Use these rather
// than the edit's own maximum, which an edit with typing rules hands over to
// them (it would cut a paste before the filters see it).
void LunghezzaMassima(QLineEdit *edit, int n);
int LunghezzaMassima(const QLineEdit *edit);
// The edit's maximum length becomes such a limit: a longer text put in by the
// program stays whole on screen, for the save to refuse it.
void SoloDigitazione(QLineEdit *edit);
// The text is replaced by rewrite(text), the caret kept in its place.
void RiscriviDigitando(QLineEdit *edit, std::function<QString(const QString &)> rewrite);
// At every typed change the text becomes its trimmed, upper-cased form (IBAN, plate).
void MaiuscoleTrim(QLineEdit *edit);

// Escape in the window presses its closing command ("Chiudi", "Annulla"), as
// a click does, when no control of the window uses the key first.
void EscPreme(QWidget *finestra, QAbstractButton *comando);
void EscPreme(QWidget *finestra, ClickLabel *comando);
