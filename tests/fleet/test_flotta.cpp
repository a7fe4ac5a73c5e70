/*
 * Tests the vehicle card: the checks before saving, the byte layout of its archive record,
 * duplication and the editing rules of single fields. The fixture opens the card from the main
 * menu, as a user would, and fill() supplies the four fields that a save requires. Most tests then
 * press the form's commands and look at the archive, either as raw bytes or through the typed
 * reader, so both directions of the record mapping are covered.
 */
#include "common/controls/Tasti.h"
#include "common/storage/Archive.h"
#include "common/text/Cp1252.h"
#include "fleet/Flotta.h"
#include "fleet/FormsFlotta.h"
#include "shell/Avvio.h"
#include "support/TestEnv.h"

#include <QFile>

namespace {

class FlottaTest : public FormsEnv {
protected:
    // The main menu, which opens the card and which closing it shows.
    std::vector<FormProva> Forms() const override { return Insieme({{Form<&frmAvvio>()}, FormsFlotta()}); }
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmAvvio->imgAutomezziClick();
    }
    TfrmFlotta *f() { return frmFlotta; }
    // Sets just the mandatory fields, so a test can blank one of them or add to them. The vehicle
    // type is set through its edit text, so it need not be an entry of the list.
    void fill(const QString &targa)
    {
        f()->txtVeicolo->setEditText(QStringLiteral("Autovettura"));
        f()->txtMarca->setText(QStringLiteral("Fiat"));
        f()->txtModello->setText(QStringLiteral("Panda"));
        f()->txtTarga->setText(targa);
    }
};

QByteArray field(const QByteArray &record, int offset)
{
    // A text field is a length byte followed by its characters: offset 255 with length 7 gives
    // bytes 256 to 262. The cast matters where char is signed, because a length above 127 would
    // turn negative and mid() would then return the whole rest of the record.
    return record.mid(offset + 1, static_cast<unsigned char>(record[offset]));
}

} // namespace

TEST_F(FlottaTest, SaveChecksInOrderAndNothingCreated)
{
    // The second case blanks make and model together, yet only the make may be reported: the
    // checks stop at the first missing field.
    struct { std::function<void()> blank; const char *what; } cases[] = {
        {[this] { f()->txtVeicolo->setEditText(QStringLiteral("  ")); }, "il tipo di veicolo"},
        {[this] { f()->txtMarca->clear(); f()->txtModello->clear(); }, "la marca del veicolo"},
        {[this] { f()->txtModello->clear(); }, "il modello del veicolo"},
        {[this] { f()->txtTarga->clear(); }, "la targa del veicolo"},
    };
    for (const auto &c : cases) {
        // Clearing the recorded messages and starting a new card keeps each case independent of
        // the one before.
        ui().clear();
        f()->cmdNuovoClick();
        fill(QStringLiteral("AB123CD"));
        c.blank();
        f()->cmdSalvaClick();
        EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ")
                                            + QString::fromUtf8(c.what) + u'.'});
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Flotta_Automezzi.pro"))));
}

TEST_F(FlottaTest, RecordLayoutBothWaysWithTheFlagBetweenPhoneAndNote)
{
    fill(QStringLiteral("AB123CD"));
    f()->txtConducente->setText(QStringLiteral("Rossi Mario"));
    f()->txtRecapito->setText(QStringLiteral("333 1234567"));
    f()->chkDisponibile->setChecked(true);
    f()->txtNote->setText(QStringLiteral("Libera da lunedì"));
    f()->lblDesc03->setText(QStringLiteral("polizza"));
    f()->cmdSalvaClick();
    QByteArray bytes = ReadBytes(path(QStringLiteral("Flotta_Automezzi.pro")));
    // One record is 3635 bytes. The phone at 1824 takes 51 bytes, which puts the flag at 1875; the
    // flag takes 3, which puts the note at 1878. The three attachment descriptions start at 2882,
    // 251 bytes apart, so the third is at 2882 + 502 = 3384.
    ASSERT_EQ(bytes.size(), 3635);
    EXPECT_EQ(field(bytes, 255), QByteArray("AB123CD"));
    EXPECT_EQ(field(bytes, 1756), QByteArray("Rossi Mario"));
    EXPECT_EQ(field(bytes, 1824), QByteArray("333 1234567"));
    EXPECT_EQ(field(bytes, 1875), ToCp1252(QStringLiteral("Sì")));
    EXPECT_EQ(field(bytes, 1878), ToCp1252(QStringLiteral("Libera da lunedì")));
    EXPECT_EQ(field(bytes, 2882 + 2 * 251), QByteArray("polizza"));

    // A record laid out by another writer, whose flag is neither "Sì" nor "No".
    QByteArray other(3635, '\0');
    // Writes the length byte and then overwrites as many bytes as the text has, so the record
    // keeps its size. Fields left at zero read as empty.
    auto put = [&](int offset, const QByteArray &t) { other[offset] = char(t.size()); other.replace(offset + 1, t.size(), t); };
    put(0, "Furgone");
    put(51, "Iveco");
    put(102, "Daily");
    put(255, "ZZ999ZZ");
    put(907, "12");
    put(1875, "X");
    put(2129, "libretto.pdf");
    WriteBytes(path(QStringLiteral("Flotta_Automezzi.pro")), bytes + other);
    // The first card is loaded to set the tick, so that the second, whose flag is "X", has to
    // clear it.
    f()->cmdPrimoClick();
    EXPECT_TRUE(f()->chkDisponibile->isChecked());
    f()->cmdAvantiClick();
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(f()->txtModello->text(), QStringLiteral("Daily"));
    EXPECT_EQ(f()->txtLitro->text(), QStringLiteral("12"));
    EXPECT_EQ(f()->lblFile01->text(), QStringLiteral("libretto.pdf"));
    EXPECT_FALSE(f()->chkDisponibile->isChecked()); // never the previous card's tick
}

TEST_F(FlottaTest, DuplicateKeepsTheFlagAndDropsAttachments)
{
    fill(QStringLiteral("AB123CD"));
    f()->chkDisponibile->setChecked(true);
    f()->lblFile01->setText(QStringLiteral("a.pdf"));
    f()->cmdSalvaClick();
    // Saving after the duplication must append a second record, not overwrite the first, which
    // keeps its attachment.
    f()->cmdDuplicaClick();
    f()->cmdSalvaClick();
    const auto all = Archive<TRecAutomezzo>(ArchivioFlotta()).ReadAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].Disponibile.get(), QStringLiteral("Sì"));
    EXPECT_EQ(all[1].File[0].get(), QString());
    EXPECT_EQ(all[0].File[0].get(), QStringLiteral("a.pdf"));
}

TEST_F(FlottaTest, FieldEditingRules)
{
    f()->txtTarga->clear();
    f()->txtTarga->insert(QStringLiteral(" ab 12c ")); // pasted
    EXPECT_EQ(f()->txtTarga->text(), QStringLiteral("AB 12C"));
    // Only an empty text or a whole number is kept; a comma or an inner blank turns the entry into
    // "0". The exit handler is called directly, as setText moves no focus.
    struct { const char *in, *out; } litri[] = {{"", ""}, {"15", "15"}, {"1,5", "0"}, {"1 5", "0"}};
    for (const auto &c : litri) {
        f()->txtLitro->setText(QString::fromUtf8(c.in));
        f()->txtLitroExit();
        EXPECT_EQ(f()->txtLitro->text(), QString::fromUtf8(c.out)) << c.in;
    }
    EXPECT_EQ(LunghezzaMassima(f()->txtCodFisc), 16);
    EXPECT_EQ(LunghezzaMassima(f()->txtPneumatici), 120);
    // The form opens on an empty card every time and closes back to the main menu.
    f()->txtMarca->setText(QStringLiteral("x"));
    // The card is closed with an unsaved make in it, so the empty field after reopening shows that
    // the text was cleared.
    f()->cmdEsciClick();
    EXPECT_TRUE(frmAvvio->isVisible());
    frmAvvio->imgAutomezziClick();
    EXPECT_EQ(f()->txtMarca->text(), QString());
}
