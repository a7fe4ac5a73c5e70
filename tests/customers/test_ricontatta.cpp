// The list of customers to contact again and its load into the customer form.
#include "customers/Archivio.h"
#include "customers/Clienti.h"
#include "customers/FormsClienti.h"
#include "customers/Ricontatta.h"
#include "support/Elenchi.h"
#include "support/TestEnv.h"

#include <QDir>

namespace {

// Hands the customer forms to the base fixture, which the tests then reach through globals such as
// frmClienti.
class RicontattaTest : public FormsEnv {
protected:
    std::vector<FormProva> Forms() const override { return FormsClienti(); }
};

} // namespace

// Only the exact text "Sì" flags a customer: "No", an empty field and "Si" without the accent are
// left out. Of five records two remain, and Neri comes before Rossi although stored after him.
TEST_F(RicontattaTest, ListsTheFlaggedCustomersAndLoadsTheOneChosen)
{
    Archivia({{{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Mario")},
               {"Ricontatta", QStringLiteral("Sì")}, {"Questioni", QStringLiteral("fattura da saldare")},
               {"Note", QStringLiteral("non nella lista")}},
              {{"Cognome", QStringLiteral("Bianchi")}, {"Nome", QStringLiteral("Ada")}, {"Ricontatta", QStringLiteral("No")}},
              {{"Cognome", QStringLiteral("Neri")}, {"Nome", QStringLiteral("Ugo")}, {"Ricontatta", QStringLiteral("Sì")}},
              {{"Cognome", QStringLiteral("Verdi")}, {"Nome", QStringLiteral("Eva")}, {"Ricontatta", QStringLiteral("Si")}},
              // The same line as Neri's, not flagged, stored later.
              {{"Cognome", QStringLiteral("Neri")}, {"Nome", QStringLiteral("Ugo")}, {"Email", QStringLiteral("altro@a.it")}}});
    frmClienti->Show();
    TfrmRicontatta *aperto = nullptr;
    QStringList righe;
    // The script has to be queued before the click, because it plays the user while the list is
    // open as a modal form. It copies the rows out, so the checks after the click need not touch
    // that form.
    ui().modalScripts.push_back([&](TForm *f) {
        aperto = static_cast<TfrmRicontatta *>(f);
        // A widget has focus only in the active window, so the focus check below depends on this
        // call.
        QApplication::setActiveWindow(aperto);
        aperto->FormShow();
        righe = aperto->lstRecords->Righe();
        EXPECT_TRUE(aperto->txtTrova->hasFocus());
        aperto->lstRecords->SetItemIndex(0); // Neri Ugo, record 3
        aperto->lstRecordsDblClick();
    });
    frmClienti->cmdRicontattaClick();
    ASSERT_EQ(righe.size(), 2);
    // Neri has no open questions, yet his row is padded to the full 99 characters.
    EXPECT_EQ(righe[0].size(), 99);
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("Neri Ugo ")));
    // The row ends with the "Questioni" text, so the notes are not listed.
    EXPECT_TRUE(righe[1].endsWith(QStringLiteral("  fattura da saldare")));
    EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{QStringLiteral(" Riepilogo clienti da ricontattare")});
    EXPECT_EQ(frmClienti->txtCognome->text(), QStringLiteral("Neri"));
    // An empty e-mail and position 3 prove that the flagged Neri was loaded, and not record 5,
    // which has the same name.
    EXPECT_EQ(frmClienti->txtEmail->text(), QString());
    EXPECT_TRUE(frmClienti->chkRicontatta->isChecked());
    EXPECT_EQ(frmClienti->lblPosizione->text(), QStringLiteral("3"));
}

TEST_F(RicontattaTest, EmptyListPrintsItsTitleAndFindShowsTheNotice)
{
    // The archive holds one customer, but without the flag, so the list is empty while the archive
    // is not.
    Archivia({{{"Cognome", QStringLiteral("Rossi")}}});
    auto d = std::make_unique<TfrmRicontatta>(frmClienti);
    d->Show();
    const QString testo = StampaElencoVuoto(*d, ui(), path(QStringLiteral("vuoto.pdf")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Riepilogo clienti da ricontattare"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Stampa eseguita in data")));
}

TEST_F(RicontattaTest, AnUnreadableArchiveIsReportedNotListedInPart)
{
    // The directory takes the archive's place before the form is shown, so that loading the list
    // meets the error.
    QDir(path(QString())).mkdir(QStringLiteral("Clienti.pro"));
    auto d = std::make_unique<TfrmRicontatta>(frmClienti);
    d->Show();
    ElencoDiArchivioIlleggibile(*d, ui());
}
