/*
 * Drives the article card through its handlers, keys and focus changes, then checks the controls,
 * the messages shown and the bytes of Magazzino.pro. A shared table ties record offsets to
 * controls and sample values, so one loop can fill the card and another can check the file. Each
 * test starts from a freshly shown card in an active window and sets values through the table or
 * scrivi. Message texts gather in ui() until ui().clear(), so a test clears them before checking
 * the next ones. Saving recomputes the derived amounts, which is why several expected values
 * differ from the typed ones.
 */
#include "common/storage/Archive.h"
#include "common/messages/ErroriFile.h"
#include "common/controls/Tasti.h"
#include "common/text/Cp1252.h"
#include "common/storage/Impostazioni.h"
#include "common/forms/Legame.h"
#include "common/storage/IniFile.h"
#include "shell/Avvio.h"
#include "warehouse/FormsMagazzino.h"
#include "support/TestEnv.h"
#include "warehouse/Magazzino.h"

#include <QFile>
#include <QTest>

namespace {

// A price that does not convert gives this same text from the Calcola button and from saving, but
// only the button also resets the fields.
const QString kErroreCalcola = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\n"
    "Inserire correttamente il prezzo e l'aliquota IVA prima di premere il pulsante Calcola.");

class MagazzinoTest : public FormsEnv {
protected:
    // The main menu, which closing the card shows.
    std::vector<FormProva> Forms() const override { return Insieme({{Form<&frmAvvio>()}, FormsMagazzino()}); }
    void SetUp() override
    {
        // Has to come first: the lines after it already use frmMagazzino.
        FormsEnv::SetUp();
        frmMagazzino->Show();
        // Qt gives the keyboard focus only to widgets of the active window. Without this, the
        // hasFocus checks would fail and the rules that run on leaving a field would not start.
        QApplication::setActiveWindow(frmMagazzino);
    }
    TfrmMagazzino *f() { return frmMagazzino; }
    // Sets the controls in the order of the pairs, finding each by its object name. The text goes
    // in without key presses, so a value that the key filters would drop, such as "abc" in the
    // stock, can still be put there.
    void scrivi(const std::vector<std::pair<const char *, QString>> &valori)
    {
        for (const auto &[nome, valore] : valori)
            SetControlText(Control(f(), QString::fromLatin1(nome)), valore);
    }
    QString archivio() const { return path(QStringLiteral("Magazzino.pro")); }
};

// Every field of the record: offset, capacity, the control showing it and a value.
struct CampoArticolo {
    // Position of the length byte; the text starts one byte later. The capacity is the distance to
    // the next offset less one: txtData at 1588 is followed by 1639, so it holds 50 characters.
    int offset;
    const char *controllo;
    QString valore;
};
// Kept in offset order. The amounts agree with each other (2,50 x 7 = 17,50, and 10,00 plus 22% =
// 12,20), so the recomputation done on saving leaves them as typed. Values that disagree would
// make the byte comparison fail.
const std::vector<CampoArticolo> kCampi = {
    {0, "txtCodice", QStringLiteral("ART-001")},
    {31, "txtTipologia", QStringLiteral("Ricambi")},
    {282, "txtMarca", QStringLiteral("Bosch")},
    {533, "txtModello", QStringLiteral("S4")},
    {784, "txtAccessori", QStringLiteral("Morsetti")},
    {1035, "txtDescrizione", QStringLiteral("Batteria 12V 60Ah")},
    {1286, "txtFornitore", QStringLiteral("Ricambi Sud")},
    {1537, "txtRecapiti", QStringLiteral("081 555")},
    {1588, "txtData", QStringLiteral("marzo 2024")},
    {1639, "txtCosto", QStringLiteral("2,50")},
    {1655, "txtValore", QStringLiteral("17,50")},
    {1671, "txtDocumento", QStringLiteral("Fattura 12/2024")},
    {1922, "txtOrdine", QStringLiteral("Telefono")},
    {2173, "txtPrezzo", QStringLiteral("10,00")},
    {2189, "txtPercIva", QStringLiteral("22,00")},
    {2195, "txtPrezzo_con_Iva", QStringLiteral("12,20")},
    {2211, "txtCollocazione", QStringLiteral("Scaffale B")},
    {2462, "txtGiacenza", QStringLiteral("7")},
    {2478, "txtSottoscorta", QStringLiteral("2")},
    {2494, "memConsumo", QStringLiteral("20 cm")},
    {2525, "memAderenza", QStringLiteral("17 cm")},
    {2556, "memRumore", QStringLiteral("24 cm")},
    {2587, "memOnde", QStringLiteral("12/2027")},
    {2618, "txtNote", QStringLiteral("Però 5€ & <b>")},
    {2869, "lblFile01", QStringLiteral("a.pdf")},
    {3120, "lblFile02", QStringLiteral("b.pdf")},
    {3371, "lblFile03", QStringLiteral("c.pdf")},
    {3622, "lblDesc01", QStringLiteral("garanzia")},
    {3873, "lblDesc02", QStringLiteral("scheda tecnica")},
    {4124, "lblDesc03", QStringLiteral("foto")},
    {4375, "lblCartella", QStringLiteral("cartella")},
    {4626, "lblCartellaDesc", QStringLiteral("descrizione cartella")},
};

// Extracts one length-prefixed text. The record must reach past the offset, so callers check its
// size first.
QByteArray campo(const QByteArray &record, int offset)
{
    // The cast matters for texts over 127 bytes: where char is signed, a length of 200 would
    // otherwise turn into -56.
    return record.mid(offset + 1, static_cast<unsigned char>(record[offset]));
}

} // namespace

// Checks writing and reading apart: the first half compares the saved bytes with the table, the
// second loads a record that the form did not write. A mistake made the same way in both
// directions would survive a plain save and reload, but not this.
TEST_F(MagazzinoTest, RecordBothWaysFieldByField)
{
    // The loops below cover only what the table lists, so a dropped entry has to be caught here.
    ASSERT_EQ(kCampi.size(), 32u);
    for (const auto &c : kCampi)
        SetControlText(Control(f(), QString::fromLatin1(c.controllo)), c.valore);
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    const QByteArray scritto = ReadBytes(archivio());
    // A fatal check, because campo indexes up to offset 4626 and would read past the end of a
    // shorter file.
    ASSERT_EQ(scritto.size(), 4877);
    for (const auto &c : kCampi)
        EXPECT_EQ(campo(scritto, c.offset), ToCp1252(c.valore)) << c.controllo;

    // A record laid out by hand (blanks around the texts), after the first.
    QByteArray altro(4877, '\x7f');
    // Blanks around each text; the rate field keeps only 5 characters.
    auto daLeggere = [](const CampoArticolo &c) {
        // Ten characters plus two blanks make at most 12, so only the rate is really cut: " 22,00
        // " becomes " 22,0", which the card must show as "22,0".
        return (QStringLiteral(" ") + c.valore.left(10) + QStringLiteral(" ")).left(c.offset == 2189 ? 5 : 12);
    };
    for (const auto &c : kCampi) {
        const QByteArray t = ToCp1252(daLeggere(c));
        // The length counts encoded bytes. In code page 1252 both ò and € take one byte, so it
        // equals the number of characters.
        altro[c.offset] = char(t.size());
        // Removes as many bytes as it inserts, so the record stays at 4877 bytes and the later
        // offsets hold. The rest of the field keeps its 0x7f filler, which would show up in the
        // control if the reader ignored the length byte.
        altro.replace(c.offset + 1, t.size(), t);
    }
    // The archive is plain records back to back: appending 4877 bytes makes a second card, with no
    // header or count to update.
    WriteBytes(archivio(), scritto + altro);
    // Starts a new card first, so that the texts compared below cannot be left over from the one
    // just saved.
    f()->cmdNuovoClick();
    f()->cmdUltimoClick();
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("2"));
    for (const auto &c : kCampi)
        EXPECT_EQ(ControlText(Control(f(), QString::fromLatin1(c.controllo))), daLeggere(c).trimmed())
            << c.controllo;
}

TEST_F(MagazzinoTest, SaveChecksAndDefaultsOfAnEmptyCard)
{
    // Code and description are both empty here, yet only the code is asked for: the checks run in
    // that order and stop at the first miss.
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral(
                                "Attenzione: per salvare la scheda è necessario indicare il codice articolo.")});
    scrivi({{"txtCodice", QStringLiteral("A1")}});
    ui().clear();
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la "
                                                       "descrizione dell'articolo da riportare in fattura.")});
    // A refused save must not leave a file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(archivio()));

    // Every number left empty: stock and threshold "0", amounts "0,00".
    scrivi({{"txtDescrizione", QStringLiteral("Servizio")}, {"txtGiacenza", QString()}, {"txtSottoscorta", QString()},
            {"txtCosto", QString()}, {"txtValore", QString()}, {"txtPrezzo", QString()},
            {"txtPrezzo_con_Iva", QString()}});
    f()->cmdSalvaClick();
    // Records are numbered from 1.
    const auto r = Archive<TRecArticolo>(ArchivioMagazzino()).Read(1);
    // The rate is the exception among the numbers: it gets no default and is stored empty, which
    // the price calculation takes as 0%.
    EXPECT_EQ(QStringList({r.Giacenza, r.Sottoscorta, r.Costo, r.Valore, r.Prezzo, r.PrezzoConIva, r.PercIva}),
              QStringList({"0", "0", "0,00", "0,00", "0,00", "0,00", ""}));
}

TEST_F(MagazzinoTest, SaveRecomputesAndRoundsTheStock)
{
    // A stored stock of 2,5 becomes 3; the typed price with VAT is replaced;
    // a price saved without leaving the field is stored with two decimals.
    scrivi({{"txtCodice", QStringLiteral("A1")}, {"txtDescrizione", QStringLiteral("Olio")},
            {"txtGiacenza", QStringLiteral("2,5")}, {"txtCosto", QStringLiteral("4")},
            {"txtPrezzo", QStringLiteral("12,5")}, {"txtPercIva", QStringLiteral("10,00")},
            {"txtPrezzo_con_Iva", QStringLiteral("99")}});
    f()->cmdSalvaClick();
    const auto r = Archive<TRecArticolo>(ArchivioMagazzino()).Read(1);
    // The stock is rounded before the value is worked out: 3 x 4 = 12,00, where the typed 2,5
    // would have given 10,00. The price with VAT is 12,50 plus 10% = 13,75, whatever was typed in
    // its field.
    EXPECT_EQ(QStringList({r.Giacenza, r.Costo, r.Valore, r.Prezzo, r.PrezzoConIva}),
              QStringList({"3", "4,00", "12,00", "12,50", "13,75"}));
}

TEST_F(MagazzinoTest, SaveWithANumberThatDoesNotConvertStoresNothingAndResetsNothing)
{
    // One bad text per case, with the message and the focus it must lead to. The price with VAT is
    // recomputed on saving, yet a bad text in it still refuses the save. A bad stock gets the
    // general archive message instead of one about the calculation.
    struct Caso {
        const char *campo;
        const char *testo;
        QString messaggio;
        const char *fuoco;
    } casi[] = {
        {"txtPrezzo", "1,2,3", kErroreCalcola, "txtPrezzo"},
        {"txtPrezzo_con_Iva", "1,2,3", kErroreCalcola, "txtPrezzo_con_Iva"},
        {"txtCosto", "1,2,3",
         QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza prima di "
                        "premere il pulsante Calcola valore."),
         "txtCosto"},
        {"txtGiacenza", "abc", ErroreArchivio(), "txtGiacenza"},
    };
    // A stored card, so that the refused save would overwrite it.
    scrivi({{"txtCodice", QStringLiteral("A1")}, {"txtDescrizione", QStringLiteral("Olio")}});
    f()->cmdSalvaClick();
    const QByteArray prima = ReadBytes(archivio());
    for (const auto &c : casi) {
        // These values are not in their final form, so a refused save that touched the controls
        // would be noticed: "2,5" would turn into "2,50", and the 3 in the price with VAT into
        // 12,20.
        const std::vector<std::pair<const char *, QString>> digitati = {
            {"txtGiacenza", QStringLiteral("5")}, {"txtSottoscorta", QStringLiteral("1")},
            {"txtCosto", QStringLiteral("2,5")}, {"txtValore", QStringLiteral("1")},
            {"txtPrezzo", QStringLiteral("10")}, {"txtPercIva", QStringLiteral("22,00")},
            {"txtPrezzo_con_Iva", QStringLiteral("3")}};
        // Leaving an amount field reformats it. The focus is parked on the notes before typing;
        // otherwise, in the second case, it would still be on txtPrezzo from the first refusal,
        // and moving it away would turn "10" into "10,00".
        f()->txtNote->setFocus();
        scrivi(digitati);
        // Written after the good values, so it replaces just the field under test.
        scrivi({{c.campo, QString::fromLatin1(c.testo)}});
        ui().clear();
        f()->cmdSalvaClick();
        EXPECT_EQ(ui().texts(), QStringList{c.messaggio}) << c.campo;
        EXPECT_EQ(ReadBytes(archivio()), prima) << c.campo;
        // The field under test must keep its bad text, and the other six must read exactly as
        // typed.
        for (const auto &[nome, valore] : digitati)
            EXPECT_EQ(ControlText(Control(f(), QString::fromLatin1(nome))),
                      QString::fromLatin1(nome) == QLatin1String(c.campo) ? QString::fromLatin1(c.testo) : valore)
                << c.campo << " " << nome;
        EXPECT_TRUE(Control(f(), QString::fromLatin1(c.fuoco))->hasFocus()) << c.campo;
    }
}

TEST_F(MagazzinoTest, AnAmountTooLongForItsFieldIsRefusedByName)
{
    // The limit of 15 applies to the formatted amount. 999999999999999 has 15 digits but takes 18
    // characters with its decimals. 123456789,55 x 10000000 gives 1234567895500000,00, which is
    // 19. 999999999999,00 just fits, but with 22% added it becomes 1219999999998,78, which is 16.
    struct Caso {
        std::vector<std::pair<const char *, QString>> valori;
        const char *nome;
        const char *fuoco;
    } casi[] = {
        {{{"txtCosto", QStringLiteral("999999999999999")}}, "Costo", "txtCosto"},
        {{{"txtCosto", QStringLiteral("123456789,55")}, {"txtGiacenza", QStringLiteral("10000000")}},
         "Valore (costo x giacenza)", "txtValore"},
        {{{"txtPrezzo", QStringLiteral("999999999999")}, {"txtPercIva", QStringLiteral("22,00")}}, "Prezzo con IVA",
         "txtPrezzo_con_Iva"},
    };
    for (const auto &c : casi) {
        // Without a new card, an amount from an earlier case would stay in place and could be
        // refused instead of the one under test.
        f()->cmdNuovoClick();
        scrivi({{"txtCodice", QStringLiteral("A1")}, {"txtDescrizione", QStringLiteral("Olio")}});
        scrivi(c.valori);
        ui().clear();
        f()->cmdSalvaClick();
        EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: l'importo indicato nel campo \"%1\" è troppo "
                                                           "lungo per essere registrato; indicare un importo di al "
                                                           "massimo 15 caratteri.")
                                                .arg(QString::fromUtf8(c.nome))});
        EXPECT_TRUE(Control(f(), QString::fromLatin1(c.fuoco))->hasFocus()) << c.nome;
        // An empty position means that the card still counts as not stored.
        EXPECT_EQ(f()->lblPosizione->text(), QString()) << c.nome;
    }
    // Nothing was stored even where the typed amounts fit and only the computed one is too long.
    EXPECT_EQ(ReadBytes(archivio()).size(), 0);
}

TEST_F(MagazzinoTest, PriceVatAndValueButtons)
{
    // Results round to two decimals: 0,99 x 1,22 = 1,2078 gives 1,21, and 1,00 / 1,22 = 0,8197
    // gives 0,82. An empty rate counts as 0%, so the price is only reformatted. The value button
    // takes the stock as it stands: 0,1 x 7,5 = 0,75, where a stock rounded to 8 would give 0,80.
    struct Caso {
        void (TfrmMagazzino::*pulsante)();
        std::vector<std::pair<const char *, QString>> valori;
        const char *risultato;
        QString atteso;
    } casi[] = {
        {&TfrmMagazzino::btnCalcolaClick, {{"txtPrezzo", "100,00"}, {"txtPercIva", "22,00"}}, "txtPrezzo_con_Iva", "122,00"},
        {&TfrmMagazzino::btnCalcolaClick, {{"txtPrezzo", "0,99"}, {"txtPercIva", "22,00"}}, "txtPrezzo_con_Iva", "1,21"},
        {&TfrmMagazzino::btnCalcolaClick, {{"txtPrezzo", "12,3"}, {"txtPercIva", ""}}, "txtPrezzo_con_Iva", "12,30"},
        {&TfrmMagazzino::btnCalcolaClick, {{"txtPrezzo", ""}, {"txtPercIva", "10,00"}}, "txtPrezzo_con_Iva", "0,00"},
        {&TfrmMagazzino::btnScorporaClick, {{"txtPrezzo_con_Iva", "122,00"}, {"txtPercIva", "22,00"}}, "txtPrezzo", "100,00"},
        {&TfrmMagazzino::btnScorporaClick, {{"txtPrezzo_con_Iva", "1,00"}, {"txtPercIva", "22,00"}}, "txtPrezzo", "0,82"},
        {&TfrmMagazzino::btnScorporaClick, {{"txtPrezzo_con_Iva", "7,5"}, {"txtPercIva", ""}}, "txtPrezzo", "7,50"},
        {&TfrmMagazzino::btnValoreClick, {{"txtCosto", "2,50"}, {"txtGiacenza", "3"}}, "txtValore", "7,50"},
        {&TfrmMagazzino::btnValoreClick, {{"txtCosto", "0,1"}, {"txtGiacenza", "7,5"}}, "txtValore", "0,75"},
        {&TfrmMagazzino::btnValoreClick, {{"txtCosto", ""}, {"txtGiacenza", ""}}, "txtValore", "0,00"},
    };
    for (const auto &c : casi) {
        f()->cmdNuovoClick();
        // None of the cases expects 5,00, so a price handler that leaves its target untouched is
        // caught.
        scrivi({{"txtPrezzo", "5,00"}, {"txtPrezzo_con_Iva", "5,00"}});
        scrivi(c.valori);
        (f()->*c.pulsante)();
        EXPECT_EQ(ControlText(Control(f(), QString::fromLatin1(c.risultato))), c.atteso)
            << c.risultato << " " << c.valori.front().second.toStdString();
    }
    // Empty inputs count as zero and raise no message.
    EXPECT_TRUE(ui().shown.empty());
    EXPECT_EQ(f()->txtCosto->text(), QStringLiteral("0,00")); // the empty cost and stock get their defaults
    EXPECT_EQ(f()->txtGiacenza->text(), QStringLiteral("0"));
}

// A failed calculation clears its whole group of fields, good values included, while a refused
// save keeps what was typed.
TEST_F(MagazzinoTest, ButtonsResetTheirFieldsOnAValueThatDoesNotConvert)
{
    scrivi({{"txtPrezzo", "1,2,3"}, {"txtPercIva", "22,00"}, {"txtPrezzo_con_Iva", "9,00"}});
    f()->btnCalcolaClick();
    EXPECT_EQ(ui().texts(), QStringList{kErroreCalcola});
    EXPECT_EQ(ui().last().buttons, unsigned(mbOK | mbCancel));
    EXPECT_EQ(QStringList({f()->txtPrezzo->text(), f()->txtPercIva->currentText(), f()->txtPrezzo_con_Iva->text()}),
              QStringList({"0,00", "", "0,00"}));
    // The focus goes to the result field, although the bad text was in txtPrezzo; a refused save
    // goes to the bad field itself.
    EXPECT_TRUE(f()->txtPrezzo_con_Iva->hasFocus());

    ui().clear();
    // A lone comma does not convert, whereas ",5" is accepted as 0,50 on leaving the field.
    scrivi({{"txtPrezzo", "4,00"}, {"txtPercIva", "22,00"}, {"txtPrezzo_con_Iva", ","}});
    f()->btnScorporaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral(
                                "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e "
                                "l'aliquota IVA prima di premere il pulsante Scorpora.")});
    EXPECT_EQ(QStringList({f()->txtPrezzo->text(), f()->txtPercIva->currentText(), f()->txtPrezzo_con_Iva->text()}),
              QStringList({"0,00", "", "0,00"}));

    ui().clear();
    scrivi({{"txtCosto", "1,2,3"}, {"txtGiacenza", "4"}, {"txtValore", "8,00"}});
    f()->btnValoreClick();
    // This button resets its fields silently; saving with the same cost text shows a message.
    EXPECT_TRUE(ui().shown.empty());
    EXPECT_EQ(QStringList({f()->txtCosto->text(), f()->txtGiacenza->text(), f()->txtValore->text()}),
              QStringList({"0,00", "0", "0,00"}));
}

TEST_F(MagazzinoTest, FieldEditingRules)
{
    // Leaving a field normalises it.
    struct Uscita {
        QLineEdit *campo;
        const char *digitato, *atteso;
    } uscite[] = {
        {f()->txtCosto, "", "0,00"},       {f()->txtCosto, "1,5", "1,50"},   {f()->txtCosto, "1,2,3", "0,00"},
        {f()->txtPrezzo, "7,126", "7,13"}, {f()->txtValore, "3", "3,00"},   {f()->txtPrezzo_con_Iva, ",5", "0,50"},
        {f()->txtSottoscorta, "", "0"},    {f()->txtGiacenza, "0012", "12"}, {f()->txtGiacenza, "7,5", "8"},
    };
    // Amounts are rounded to two decimals (7,126 gives 7,13), the stock to a whole number with the
    // half going up (7,5 gives 8), and a text that does not convert becomes zero.
    for (const auto &u : uscite) {
        // The field needs the focus first, because moving it on to txtNote is what runs the rule.
        u.campo->setFocus();
        u.campo->setText(QString::fromLatin1(u.digitato));
        f()->txtNote->setFocus();
        EXPECT_EQ(u.campo->text(), QString::fromLatin1(u.atteso)) << u.campo->objectName().toStdString() << " "
                                                                  << u.digitato;
    }

    // Keys: digits only in the stock, digits and the comma in amounts, no
    // forbidden characters in the description.
    struct Tasti {
        QLineEdit *campo;
        const char *digitato, *atteso;
    } tasti[] = {
        {f()->txtGiacenza, "1a-,2", "12"},
        {f()->txtCosto, "1a,5", "1,5"},
        {f()->txtDescrizione, "A&è/B", "AB"},
        {f()->txtNote, "A&è/B", "A&è/B"},
    };
    for (const auto &t : tasti) {
        // Drops the value left by the checks above, so that the result holds only the keys sent
        // here.
        t.campo->clear();
        t.campo->setFocus();
        // This overload of keyClick takes a plain char and covers ASCII only; è is sent as an
        // event with an unknown key code that carries its text.
        for (const QChar ch : QString::fromUtf8(t.digitato))
            if (ch.unicode() < 128)
                QTest::keyClick(t.campo, char(ch.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, t.campo, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        EXPECT_EQ(t.campo->text(), QString::fromUtf8(t.atteso)) << t.campo->objectName().toStdString();
    }

    // The Enter ring over the twenty inputs.
    const auto ingressi = f()->Ingressi();
    ASSERT_EQ(ingressi.size(), 20u);
    for (size_t i = 0; i < ingressi.size(); ++i) {
        ingressi[i]->setFocus();
        QTest::keyClick(ingressi[i], Qt::Key_Return);
        // The remainder closes the ring: after index 19 comes 0, so Enter in the last input
        // returns to the first.
        EXPECT_TRUE(ingressi[(i + 1) % ingressi.size()]->hasFocus()) << i;
    }
    // The rate is a combo box among the inputs, so the loop above also proves that Enter works
    // there.
    EXPECT_EQ(ingressi[16], f()->txtPercIva);
    // The input limits match the record capacities, so typed text fits its field: 30 = 31 - 0 - 1
    // for the code, 250 = 2869 - 2618 - 1 for the notes. Changing one side means changing the
    // other.
    EXPECT_EQ(LunghezzaMassima(f()->txtCodice), 30);
    EXPECT_EQ(LunghezzaMassima(f()->txtData), 50);
    EXPECT_EQ(LunghezzaMassima(f()->txtPrezzo), 15);
    EXPECT_EQ(LunghezzaMassima(f()->txtNote), 250);
}

TEST_F(MagazzinoTest, VatRateComesOnlyFromItsListAndAStoredOneStays)
{
    IniFile ini(FileFatturazione());
    ini.WriteString(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota 1"), QStringLiteral("0,00"));
    ini.WriteString(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota 2"), QStringLiteral("4,00"));
    ini.WriteString(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota 3"), QStringLiteral("xx"));
    // The list is refilled when the form is shown, so the new settings need a hide and a show, and
    // the window must be active again for the focus steps below.
    f()->Hide();
    f()->Show();
    QApplication::setActiveWindow(f());
    QStringList voci;
    for (int i = 0; i < f()->txtPercIva->count(); ++i)
        voci << f()->txtPercIva->itemText(i);
    // The 0,00 set as first rate comes out as 22,00, while "xx" is listed as it was written.
    EXPECT_EQ(voci, QStringList({"22,00", "4,00", "xx"}));
    EXPECT_EQ(f()->memIva01->text(), QStringLiteral("22,00"));

    auto *iva = f()->txtPercIva;
    iva->setFocus();
    QTest::keyClicks(iva, QStringLiteral("5"));
    EXPECT_EQ(iva->currentText(), QString());
    iva->setCurrentIndex(1);
    EXPECT_EQ(iva->currentText(), QStringLiteral("4,00"));
    // A single Backspace empties the whole rate; it does not shorten it to "4,0".
    QTest::keyClick(iva, Qt::Key_Backspace);
    EXPECT_EQ(iva->currentText(), QString());

    // A rate stored by an earlier setting is shown and kept when the field is left.
    iva->setEditText(QStringLiteral("21,00"));
    // 21,00 is not in the list, so the focus must enter and leave to show that nothing replaces
    // it.
    iva->setFocus();
    f()->txtNote->setFocus();
    EXPECT_EQ(iva->currentText(), QStringLiteral("21,00"));
}

TEST_F(MagazzinoTest, DuplicateDropsAttachmentsAndPassThroughTexts)
{
    f()->cmdDuplicaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                                       "soltanto dopo che questa è stata inserita in archivio.")});
    for (const auto &c : kCampi)
        SetControlText(Control(f(), QString::fromLatin1(c.controllo)), c.valore);
    f()->cmdSalvaClick();
    ui().clear();
    f()->cmdDuplicaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                                       "corrente.\n\r\n\rAl termine premere Salva per inserire la "
                                                       "scheda in archivio.")});
    // After the duplication the same Save button adds a record instead of replacing the first one.
    f()->cmdSalvaClick();
    const auto all = Archive<TRecArticolo>(ArchivioMagazzino()).ReadAll();
    ASSERT_EQ(all.size(), 2u);
    // The texts are dropped from the copy only; the source record must still have them.
    EXPECT_EQ(all[0].Cartella.get(), QStringLiteral("cartella"));
    EXPECT_EQ(all[0].File[2].get(), QStringLiteral("c.pdf"));
    for (const auto &t : {all[1].File[0].get(), all[1].Desc[2].get(), all[1].Cartella.get(), all[1].CartellaDesc.get()})
        EXPECT_EQ(t, QString());
    EXPECT_EQ(all[1].Codice.get(), QStringLiteral("ART-001"));
    // Scadenza is filled from memOnde, and unlike the attachments it goes along with the copy.
    EXPECT_EQ(all[1].Scadenza.get(), QStringLiteral("12/2027"));
}

TEST_F(MagazzinoTest, NavigationAndTheWayBackToTheMenu)
{
    f()->cmdPrimoClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
    // Asking for the first card creates the archive file, unlike a refused save.
    EXPECT_TRUE(QFile::exists(archivio()));
    for (const char *codice : {"A", "B"}) {
        f()->cmdNuovoClick();
        scrivi({{"txtCodice", QString::fromLatin1(codice)}, {"txtDescrizione", QStringLiteral("d")}});
        f()->cmdSalvaClick();
    }
    f()->cmdNuovoClick();
    // A new card has no position; going back from it shows A, the first of the two stored cards,
    // not the last one.
    f()->cmdIndietroClick();
    EXPECT_EQ(f()->txtCodice->text(), QStringLiteral("A"));
    f()->cmdAvantiClick();
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(f()->txtGiacenza->text(), QStringLiteral("0"));

    f()->cmdEsciClick();
    EXPECT_TRUE(frmAvvio->isVisible());
    // Card B was on display when the form was closed and must not come back.
    f()->Show();
    EXPECT_EQ(f()->txtCodice->text(), QString()); // a fresh card at every opening
    EXPECT_EQ(f()->txtPrezzo->text(), QStringLiteral("0,00"));
}
