#pragma once
// Pieces of a register form's window, alike in every register.
#include <QString>
#include <Qt>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

class ClickLabel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QLabel;
class QWidget;

// A white group of toolbar commands; the mouse over it empties the status text.
QWidget *GruppoComandi(QWidget *parent, const std::vector<QWidget *> &commands, QLabel *panInfo);
// The blue status bar holding panInfo (white Tahoma 12).
QWidget *BarraStato(QWidget *parent, QLabel *panInfo);
// A white section: a caption and "label: input" rows, each input in its focus frame;
// with more columns the rows run left to right, then down.
using RigaSezione = std::pair<QString, QWidget *>;
QGroupBox *Sezione(QWidget *parent, const QString &title, const std::vector<RigaSezione> &rows,
                   QLabel *panInfo, int labelWidth = 200, int colonne = 1);
// A combo edit with its list, accepting any typed text, with no item selected.
QComboBox *ComboModificabile(QWidget *parent, const QString &name, const QStringList &items);
// No list item selected; the text stays (done when the combo is about to take the focus).
void DeselezionaCombo(QComboBox *combo);
// Empties a combo edit and its selection.
void SvuotaCombo(QComboBox *combo);

// A combo edit whose value comes only from its list: a character typed
// chooses an item (DigitaInLista), Backspace and Delete empty it, F4 and
// Alt+Down open the list, Up and Down move the choice, and a text that is not
// an item goes on leaving, unless the combo keeps what it was given (a stored
// value). In a list of numbers the open list takes digits as the field does;
// the typing starts afresh at each opening and closing of the list and in the
// field entered again.
void SoloDaLista(QComboBox *combo, bool svuotaFuoriLista = true);
// The key-down rule of a list-only combo: Left and Right pass, and Enter and
// Escape when invioEsc (else they are swallowed with every other key but the
// list's own).
void TastoSoloDaLista(QComboBox *combo, int &key, QChar &ch, Qt::KeyboardModifiers shift, bool invioEsc);
// A character typed in a list-only combo chooses the first item that begins
// with what was typed since the last item so chosen, as a list does ("2",
// "2" choose "22,00"), or else with the character alone. In a list of numbers
// the item of the number typed comes first: "2" chooses "02" at once, and "5"
// after it "25"; a number that no item is or begins with ("3", "2" in the
// days) chooses nothing. When no item is chosen so, a warning says how to
// choose one and the value stays, and the next character begins anew; so does
// one typed after a pause longer than the lists' own search allows
// (QApplication::keyboardInputInterval). The pause is the one between the
// keys' own times (momento, QKeyEvent::timestamp), however late the program
// takes them; with no such time (0, a call with no key) it is the one between
// the calls.
void DigitaInLista(QComboBox *combo, QChar c, quint64 momento = 0);
// A drop-down list with no edit whose typed characters choose an item as
// DigitaInLista does, in place of the list's own search, starting afresh as
// in SoloDaLista.
void DigitaInElenco(QComboBox *combo);
// F4, Alt+Down, Up or Down: the keys a list-only combo leaves to its list.
// When the combo has no item selected, its text's item becomes the current
// one first, so Up and Down move on from the value shown.
bool TastoDellaLista(QComboBox *combo, int key, Qt::KeyboardModifiers shift);
// A list-only combo edit (SoloDaLista) of the given items, typing limited to maxLength.
QComboBox *ComboDaLista(QWidget *parent, const QString &name, const QStringList &items, int maxLength);
// "01", "02" ... : the numbers from..to in two digits (days, hours, minutes).
QStringList NumeriDueCifre(int from, int to);

// The lists the vehicle fields offer.
const QStringList &TipiVeicolo();
const QStringList &Alimentazioni();
// The rate types the rate fields offer.
const QStringList &TipiTariffa();

// A year field and the "Apri" beside it: digits only, Enter presses "Apri".
void AnnoApri(QLineEdit *txtAnno, QPushButton *apri);
// The opening panel of a yearly register: its title, the line "Indicare l'anno
// solare e premere Apri.", the year (four characters, AnnoApri), "Apri", the help and exit pictures and the hidden lblFile.
struct PannelloAnno {
    QWidget *panAvvio;
    QLabel *lblApri, *lblFile;
    QLineEdit *txtAnno;
    QPushButton *btnApri;
    ClickLabel *imgGuida, *imgEsci;
};
PannelloAnno CreaPannelloAnno(QWidget *parent, const QString &titolo);
// The year typed on the panel names the archive: exactly four digits, or the
// warning and the focus back on the year.
bool AnnoAccettato(QLineEdit *txtAnno);
