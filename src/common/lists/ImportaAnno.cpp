/*
 * Puts a year panel in front of the filter and result panels of a search. The subclass calls
 * ImpostaAnno to supply the texts and the function that maps a year to its archive. btnApriClick
 * stores the resulting path in lblFile, and PercorsoArchivio reads it back whenever the base class
 * lists records or fetches the chosen one.
 */
#include "common/lists/ImportaAnno.h"
#include "common/text/Date.h"
#include "common/controls/Layout.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QColor kBluBanda(0x42, 0x7A, 0xA8);

// A text on a blue band: the title white, the notes yellow.
QLabel *Banda(QWidget *parent, const QString &nome, const QString &testo, const QColor &colore, int pixel)
{
    auto *l = MakeLabel(parent, nome, testo);
    SetFontOf(l, QStringLiteral("Verdana"), pixel, true);
    // The label paints the Window colour of its palette only with this on; otherwise there would
    // be no band behind the text.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, kBluBanda);
    pal.setColor(QPalette::WindowText, colore);
    l->setPalette(pal);
    l->setContentsMargins(10, 4, 10, 4);
    l->setWordWrap(true);
    return l;
}

} // namespace

TfrmImportaAnno::TfrmImportaAnno(const DefinizioneElenco &definizione, const TipoRecord &record, FunzioneRiga riga,
                                 QWidget *owner)
    : TfrmCercaSchede(definizione, record, riga, owner)
{
    // The base class has already built its own panels in the same grid cell, so its filter panel
    // is hidden while the year is being asked.
    panAvvio->hide();
    panAnno = Pannello(this, QStringLiteral("panAnno"));
    Pannelli()->addWidget(panAnno, 0, 0, Qt::AlignCenter);
    auto *lay = new QVBoxLayout(panAnno);
    lay->setContentsMargins(8, 8, 8, 8);
    // The title and both notes start empty and get their text from ImpostaAnno.
    lblTitolo = Banda(panAnno, QStringLiteral("lblTitolo"), QString(), Qt::white, 24);
    lblTitolo->setMinimumHeight(57);
    lay->addWidget(lblTitolo);
    lay->addSpacing(16);
    lblInfo01 = Banda(panAnno, QStringLiteral("lblInfo01"), QString(), Qt::yellow, 12);
    lay->addWidget(lblInfo01);
    lay->addStretch();
    auto *anno = new QWidget(panAnno);
    anno->setObjectName(QStringLiteral("shpAnno"));
    auto *al = new QGridLayout(anno);
    lblInfoAnno = MakeLabel(anno, QStringLiteral("lblInfoAnno"), QStringLiteral("Indicare l'anno solare e premere Apri."));
    SetFontOf(lblInfoAnno, QStringLiteral("Verdana"), 12);
    txtAnno = MakeEdit(anno, QStringLiteral("txtAnno"));
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(130);
    SetFontOf(txtAnno, QStringLiteral("Verdana"), 28, true);
    btnApri = MakeButton(anno, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    btnApri->setFixedWidth(150);
    al->addWidget(lblInfoAnno, 0, 0, 1, 2);
    al->addWidget(txtAnno, 1, 0);
    al->addWidget(btnApri, 1, 1);
    lay->addWidget(anno, 0, Qt::AlignHCenter);
    lay->addStretch();
    lblInfo02 = Banda(panAnno, QStringLiteral("lblInfo02"), QString(), Qt::yellow, 12);
    lay->addWidget(lblInfo02);
    btnClose = MakeButton(panAnno, QStringLiteral("btnClose"), QStringLiteral("Chiudi"));
    btnNoCerca = MakeButton(panAnno, QStringLiteral("btnNoCerca"), QStringLiteral("Cerca"));
    btnNoCerca->setEnabled(false);
    for (QPushButton *b : {btnClose, btnNoCerca})
        b->setFixedWidth(150);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(btnClose);
    comandi->addStretch();
    comandi->addWidget(btnNoCerca);
    lay->addLayout(comandi);
    lblFile = HiddenLabel(panAnno, QStringLiteral("lblFile"));

    AnnoApri(txtAnno, btnApri);
    Collega(btnApri, &QPushButton::clicked, this, &TfrmImportaAnno::btnApriClick);
    Collega(btnClose, &QPushButton::clicked, this, &TfrmImportaAnno::btnCloseClick);
    EscPreme(this, btnClose);
}

// Has to run before Apri can be used: m_archivio is null until then, and btnApriClick calls it
// without a test.
void TfrmImportaAnno::ImpostaAnno(const TestiImportazione &testi)
{
    lblTitolo->setText(testi.titolo);
    lblInfo01->setText(testi.info01);
    lblInfo02->setText(testi.info02);
    m_archivio = testi.archivio;
}

// Gives a path in every case, even an empty one before a year is accepted, so the logic_error of
// ArchivioLetto does not arise for an import.
std::optional<QString> TfrmImportaAnno::PercorsoArchivio() const { return Trim(lblFile->text()); }

void TfrmImportaAnno::FormShow()
{
    // The base goes first, so the focus set here on the year is the last one requested.
    TfrmCercaSchede::FormShow();
    txtAnno->setText(AnnoCorrente());
    txtAnno->setFocus();
}

void TfrmImportaAnno::btnApriClick()
{
    // A refused year returns before lblFile or the panels are changed, so the user stays on the
    // year panel.
    if (!AnnoAccettato(txtAnno))
        return;
    // The path must be in place before the filters appear, since the search reads it from here.
    // For "2024", m_archivio("2024") gives the path that both the listing and the later double
    // click open.
    lblFile->setText(m_archivio(Trim(txtAnno->text())));
    // The three panels lie over one another, so one is shown and the other two are hidden.
    panAvvio->show();
    panContainer->hide();
    panAnno->hide();
    // front() on an empty vector is undefined, so a dialog without filters skips the focus.
    if (!Filtri().empty())
        Filtri().front()->setFocus();
}

void TfrmImportaAnno::btnCloseClick() { Close(); }
