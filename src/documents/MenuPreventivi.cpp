/*
 * Builds the submenu from which the quote and transport document archives are opened by year. Each
 * archive has a box with a year field and a button, and both buttons lead to apri, which checks
 * the year, writes path, year and caption into the document form and then chooses that form by its
 * tag. The document forms are reached through their globals and must exist before a button is
 * clicked.
 */
#include "documents/MenuPreventivi.h"
#include "common/controls/Moduli.h"
#include "common/storage/AppDir.h"
#include "common/text/Date.h"
#include "common/controls/Layout.h"
#include "common/forms/Etichette.h"
#include "common/controls/Tasti.h"
#include "common/forms/SchedaForm.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"
#include "documents/DDT.h"
#include "documents/Preventivi.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

TfrmMenuPreventivi *frmMenuPreventivi = nullptr;

namespace {

// Returns a titled box with a year field and its open button, and hands both controls back through
// the reference parameters so that the caller can keep them as members.
QGroupBox *riquadroAnno(QWidget *parent, const QString &titolo, QLineEdit *&anno, const QString &nomeAnno,
                        QPushButton *&apri, const QString &nomeApri)
{
    auto *g = SectionPanel(parent, titolo);
    auto *lay = new QHBoxLayout(g);
    lay->addWidget(new QLabel(QStringLiteral("Anno:"), g));
    anno = MakeEdit(g, nomeAnno);
    anno->setMaxLength(4);
    anno->setFixedWidth(94);
    SetFontOf(anno, QStringLiteral("Verdana"), 14, true);
    apri = MakeButton(g, nomeApri, QStringLiteral("Apri"));
    lay->addWidget(anno);
    lay->addWidget(apri);
    lay->addStretch();
    AnnoApri(anno, apri);
    return g;
}

} // namespace

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *owner)
    : TSubMenu(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Emissione Preventivi e Documenti di Trasporto"),
               QStringLiteral("PREVENTIVI E DOCUMENTI DI TRASPORTO"),
               QStringLiteral("In questo ambiente è possibile emettere preventivi e documenti di trasporto per "
                              "i propri clienti."),
               owner)
{
    auto *lay = new QGridLayout(Corpo());
    lay->addWidget(riquadroAnno(Corpo(), QStringLiteral("Archivio preventivi:"), txtAnnoPreventivi,
                                QStringLiteral("txtAnnoPreventivi"), btnApriPreventivi,
                                QStringLiteral("btnApriPreventivi")), 0, 0);
    lay->addWidget(riquadroAnno(Corpo(), QStringLiteral("Archivio documenti di trasporto:"), txtAnnoDDT,
                                QStringLiteral("txtAnnoDDT"), btnApriDDT, QStringLiteral("btnApriDDT")), 0, 1);
    Collega(btnApriPreventivi, &QPushButton::clicked, this, &TfrmMenuPreventivi::btnApriPreventiviClick);
    Collega(btnApriDDT, &QPushButton::clicked, this, &TfrmMenuPreventivi::btnApriDDTClick);
    // The lambdas read the global when they are called, not when the menu is built, so the
    // document forms may be created after it.
    AggiungiUscita(Tag::preventivi, [] { return frmPreventivi; });
    AggiungiUscita(Tag::ddt, [] { return frmDDT; });
}

void TfrmMenuPreventivi::FormShow()
{
    // Both years go back to the current one each time the menu is shown, replacing what was typed
    // before.
    txtAnnoPreventivi->setText(AnnoCorrente());
    txtAnnoDDT->setText(AnnoCorrente());
    TSubMenu::FormShow();
    txtAnnoPreventivi->setFocus();
}

void TfrmMenuPreventivi::apri(QLineEdit *txtAnno, TForm *modulo, QLabel *lblFile, QLabel *lblAnno,
                              const QString &estensione, const QString &titolo, const QString &scelta)
{
    // A refused year leaves the form's path, year and caption as they were.
    if (!AnnoAccettato(txtAnno))
        return;
    const QString anno = Trim(txtAnno->text());
    // The path joins the program folder, year and extension: 2024 for quotes gives "2024.pre" in
    // that folder. Search, list and export later read their archive from this label. Scegli comes
    // last, so the chosen form already has its path, year and caption.
    lblFile->setText(AppDir() + anno + estensione);
    lblAnno->setText(anno);
    modulo->SetCaption(titolo + anno);
    Scegli(scelta);
}

void TfrmMenuPreventivi::btnApriPreventiviClick()
{
    apri(txtAnnoPreventivi, frmPreventivi, frmPreventivi->lblFile, frmPreventivi->lblAnno, QStringLiteral(".pre"),
         QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Archivio preventivi anno "), Tag::preventivi);
}

void TfrmMenuPreventivi::btnApriDDTClick()
{
    apri(txtAnnoDDT, frmDDT, frmDDT->lblFile, frmDDT->lblAnno, QStringLiteral(".ddt"),
         QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Archivio Documenti di Trasporto anno "), Tag::ddt);
}

QString TfrmMenuPreventivi::TitoloGuida() const { return QStringLiteral("Emissione di preventivi e DDT."); }

QString TfrmMenuPreventivi::TestoGuida() const
{
    return GuidaRisorsa(QStringLiteral(":/documents/testi/MenuPreventivi.txt"));
}
