#pragma once
// Key handling as the forms know it: a key-down handler receives the key code
// and the character and swallows the key by clearing both. Tab never reaches
// a handler: the focus moves first.
#include <QChar>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QWidget;
class QLineEdit;

using KeyHandler = std::function<void(int &key, QChar &keyChar, Qt::KeyboardModifiers shift)>;

// Digits, Backspace, Delete, Left, Right.
void FiltroCifre(int &key, QChar &keyChar);
// FiltroCifre and the comma.
void FiltroImporto(int &key, QChar &keyChar);
// Digits, letters A-Z and a-z and the editing keys.
void FiltroAlfanumerico(int &key, QChar &keyChar);
// Refuses the characters that the electronic invoice does not accept; extra
// lists characters accepted all the same ("&" or "°").
void CaratteriVietati(int &key, QChar &keyChar, const QString &extra = QString());
bool CarattereVietato(QChar c, const QString &extra = QString());

// Routes the widget's key presses to a handler; a swallowed key does nothing.
void OnKeyDown(QWidget *w, KeyHandler handler);
void OnKeyUp(QWidget *w, std::function<void()> handler);
// Entering and leaving the widget.
void OnFocus(QWidget *w, std::function<void()> enter, std::function<void()> exit);
// Enter moves the focus to next (the key is used up); every other key goes
// through the filter, when there is one.
void InvioPoiFiltro(QWidget *edit, QWidget *next, void (*filtro)(int &, QChar &));
// Enter moves the focus along the chain; the last field wraps to the first.
// The Tab order follows the chain.
void CatenaInvio(const std::vector<QWidget *> &chain);
// Letters a-z become capitals while typing (codes: fiscal code, plate...).
void MaiuscoleAZ(QLineEdit *edit);

bool IsEnter(int key);
// Enter and Return press the focused push button, in every window of the
// program; a key-down handler of the button sees the key first.
void InvioPremePulsanti();
// Typing (or pasting) stops at the given length; a longer text put in by the
// program is kept whole (unlike a maximum length, which would cut it).
void LimiteDigitazione(QLineEdit *edit, int massimo);
// At every typed change the text is replaced by rewrite(text).
void RiscriviDigitando(QLineEdit *edit, std::function<QString(const QString &)> rewrite);
// At every typed change the text becomes its trimmed, upper-cased form (IBAN, plate).
void MaiuscoleTrim(QLineEdit *edit);
