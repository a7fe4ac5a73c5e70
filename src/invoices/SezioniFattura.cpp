/*
 * Makes the small widgets that the invoice form's sections are built from and gives them their
 * behaviour in two passes. CreaCampo turns a Campo description into an edit, and CollegaCampo
 * later reads the same description to attach the focus colour, the key rule and the code table.
 * The layout helpers put captions, edits and buttons into a grid. No state is kept here between
 * calls.
 */
#include "invoices/SezioniFattura.h"
#include "common/controls/Artwork.h"
#include "common/controls/ColoraCampo.h"
#include "common/controls/FiltroIncollato.h"
#include "common/controls/Numeri.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace fattura {

QFont carattere(int size, bool bold)
{
    QFont f(QStringLiteral("Verdana"), size);
    f.setBold(bold);
    return f;
}

QLineEdit *campo(QWidget *parent, const QString &name, bool readOnly)
{
    auto *e = MakeEdit(parent, name);
    e->setFont(carattere(11));
    e->setReadOnly(readOnly);
    return e;
}

QLabel *didascalia(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setFont(carattere(10));
    l->setWordWrap(true);
    return l;
}

void cella(QGridLayout *grid, int row, int col, const QString &caption, QWidget *input,
           std::initializer_list<QWidget *> accanto, int span)
{
    // The grid must already be installed on a widget, because parentWidget() is null until then.
    QWidget *parent = grid->parentWidget();
    auto *box = new QWidget(parent);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    QLabel *etichetta = didascalia(box, caption);
    etichetta->setBuddy(input);
    v->addWidget(etichetta);
    auto *h = new QHBoxLayout;
    h->setSpacing(3);
    h->addWidget(input, 1);
    for (QWidget *w : accanto)
        h->addWidget(w);
    // Attaching the row to the box's layout reparents the input and its buttons into the box,
    // whatever parent they were created with.
    v->addLayout(h);
    grid->addWidget(box, row, col, 1, span, Qt::AlignTop);
}

void allarga(QGridLayout *grid, int colonne, int rigaVuota)
{
    for (int c = 0; c < colonne; ++c)
        grid->setColumnStretch(c, 1);
    grid->setRowStretch(rigaVuota, 1);
}

QFrame *pannello(QWidget *parent, const QString &name)
{
    auto *f = Named<QFrame>(parent, name);
    f->setAutoFillBackground(true);
    // The selector carries the object name because QLabel is a QFrame too: without it the border
    // would also appear around the captions inside the panel.
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid #1F5FBF; }").arg(name));
    return f;
}

QLabel *titolo(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setFont(carattere(11, true));
    l->setStyleSheet(QStringLiteral("color: #1F4E9A;"));
    return l;
}

ClickLabel *lanciatore(QWidget *parent, const char *name)
{
    return MakePicture(parent, QString::fromLatin1(name), GlifoPixmap(Glifo::Libro, 22, kBlu));
}

ClickLabel *pulsanteCodice(QWidget *parent, const QString &name, const QString &sigla)
{
    return MakePicture(parent, name, CaptionPixmap(sigla, kBlu, 32, 26));
}

QLabel *totale(QWidget *parent, const QString &name)
{
    auto *l = MakeLabel(parent, name, QStringLiteral("---"));
    l->setFont(carattere(12, true));
    l->setMinimumWidth(120);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit *CreaCampo(QWidget *parent, const Campo &c, const QString &numero)
{
    // The number is appended exactly as given, so any zero padding is up to the caller.
    return campo(parent, QString::fromLatin1(c.nome) + numero, c.aspetto & SoloLettura);
}

void CollegaCampo(QLineEdit *e, const Campo &c, const std::function<void(const QString &, const QString &)> &apri)
{
    if (c.aspetto & Colorato)
        ColoraCampo(e);
    // Importo wins over filtro: an amount ignores the description's own key rule and riscrivi.
    // Flags combine, so Colorato | Importo (6) passes both tests.
    if (c.aspetto & Importo) {
        FiltroCampo(e, &FiltroImporto);
        OnFocus(e, nullptr, [e] { ImportoExit(e, 2); });
    } else if (c.filtro)
        FiltroCampo(e, c.filtro, c.riscrivi);
    // The lambda keeps the tag's address and a copy of apri, so the string and whatever apri
    // captures must outlive the edit.
    if (const QString *tag = c.tabella)
        CampoScelta(e, kTastiTabella, [tag, apri](const QString &digitato) { apri(*tag, digitato); });
}

void ImportoExit(QLineEdit *campo, int decimali) { NormalizzaImporto(campo, decimali, QString()); }

void Suggerimenti(QLabel *info, std::initializer_list<std::pair<QWidget *, const char *>> suggerimenti)
{
    for (const auto &[w, testo] : suggerimenti)
        TestoDiStato(w, info, QString::fromUtf8(testo));
}

// These two match the signature of Campo::filtro, so a table row can name them directly.
void VietatiTranneE(int &key, QChar &ch) { CaratteriVietati(key, ch, QStringLiteral("&")); }
void Vietati(int &key, QChar &ch) { CaratteriVietati(key, ch); }

QString TrimMaiuscole(const QString &t) { return Trim(UpperAZ(t)); }

} // namespace fattura
