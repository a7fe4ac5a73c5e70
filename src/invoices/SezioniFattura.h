#pragma once
// What the sections of the invoice form share: their look, their edits and key rules.
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/Layout.h"
#include "platform/Collega.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <initializer_list>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace fattura {

inline const QColor kBlu(0x1F, 0x5F, 0xBF);
inline const QColor kRosso(0xC0, 0x1C, 0x28);

QFont carattere(int size, bool bold = false);
QLineEdit *campo(QWidget *parent, const QString &name, bool readOnly = false);
QLabel *didascalia(QWidget *parent, const QString &text);
// A cell of a section: the caption above its input (and the buttons beside it).
void cella(QGridLayout *grid, int row, int col, const QString &caption, QWidget *input,
           std::initializer_list<QWidget *> accanto = {}, int span = 1);
// Columns of equal width and an empty row that takes the height left.
void allarga(QGridLayout *grid, int colonne, int rigaVuota);
QFrame *pannello(QWidget *parent, const QString &name);
QLabel *titolo(QWidget *parent, const QString &text);
// A code-table launcher beside its field.
ClickLabel *lanciatore(QWidget *parent, const char *name);
ClickLabel *pulsanteCodice(QWidget *parent, const QString &name, const QString &sigla);
QLabel *totale(QWidget *parent, const QString &name);

// The edits of a section, each given once in its section's table.
enum Aspetto : unsigned {
    Normale = 0,
    SoloLettura = 1, // filled by the program, a code table or a launcher
    Colorato = 2,    // the focus look
    Importo = 4,     // an amount: its key rule, and two decimals once left
};

// What makes an edit: its name (for numbered edits, the name before the
// number), its look, its key rule with the normal form its text takes at every
// change, and the code table a key opens.
struct Campo {
    const char *nome;
    unsigned aspetto = Normale;
    void (*filtro)(int &key, QChar &ch) = nullptr;
    QString (*riscrivi)(const QString &) = nullptr;
    const QString *tabella = nullptr;
};

// A row of a section's table: the member of Form (a pointer, or an array of
// them) and its edit. CAMPO_MEMBRO(Form, txtNome, ...) names the member once.
template <class Form, class Membro> struct CampoSezione {
    Membro Form::*membro;
    Campo campo;
};
#define CAMPO_MEMBRO(Form, membro, ...) {&Form::membro, {#membro, __VA_ARGS__}}

// The edit of a row, in parent; numero follows the name of a numbered edit.
QLineEdit *CreaCampo(QWidget *parent, const Campo &c, const QString &numero = QString());
// Its look, key rule and code table; apri opens the table of a tag, with what
// the key that opens it typed.
void CollegaCampo(QLineEdit *e, const Campo &c,
                  const std::function<void(const QString &tag, const QString &digitato)> &apri);

// The edits of a section's table, made in parent into the form's members.
template <class Form, class Campi> void CreaCampiSezione(Form *form, QWidget *parent, const Campi &campi)
{
    for (const auto &c : campi)
        form->*c.membro = CreaCampo(parent, c.campo);
}

// Their look, key rules and code tables, which the form opens.
template <class Form, class Campi> void CollegaCampiSezione(Form *form, const Campi &campi)
{
    for (const auto &c : campi)
        CollegaCampo(form->*c.membro, c.campo,
                     [form](const QString &tag, const QString &digitato) { form->ApriTabella(tag, digitato); });
}

// Empties them, for a new invoice.
template <class Form, class Campi> void SvuotaCampiSezione(Form *form, const Campi &campi)
{
    for (const auto &c : campi)
        (form->*c.membro)->clear();
}

// The keys of a code-table field: those of a field whose value comes from a
// picker, Enter opening it and Left and Right moving the caret.
inline constexpr TastiScelta kTastiTabella{true, true};
// An amount typed is given its normal form with its decimals.
void ImportoExit(QLineEdit *campo, int decimali);

// A launcher or a button with its click handler and its status hint.
template <class Form> struct Pulsante {
    ClickLabel *pulsante;
    void (Form::*clic)();
    const char *suggerimento;
};
template <class Form>
void CollegaPulsanti(Form *form, QLabel *info, std::initializer_list<Pulsante<Form>> pulsanti)
{
    for (const auto &[pulsante, clic, suggerimento] : pulsanti) {
        Collega(pulsante, &ClickLabel::clicked, form, clic);
        TestoDiStato(pulsante, info, QString::fromUtf8(suggerimento));
    }
}
// Status hints of controls.
void Suggerimenti(QLabel *info, std::initializer_list<std::pair<QWidget *, const char *>> suggerimenti);

// Key rules of the fields.
void VietatiTranneE(int &key, QChar &ch);
void Vietati(int &key, QChar &ch);
QString TrimMaiuscole(const QString &t);

} // namespace fattura
