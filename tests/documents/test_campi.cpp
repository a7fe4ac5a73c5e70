/*
 * Drives the quote form through focus changes, key presses and clicks, then reads back its fields.
 * The fixture opens the form through the documents' menu, and its helpers type into a field and
 * leave it, or fill the computed labels so that clearing shows. Dialogs that open modally are
 * handled by scripts queued in ui().modalScripts before the click that opens them. The last test
 * follows the vehicle data from its dialog to the form's hidden labels and on to the bytes of the
 * saved record.
 */
#include "documents/DatiVeicolo.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "documents/MenuPreventivi.h"
#include "documents/Preventivi.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

namespace {

// The quote form open on 2024, active, so that the focus moves as for a user.
class CampiTest : public FormsEnv {
protected:
    // Borrowed from the global form pointer in SetUp; the fixture does not own it.
    TfrmPreventivi *f = nullptr;
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmMenuPreventivi->Show();
        frmMenuPreventivi->txtAnnoPreventivi->setText(QStringLiteral("2024"));
        frmMenuPreventivi->btnApriPreventiviClick();
        f = frmPreventivi;
        // Qt gives keyboard focus only inside the active window; without this the focus checks and
        // the handlers that run on leaving a field would not work.
        QApplication::setActiveWindow(f);
    }
    // Types the text into the field and leaves it.
    QString lascia(QLineEdit *e, const QString &testo)
    {
        // A widget on a hidden page cannot take the focus, and a field that never had it is never
        // left. The page holding the field is therefore shown first; pages count from 1, the array
        // from 0.
        for (int k = 0; k < TDocumento::kPagine; ++k)
            if (f->grpPage[k]->isAncestorOf(e))
                f->MostraPagina(k + 1);
        e->setFocus();
        // setText sends no key events, so texts that the key filters would refuse can be tried
        // too.
        e->setText(testo);
        // Moving the focus away is what makes the form rewrite the text.
        f->txtNote->setFocus();
        return e->text();
    }
    // Puts a known text in the computed labels, so that a test can tell a cleared label from one
    // left alone.
    void riempiCalcolati(const QString &t)
    {
        for (QLabel *l : f->txtImporto)
            l->setText(t);
        for (QLabel *l : {f->txtTotImponibile, f->txtTotImposta, f->txtTotIva, f->txtTotEsente, f->txtTotFattura})
            l->setText(t);
    }
    QStringList totali() const
    {
        QStringList v;
        for (QLabel *l : {f->txtTotImponibile, f->txtTotImposta, f->txtTotIva, f->txtTotEsente, f->txtTotFattura})
            v << l->text();
        return v;
    }
};

// With five lines to a page these indexes fall on pages 1, 1, 2 and 6, so the first and the last
// line are both covered.
const int kRigheProva[] = {0, 1, 9, 29};

// Types the text as key presses, accented letters and symbols included.
void digita(QWidget *w, const QString &testo)
{
    // ASCII characters go through QTest. The others are sent as hand-made events that carry the
    // character as their text, because QTest's key clicks work on single-byte characters and the
    // euro sign has none in Latin-1.
    for (QChar c : testo) {
        if (c.unicode() < 128) {
            QTest::keyClicks(w, QString(c));
            continue;
        }
        QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &giu);
        QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &su);
    }
}

} // namespace

TEST_F(CampiTest, QuantityDiscountAndRateNormalisedWhenLeft)
{
    // Leading zeros and trailing decimal zeros go, and decimals are rounded to four: ",12346"
    // becomes 0,1235 and ",12344" becomes 0,1234. Exponents are read as numbers. Text that does
    // not convert, a lone comma included, leaves the field empty.
    const std::pair<const char *, const char *> casi[] = {
        {"1,50", "1,5"},   {"2,0000", "2"},   {"007", "7"},     {"000000", "0"}, {"5,", "5"},
        {",5", "0,5"},     {",12344", "0,1234"}, {",12346", "0,1235"}, {"12,345", "12,345"}, {",", ""},
        {"1,2,3", ""},     {",,", ""},        {"", ""},         {"1E9", "1000000000"},
    };
    for (const auto &[testo, atteso] : casi) {
        for (int i : kRigheProva) {
            EXPECT_EQ(lascia(f->txtQuant[i], QString::fromUtf8(testo)), QString::fromUtf8(atteso)) << testo << " " << i;
            EXPECT_EQ(lascia(f->txtPercSconto[i], QString::fromUtf8(testo)), QString::fromUtf8(atteso)) << testo;
        }
        EXPECT_EQ(lascia(f->txtPercIva, QString::fromUtf8(testo)), QString::fromUtf8(atteso)) << testo;
    }
    EXPECT_EQ(lascia(f->txtPercIva, QStringLiteral("22,00")), QStringLiteral("22"));
    EXPECT_EQ(lascia(f->txtPercIva, QStringLiteral("22,12346")), QStringLiteral("22,1235"));
    // No line cuts its text on a key: the text that does not fit waits for the save.
    f->txtPercSconto[9]->setText(QStringLiteral("1000000000"));
    // Index 9 is the last line of page 2, and its field must be visible to take the focus.
    f->MostraPagina(2);
    f->txtPercSconto[9]->setFocus();
    QTest::keyClick(f->txtPercSconto[9], Qt::Key_Left);
    EXPECT_EQ(f->txtPercSconto[9]->text(), QStringLiteral("1000000000"));
}

TEST_F(CampiTest, PriceNormalisedWhenLeft)
{
    // A price keeps at least two decimals and at most four: "12,5" becomes 12,50 and "3,14159"
    // becomes 3,1416. Unlike a quantity, text that does not convert becomes 0,00, while a blank
    // price stays empty.
    const std::pair<const char *, const char *> casi[] = {
        {"12", "12,00"},   {"12,5", "12,50"}, {"12,25", "12,25"}, {"12,125", "12,125"}, {"3,14159", "3,1416"},
        {"007", "7,00"},   {"0", "0,00"},     {"0,00001", "0,00"}, {",", "0,00"},        {"5,", "5,00"},
        {",5", "0,50"},    {"1,2,3", "0,00"}, {"", ""},           {"   ", ""},            {"12345678", "12345678,00"},
    };
    for (const auto &[testo, atteso] : casi)
        for (int i : kRigheProva)
            EXPECT_EQ(lascia(f->txtPrezzo[i], QString::fromUtf8(testo)), QString::fromUtf8(atteso)) << testo << " " << i;
    // The long text stays whole on line 2 as on the others, whatever key is released.
    f->txtPrezzo[1]->setFocus();
    QTest::keyClick(f->txtPrezzo[1], Qt::Key_Right);
    EXPECT_EQ(f->txtPrezzo[1]->text(), QStringLiteral("12345678,00"));
}

TEST_F(CampiTest, EveryKeyEmptiesTheLineAmountAndTheTotals)
{
    struct Caso {
        QLineEdit *campo;
        int riga; // -1: no line amount
        Qt::Key tasto;
    };
    // The cases mix a cursor key, Enter, a digit that is accepted and characters that the field
    // refuses. A refused key changes no text, yet it still clears the amounts.
    const Caso casi[] = {
        {f->txtQuant[2], 2, Qt::Key_Left},       {f->txtQuant[2], 2, Qt::Key_A},
        {f->txtPrezzo[0], 0, Qt::Key_Period},    {f->txtPercSconto[1], 1, Qt::Key_5},
        {f->txtPrezzo[4], 4, Qt::Key_Return},    {f->txtPercIva, -1, Qt::Key_Minus},
    };
    for (const Caso &c : casi) {
        // Filled again for each case, since the case before has cleared the totals and perhaps a
        // line amount.
        riempiCalcolati(QStringLiteral("9,00"));
        const QString prima = c.campo->text();
        c.campo->setFocus();
        QTest::keyClick(c.campo, c.tasto);
        EXPECT_EQ(totali(), QStringList(5, QString())) << c.campo->objectName().toStdString();
        // Just the amount on the edited line is cleared. For the rate, riga is -1 and matches no
        // index, so the line amounts stay at 9,00.
        for (int i = 0; i < TDocumento::kRighe; ++i)
            EXPECT_EQ(f->txtImporto[i]->text(), i == c.riga ? QString() : QStringLiteral("9,00"))
                << c.campo->objectName().toStdString() << " " << i;
        if (c.tasto == Qt::Key_A || c.tasto == Qt::Key_Period || c.tasto == Qt::Key_Minus) {
            EXPECT_EQ(c.campo->text(), prima) << "refused";
        }
    }
}

TEST_F(CampiTest, EnterChains)
{
    // A step of the Enter order: the field left, the field reached and the page both need. Within
    // a line Enter goes from quantity to code, description, price, discount and the exempt tick.
    struct Passo {
        QWidget *da, *a;
        int pagina;
    } passi[] = {
        {f->txtNote, f->txtDitta, 1},          {f->txtLibero02, f->txtCliente, 1},
        {f->txtRiferimenti, f->txtNumFatt, 1}, {f->txtIban, f->txtNote, 1},
        {f->txtQuant[6], f->txtCodice[6], 2},  {f->txtCodice[5], f->txtDesc[5], 2},
        {f->txtDesc[29], f->txtPrezzo[29], 6}, {f->txtPrezzo[29], f->txtPercSconto[29], 6},
        {f->txtPercSconto[29], f->chkEs[29], 6}, {f->txtPercIva, f->txtNote, 6},
    };
    for (const Passo &p : passi) {
        f->MostraPagina(p.pagina);
        p.da->setFocus();
        QTest::keyClick(p.da, Qt::Key_Return);
        EXPECT_TRUE(p.a->hasFocus()) << p.da->objectName().toStdString();
        // Enter moves the focus without turning the page.
        EXPECT_EQ(f->PaginaVisibile(), p.pagina);
    }
}

TEST_F(CampiTest, KeyFiltersAndUpperCasing)
{
    // The second value tells whether the description field takes the character.
    const std::pair<QString, bool> descrizione[] = {
        {QStringLiteral("&"), false}, {QStringLiteral("/"), false}, {QStringLiteral("€"), false},
        {QStringLiteral("è"), false}, {QStringLiteral("À"), false}, {QStringLiteral("<"), false},
        {QStringLiteral("°"), true},  {QStringLiteral("%"), true},  {QStringLiteral("ß"), true},
        {QStringLiteral("Ø"), true},
    };
    for (int i : {0, 29}) {
        // Five lines to a page: index 29 gives 29 / 5 + 1 = 6.
        f->MostraPagina(i / 5 + 1);
        for (const auto &[c, preso] : descrizione) {
            f->txtDesc[i]->clear();
            f->txtDesc[i]->setFocus();
            digita(f->txtDesc[i], c);
            EXPECT_EQ(f->txtDesc[i]->text(), preso ? c : QString()) << c.toStdString();
        }
    }
    f->txtIvaCliente->setFocus();
    // This field keeps digits and drops the rest, so "7A-, 8" leaves 78.
    QTest::keyClicks(f->txtIvaCliente, QStringLiteral("7A-, 8"));
    EXPECT_EQ(f->txtIvaCliente->text(), QStringLiteral("78"));
    f->txtCodFiscCliente->setFocus();
    // Letters are raised to capitals as they are typed, and the blank is refused.
    QTest::keyClicks(f->txtCodFiscCliente, QStringLiteral("ab1 "));
    EXPECT_EQ(f->txtCodFiscCliente->text(), QStringLiteral("AB1"));
    f->txtCapCliente->setFocus();
    QTest::keyClicks(f->txtCapCliente, QStringLiteral("1a"));
    EXPECT_EQ(f->txtCapCliente->text(), QStringLiteral("1a"));
    // Set as text rather than typed, so it is leaving the field that trims and raises it.
    f->txtProvCliente->setEditText(QStringLiteral("xy "));
    f->txtProvCliente->setFocus();
    f->txtNote->setFocus();
    EXPECT_EQ(f->txtProvCliente->currentText(), QStringLiteral("XY"));
    // Typing stops at the field's capacity.
    f->txtQuant[3]->clear();
    f->txtQuant[3]->setFocus();
    // The limit acts on keys alone: text set by the program may be longer, as the ten digits of
    // 1000000000 show in the quantity test.
    QTest::keyClicks(f->txtQuant[3], QStringLiteral("12345678"));
    EXPECT_EQ(f->txtQuant[3]->text(), QStringLiteral("123456"));
}

TEST_F(CampiTest, PageArrows)
{
    for (int pg = 1; pg <= TDocumento::kPagine; ++pg) {
        f->MostraPagina(pg);
        f->imgAvantiClick(pg);
        // On the last page the forward arrow stays where it is, as the back arrow does on page 1.
        const int avanti = pg < TDocumento::kPagine ? pg + 1 : pg;
        EXPECT_EQ(f->PaginaVisibile(), avanti);
        if (pg < TDocumento::kPagine) {
            // The first quantity of the new page gets the focus: going on from page 2 shows page
            // 3, whose first line has index 10.
            EXPECT_TRUE(f->txtQuant[pg * 5]->hasFocus()) << pg;
        }
        f->MostraPagina(pg);
        f->imgIndietroClick(pg);
        EXPECT_EQ(f->PaginaVisibile(), pg > 1 ? pg - 1 : 1);
        if (pg > 1) {
            // Going back from page 3 shows page 2, whose first line has index (3 - 2) * 5 = 5.
            EXPECT_TRUE(f->txtQuant[(pg - 2) * 5]->hasFocus()) << pg;
        }
        // Counts the pages not hidden, since a page left showing under another would not appear in
        // PaginaVisibile.
        int visibili = 0;
        for (QWidget *p : f->grpPage)
            visibili += p->isHidden() ? 0 : 1;
        EXPECT_EQ(visibili, 1);
    }
    // A click on the arrows at the ends does nothing.
    f->MostraPagina(1);
    QTest::mouseClick(f->imgIndietro[0], Qt::LeftButton);
    EXPECT_EQ(f->PaginaVisibile(), 1);
    f->MostraPagina(6);
    QTest::mouseClick(f->imgAvanti[5], Qt::LeftButton);
    EXPECT_EQ(f->PaginaVisibile(), 6);
    QTest::mouseClick(f->imgIndietro[5], Qt::LeftButton);
    EXPECT_EQ(f->PaginaVisibile(), 5);
    // A new quote shows page 1 again.
    f->cmdNuovoClick();
    EXPECT_EQ(f->PaginaVisibile(), 1);
}

TEST_F(CampiTest, ArticleImportGetsTheLineAndItsQuantity)
{
    struct Visto {
        QString tag, quant;
    };
    std::vector<Visto> visti;
    // Two dialogs will open, so two scripts are queued. They run later and write to visti by
    // reference, so visti must outlive both clicks.
    for (int volta = 0; volta < 2; ++volta)
        ui().modalScripts.push_back([&](TForm *d) {
            auto *dlg = static_cast<TfrmImportaMagazzinoDoc *>(d);
            visti.push_back({dlg->lblMemory->text(), dlg->txtQuant->text()});
        });
    f->txtQuant[11]->setText(QStringLiteral(" 3 "));
    // The argument counts lines from 1, so 12 goes with txtQuant[11]. The tag carries the same
    // number in two digits.
    f->impMagClick(12);
    f->txtQuant[0]->setText(QStringLiteral("  "));
    QTest::mouseClick(f->impMag[0], Qt::LeftButton);
    ASSERT_EQ(visti.size(), 2u);
    EXPECT_EQ(visti[0].tag, QStringLiteral("pre_art_12"));
    EXPECT_EQ(visti[0].quant, QStringLiteral("3"));
    EXPECT_EQ(visti[1].tag, QStringLiteral("pre_art_01"));
    // A blank quantity reaches the dialog as 0, and a filled one arrives trimmed.
    EXPECT_EQ(visti[1].quant, QStringLiteral("0"));
}

TEST_F(CampiTest, VehicleDataReachTheRecordAtTheNextSave)
{
    // In the order of the dialog's Campi(), because labels, values and expected texts are paired
    // by index.
    QLabel *mem[] = {f->memVeicolo, f->memMarca, f->memColore, f->memImmatricolazione, f->memAlimentazione, f->memTarga};
    // Opened on a new quote: six empty edits, filled and applied.
    QStringList aperti;
    ui().modalScripts.push_back([&](TForm *d) {
        auto *dlg = static_cast<TfrmDatiVeicolo *>(d);
        for (QWidget *e : dlg->Campi())
            aperti << static_cast<QLineEdit *>(e)->text();
        EXPECT_EQ(dlg->lblMemory->text(), QStringLiteral("preventivi"));
        // The last value is empty because the plate is typed below, through its key handling: a to
        // z become capitals, the accented letter stays as it is.
        const char *valori[] = {" Furgone ", "Fiat Ducato", "ZFA123", "01/02/2020", "Gasolio", ""};
        for (int i = 0; i < 6; ++i)
            static_cast<QLineEdit *>(dlg->Campi()[i])->setText(QString::fromUtf8(valori[i]));
        dlg->txtTarga->setFocus();
        digita(dlg->txtTarga, QStringLiteral("ab12è"));
        dlg->btnApplicaClick();
    });
    f->cmdDatiComputerClick();
    EXPECT_EQ(aperti, QStringList(6, QString()));
    const char *attesi[] = {"Furgone", "Fiat Ducato", "ZFA123", "01/02/2020", "Gasolio", "AB12è"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mem[i]->text(), QString::fromUtf8(attesi[i]));

    // A wrong tag and "Annulla" write nothing.
    for (const char *tag : {"Preventivi", "ddt", ""}) {
        // The tag must match to the letter, so "Preventivi" with a capital fails. Compila still
        // fills the dialog from the form; it is applying that writes nothing.
        TfrmDatiVeicolo d(f);
        d.lblMemory->setText(QString::fromUtf8(tag));
        d.Compila(f);
        EXPECT_EQ(d.txtMarca->text(), QStringLiteral("Fiat Ducato"));
        d.txtMarca->setText(QStringLiteral("altro"));
        d.btnApplicaClick();
        EXPECT_EQ(f->memMarca->text(), QStringLiteral("Fiat Ducato")) << tag;
    }
    TfrmDatiVeicolo d(f);
    d.lblMemory->setText(QStringLiteral("preventivi"));
    d.txtMarca->setText(QStringLiteral("altro"));
    d.btnAnnullaClick();
    EXPECT_EQ(f->memMarca->text(), QStringLiteral("Fiat Ducato"));

    f->txtCliente->setText(QStringLiteral("Rossi"));
    f->txtNumFatt->setText(QStringLiteral("1"));
    f->txtData->setText(QStringLiteral("02/01/2024"));
    f->cmdSalvaClick();
    const QByteArray b = ReadBytes(f->lblFile->text());
    ASSERT_EQ(b.size(), 4886);
    // A text field starts with its length: 11, then the 11 characters, hence 12 bytes. The literal
    // is split because F is a hexadecimal digit and would otherwise be read as part of the escape.
    EXPECT_EQ(b.mid(871, 12), QByteArray("\x0b" "Fiat Ducato"));
    // The accented letter is stored as one byte, so the plate has length 5.
    EXPECT_EQ(b.mid(1055, 6), QByteArray("\x05" "AB12\xe8"));
}
