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

QHBoxLayout *RigaDialoghi(QWidget *form)
{
    auto *riga = new QHBoxLayout;
    static_cast<QBoxLayout *>(form->layout())->addLayout(riga);
    return riga;
}

QLineEdit *CampoDataIn(QHBoxLayout *riga, QWidget *form, const QString &name, const QString &tag, bool invioApre)
{
    QLineEdit *e = MakeEdit(form, name);
    CampoData(e, form, tag, invioApre);
    riga->addWidget(e);
    return e;
}

QPushButton *PulsanteIn(QHBoxLayout *riga, QWidget *form, const QString &name, const QString &caption)
{
    QPushButton *b = MakeButton(form, name, caption);
    riga->addWidget(b);
    return b;
}

void CampoData(QLineEdit *campo, QWidget *owner, const QString &tag, bool invioApre)
{
    campo->setReadOnly(true);
    campo->setAlignment(Qt::AlignCenter);
    OnKeyDown(campo, [campo, owner, tag, invioApre](int &key, QChar &ch, Qt::KeyboardModifiers shift) {
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            campo->clear();
            return;
        }
        // Escape goes on to the window's closing command; a modifier on its
        // own and a shortcut do what they do in any field (Tab never comes here).
        if (key == Qt::Key_Escape || (IsEnter(key) && !invioApre) || TastoModificatore(key) || Scorciatoia(shift))
            return;
        // The key that opens the picker is the first of a date typed there;
        // those typed while it opens follow it there.
        const QString digitato = ch.isNull() ? QString() : QString(ch);
        key = 0;
        ch = QChar();
        ApriCalendario(owner, tag, campo, digitato);
    });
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
        const QModelIndex riga = lista->currentIndex();
        if (!IsEnter(key) || !riga.isValid() || !lista->selectionModel()->isSelected(riga))
            return;
        key = 0;
        ch = QChar();
        Q_EMIT lista->doubleClicked(riga);
    });
}
