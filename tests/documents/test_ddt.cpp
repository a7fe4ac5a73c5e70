/*
 * Takes the transport document form from the menus to its archive file and back. The fixture also
 * creates the main menu, because the form is reached from there and closing it must show that menu
 * again. Records are checked at fixed byte offsets and then loaded back through the form's
 * buttons. Failures are provoked by putting a folder where the archive or the settings file should
 * be. Messages and dialogs are read from ui(), which is cleared where a test counts just the later
 * ones.
 */
#include "common/storage/Archive.h"
#include "common/storage/Impostazioni.h"
#include "common/storage/IniFile.h"
#include "documents/DDT.h"
#include "documents/DatiTrasporto.h"
#include "documents/MenuPreventivi.h"
#include "documents/Preventivi.h"
#include "documents/FormsDocumenti.h"
#include "shell/Avvio.h"
#include "shell/Calendario.h"
#include "support/Schede.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

namespace {

// Every form created; the transport document form reached through the sub-menu with 2024 open.
class DDTTest : public FormsEnv {
protected:
    // The main menu, which opens the documents' menu and which closing them shows.
    std::vector<FormProva> Forms() const override { return Insieme({{Form<&frmAvvio>()}, FormsDocumenti()}); }
    // Follows the user's way in: main menu, documents' menu, year, button. It returns the global
    // form, which a wrong year leaves hidden.
    TfrmDDT *apri(const QString &anno = QStringLiteral("2024"))
    {
        frmAvvio->imgPreventiviClick();
        frmMenuPreventivi->txtAnnoDDT->setText(anno);
        frmMenuPreventivi->btnApriDDTClick();
        return frmDDT;
    }
    QString archivio() const { return path(QStringLiteral("2024.ddt")); }
};

// Reads a text field stored as a length byte and its characters. The length is taken as unsigned,
// or a value above 127 would turn negative. For "12A" at offset 0 the byte is 3 and the next three
// are returned.
QByteArray campo(const QByteArray &record, int offset)
{
    return record.mid(offset + 1, static_cast<unsigned char>(record[offset]));
}

} // namespace

TEST_F(DDTTest, SubMenuNeedsFourDigits)
{
    frmAvvio->imgPreventiviClick();
    // The last entry has four characters, but one is a blank, so it is refused like the others.
    for (const char *anno : {"202", "", " 202"}) {
        // Cleared in each round, so that exactly one warning can be expected.
        ui().clear();
        frmMenuPreventivi->txtAnnoDDT->setText(QString::fromUtf8(anno));
        frmMenuPreventivi->btnApriDDTClick();
        EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                  QStringList{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")});
        EXPECT_FALSE(frmDDT->isVisible());
    }
    TfrmDDT *f = apri();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->lblFile->text(), archivio());
    EXPECT_EQ(f->lblAnno->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Archivio Documenti di Trasporto anno 2024"));
}

TEST_F(DDTTest, RecordBothWaysWithTheTransportBlock)
{
    TfrmDDT *f = apri();
    f->txtCliente->setText(QStringLiteral("Bianchi Anna"));
    f->txtNumFatt->setText(QStringLiteral("12A"));
    f->txtData->setText(QStringLiteral("03/02/2024"));
    // Labels, values and byte offsets below share one order and are paired by index.
    QLabel *trasporto[] = {f->memVettore, f->memDestinazione, f->memCausale, f->memAspetto, f->memOraPartenza,
                           f->memOraConsegna, f->memPorto};
    const char *valori[] = {"Corriere Sud", "Magazzino Torino", "Vendita", "Scatole", "Ore 09:05 del 03/02/2024",
                            "Ore 17:30 del 04/02/2024", "Franco"};
    for (int i = 0; i < 7; ++i)
        trasporto[i]->setText(QString::fromUtf8(valori[i]));
    // Index 29 is the last of the thirty lines, so a wrong step between array elements would show
    // at its offset.
    f->txtQuant[29]->setText(QStringLiteral("1"));
    f->txtPrezzo[29]->setText(QStringLiteral("2"));
    f->chkEs[29]->setChecked(true);
    f->chkSaldata->setChecked(true);
    f->txtNote->setText(QStringLiteral("Fragile"));
    f->cmdSalvaClick();
    EXPECT_EQ(ui().last().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
    const QByteArray b = ReadBytes(archivio());
    // Stops here if the size is wrong, since the reads below index straight into the bytes.
    ASSERT_EQ(b.size(), 4957);
    const int offset[] = {820, 871, 922, 973, 1024, 1075, 1126};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(campo(b, offset[i]), QByteArray(valori[i])) << offset[i];
    EXPECT_EQ(campo(b, 0), QByteArray("12A"));
    // Line arrays lie one field after another: quantities take 7 bytes each, so the thirtieth is
    // at 1157 + 203 = 1360. Prices and amounts take 11 bytes, the exempt flags 3.
    EXPECT_EQ(campo(b, 1157 + 7 * 29), QByteArray("1"));
    EXPECT_EQ(campo(b, 3677 + 11 * 29), QByteArray("2"));
    EXPECT_EQ(campo(b, 4217 + 11 * 29), QByteArray("2,00"));
    // A flag is stored as a two-character text, its length in front; the accented letter takes a
    // single byte.
    EXPECT_EQ(b.mid(4547 + 3 * 29, 3), QByteArray("\x02\x53\xEC"));
    // A line left unticked is stored as "No", not as an empty text.
    EXPECT_EQ(b.mid(4547, 3), QByteArray("\x02No"));
    EXPECT_EQ(campo(b, 4681), QByteArray("2,00"));
    EXPECT_EQ(campo(b, 4703), QByteArray("Fragile"));
    EXPECT_EQ(b.mid(4954, 3), QByteArray("\x02\x53\xEC"));

    // Loaded back: the transport labels and the flags, a flag of another text unticked.
    Archive<TRecDDT>(archivio()).Append(Scheda<TRecDDT>({{"Porto", QStringLiteral(" Assegnato ")},
                                                         {"Saldata", QStringLiteral("x")},
                                                         {"Esente[30]", QStringLiteral("Sì")}}));
    // Empties the form first, so that what shows next comes from the record.
    f->cmdNuovoClick();
    f->cmdUltimoClick();
    EXPECT_EQ(f->memPorto->text(), QStringLiteral("Assegnato"));
    // The second record has no carrier, and loading it leaves the label empty instead of keeping
    // the first record's text.
    EXPECT_EQ(f->memVettore->text(), QString());
    EXPECT_FALSE(f->chkSaldata->isChecked());
    EXPECT_TRUE(f->chkEs[29]->isChecked());
    f->cmdPrimoClick();
    EXPECT_EQ(f->memVettore->text(), QStringLiteral("Corriere Sud"));
    EXPECT_TRUE(f->chkSaldata->isChecked());
}

TEST_F(DDTTest, NumberingStartThatIsNoNumberEmptiesTheForm)
{
    TfrmDDT *f = apri();
    IniFile(FileTrivanta()).WriteString(QStringLiteral("Numerazione Documenti di Trasporto"), QStringLiteral("Inizio"),
                                        QStringLiteral("100"));
    // Seven records and a start of 100 give 107 as the next number.
    ArchiviaSchede<TRecDDT>(archivio(), {{}, {}, {}, {}, {}, {}, {}});
    f->cmdNuovoClick();
    EXPECT_EQ(f->txtNumFatt->text(), QStringLiteral("107"));
    // Typed in so that the failed new document can be seen to empty it.
    f->txtCliente->setText(QStringLiteral("Rossi"));
    IniFile(FileTrivanta()).WriteString(QStringLiteral("Numerazione Documenti di Trasporto"), QStringLiteral("Inizio"),
                                        QStringLiteral("abc"));
    ui().clear();
    // A start that is not a number stops the new document with one error, leaving number and date
    // empty rather than half filled.
    f->cmdNuovoClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(f->txtCliente->text(), QString());
    EXPECT_EQ(f->txtNumFatt->text(), QString());
    EXPECT_EQ(f->txtData->text(), QString());
}

TEST_F(DDTTest, NumberAndDateKeys)
{
    TfrmDDT *f = apri();
    QApplication::setActiveWindow(f);
    f->txtNumFatt->setFocus();
    // The slash is refused and the letter becomes a capital.
    QTest::keyClicks(f->txtNumFatt, QStringLiteral("12/a"));
    EXPECT_EQ(f->txtNumFatt->text(), QStringLiteral("12A"));
    QTest::keyClicks(f->txtNumFatt, QStringLiteral("bcdefghijk"));
    // Typing stops at ten characters: "12A" leaves room for seven of the ten letters.
    EXPECT_EQ(f->txtNumFatt->text(), QStringLiteral("12ABCDEFGH"));

    // The date: Backspace empties, a letter opens the picker, "Annulla" keeps the date.
    f->txtData->setText(QStringLiteral("01/01/2020"));
    f->txtData->setFocus();
    QString tag;
    // Queued before the key press that opens the calendar. It notes the tag that tells the
    // calendar which date it serves, then cancels.
    ui().modalScripts.push_back([&tag](TForm *d) {
        auto *c = static_cast<TfrmCalendario *>(d);
        tag = c->lblMemory->text();
        c->btnAnnullaClick();
    });
    QTest::keyClick(f->txtData, Qt::Key_A);
    EXPECT_EQ(tag, QStringLiteral("dataddt"));
    EXPECT_EQ(f->txtData->text(), QStringLiteral("01/01/2020"));
    QTest::keyClick(f->txtData, Qt::Key_Backspace);
    EXPECT_EQ(f->txtData->text(), QString());
    // Still one dialog: Backspace cleared the date without opening the calendar again.
    EXPECT_EQ(ui().texts(QStringLiteral("modal")).size(), 1);
    QTest::keyClick(f->txtData, Qt::Key_Return);
    EXPECT_TRUE(f->txtPagamento->hasFocus());
    f->impOggiClick();
    EXPECT_EQ(f->txtData->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

    // Descriptions take the euro sign here.
    f->txtDesc[0]->setFocus();
    // Sent as an event that carries the character, the same way a key press would. The ampersand
    // typed after it is refused.
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("€"));
    QApplication::sendEvent(f->txtDesc[0], &euro);
    QTest::keyClicks(f->txtDesc[0], QStringLiteral("&5"));
    EXPECT_EQ(f->txtDesc[0]->text(), QStringLiteral("€5"));
}

TEST_F(DDTTest, TransportDialog)
{
    TfrmDDT *f = apri();
    // Hours, minutes, day and month are padded to two digits, which gives the stamp a fixed
    // length.
    EXPECT_EQ(MarcaOraData(QDateTime(QDate(2024, 2, 3), QTime(9, 5))), QStringLiteral("Ore 09:05 del 03/02/2024"));
    f->memPorto->setText(QStringLiteral("Franco"));
    f->memVettore->setText(QStringLiteral("Corriere"));
    QString porto, vettore;
    ui().modalScripts.push_back([&](TForm *d) {
        auto *t = static_cast<TfrmDatiTrasporto *>(d);
        EXPECT_EQ(t->lblMemory->text(), QStringLiteral("ddt"));
        porto = t->txtPorto->currentText();
        // The stored text shows in the box without any entry of its list being selected.
        EXPECT_EQ(t->txtPorto->currentIndex(), -1);
        vettore = t->txtVettore->text();
        t->txtCausale->setText(QStringLiteral("  Reso  "));
        // The click stamps the departure with the current time; applying then copies the dialog's
        // texts, trimmed, to the form.
        QTest::mouseClick(t->impOraPartenza, Qt::LeftButton);
        t->btnApplicaClick();
    });
    f->cmdDatiTrasportoClick();
    EXPECT_EQ(porto, QStringLiteral("Franco"));
    EXPECT_EQ(vettore, QStringLiteral("Corriere"));
    EXPECT_EQ(f->memCausale->text(), QStringLiteral("Reso"));
    EXPECT_TRUE(f->memOraPartenza->text().startsWith(QStringLiteral("Ore ")));
    // The minute cannot be foreseen, so the shape is checked: 4 characters for "Ore ", 5 for the
    // time, 5 for " del " and 10 for the date make 24.
    EXPECT_EQ(f->memOraPartenza->text().size(), 24);
    EXPECT_TRUE(f->memOraPartenza->text().endsWith(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));

    // A wrong tag and "Annulla" write nothing.
    for (const char *tag : {"DDT", "preventivi", ""}) {
        // Built directly rather than through the form's button, so that the tag can be chosen. The
        // tag is case-sensitive: "DDT" does not match.
        TfrmDatiTrasporto d(f);
        d.lblMemory->setText(QString::fromUtf8(tag));
        d.Compila(f);
        d.txtVettore->setText(QStringLiteral("altro"));
        d.btnApplicaClick();
        EXPECT_EQ(f->memVettore->text(), QStringLiteral("Corriere")) << tag;
    }
    TfrmDatiTrasporto d(f);
    d.lblMemory->setText(QStringLiteral("ddt"));
    d.txtVettore->setText(QStringLiteral("altro"));
    d.btnAnnullaClick();
    EXPECT_EQ(f->memVettore->text(), QStringLiteral("Corriere"));
}

TEST_F(DDTTest, NextKeepsThePositionAfterAFailure)
{
    TfrmDDT *f = apri();
    // A folder in place of the archive: it cannot be read.
    QDir(m_dir->path()).mkdir(QStringLiteral("2024.ddt"));
    f->cmdAvantiClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    // The position label is left as it was, here still empty.
    EXPECT_EQ(f->lblPosizione->text(), QString());
}

TEST_F(DDTTest, CloseWithUnwritableSettingsReachesTheMainMenu)
{
    TfrmDDT *f = apri();
    f->txtDitta->setText(QStringLiteral("Trasporti Verdi"));
    f->Close();
    // Closing the form writes the issuer's name to the settings file, from where the quote form
    // takes it below.
    EXPECT_TRUE(QString::fromLatin1(ReadBytes(FileTrivanta())).contains(QStringLiteral("Nome=Trasporti Verdi\r\n")));
    // The quote form shows the same issuer defaults.
    frmAvvio->imgPreventiviClick();
    frmMenuPreventivi->txtAnnoPreventivi->setText(QStringLiteral("2024"));
    frmMenuPreventivi->btnApriPreventiviClick();
    EXPECT_EQ(frmPreventivi->txtDitta->text(), QStringLiteral("Trasporti Verdi"));
    frmPreventivi->Close();

    QFile::remove(FileTrivanta());
    // A folder with the file's name makes the settings impossible to write.
    QDir(m_dir->path()).mkdir(QStringLiteral("Trivanta.ini"));
    apri();
    ui().clear();
    f->Close();
    // The failed write is reported once and does not stop the form from closing, so the user is
    // not left without a window.
    EXPECT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(f->isVisible());
}
