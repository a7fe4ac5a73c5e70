/*
 * Builds the button row of a dialog and attaches key handlers to picker fields, single-input
 * windows and lists. A handler gets the key and its character by reference through OnKeyDown:
 * setting both to zero consumes the key, while returning with them untouched lets it go on.
 * CampoData builds on CampoScelta, which hands its keys to TastoCampoScelta.
 */
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/Layout.h"
#include "common/controls/Tasti.h"
#include "common/controls/Moduli.h"

QHBoxLayout *RigaPulsanti(std::initializer_list<QPushButton *> buttons, int width)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons) {
        b->setFixedSize(width, 33);
        SetFontOf(b, QStringLiteral("Verdana"), 10);
        row->addWidget(b);
    }
    return row;
}

void TastoCampoScelta(QLineEdit *campo, int &key, QChar &ch, Qt::KeyboardModifiers shift, TastiScelta tasti,
                      const std::function<void(const QString &)> &apri)
{
    if (TastoCancella(key)) {
        campo->clear();
        return;
    }
    // Escape goes on to the window's closing command; a modifier on its own
    // comes before the key it modifies, and a shortcut is the window's.
    if (key == Qt::Key_Escape || TastoModificatore(key) || Scorciatoia(shift) || (IsEnter(key) && !tasti.invioApre)
        || (tasti.frecce && TastoFreccia(key)))
        return;
    // The character is copied before it is wiped, and the key is consumed before apri runs. Typing
    // 7 gives apri "7"; a key with a null character gives it an empty string.
    const QString digitato = ch.isNull() ? QString() : QString(ch);
    key = 0;
    ch = QChar();
    apri(digitato);
}

void CampoScelta(QLineEdit *campo, TastiScelta tasti, std::function<void(const QString &)> apri)
{
    OnKeyDown(campo, [campo, tasti, apri = std::move(apri)](int &key, QChar &ch, Qt::KeyboardModifiers shift) {
        TastoCampoScelta(campo, key, ch, shift, tasti, apri);
    });
}

void CampoData(QLineEdit *campo, QWidget *owner, const QString &tag, bool invioApre)
{
    campo->setReadOnly(true);
    campo->setAlignment(Qt::AlignCenter);
    // With frecce false, Left and Right open the calendar too.
    CampoScelta(campo, {invioApre, false},
                [campo, owner, tag](const QString &digitato) { ApriCalendario(owner, tag, campo, digitato); });
}

void InvioPreme(QWidget *campo, QAbstractButton *comando)
{
    OnKeyDown(campo, [comando](int &key, QChar &ch, Qt::KeyboardModifiers) {
        if (!IsEnter(key))
            return;
        key = 0;
        ch = QChar();
        comando->click();
    });
}

void InvioDoppioClic(QAbstractItemView *lista)
{
    OnKeyDown(lista, [lista](int &key, QChar &ch, Qt::KeyboardModifiers) {
        // A row can be current without being selected; Enter is then left alone.
        const QModelIndex riga = lista->currentIndex();
        if (!IsEnter(key) || !riga.isValid() || !lista->selectionModel()->isSelected(riga))
            return;
        key = 0;
        ch = QChar();
        Q_EMIT lista->doubleClicked(riga);
    });
}
