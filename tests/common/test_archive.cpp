#include "common/Archive.h"
#include "common/Record.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#define TRECPROVA_FIELDS(FIELD, FLAG, ARRAY) \
    FIELD(Nome, 5, "txtNome")                \
    FLAG(Attivo, "chkAttivo")                \
    ARRAY(File, 2, 3, "lblFile%1")
DECLARE_RECORD(TRecProva, TRECPROVA_FIELDS, 17, ARCHIVIO("Prova.pro"))
DEFINE_RECORD_FIELDS(TRecProva, TRECPROVA_FIELDS)

namespace {

TRecProva prova(const QString &nome, bool attivo = true)
{
    TRecProva r;
    r.Nome = nome;
    r.Attivo = FlagSiNo(attivo);
    r.File[0] = QStringLiteral("a");
    r.File[1] = QStringLiteral("bcd");
    return r;
}

class ArchiveTest : public TestEnv {};

} // namespace

TEST(Record, LayoutAndFieldTable)
{
    const auto &f = TRecProva::Fields();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].offset, 0u);
    EXPECT_EQ(f[1].offset, 6u);
    EXPECT_EQ(f[2].offset, 9u);
    EXPECT_EQ(f[3].offset, 13u);
    EXPECT_EQ(f[2].control, QStringLiteral("lblFile01"));
    EXPECT_EQ(f[3].name, QStringLiteral("File[2]"));
}

TEST(Record, BytesAreLengthPrefixedWindows1252AndCut)
{
    TRecProva r = prova(QStringLiteral("€àbcdefg"));
    const auto *b = reinterpret_cast<const unsigned char *>(&r);
    EXPECT_EQ(b[0], 5);                    // cut to the capacity
    EXPECT_EQ(b[1], 0x80);                 // euro sign in Windows-1252
    EXPECT_EQ(b[2], 0xE0);                 // à
    EXPECT_EQ(b[6], 2);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(b + 7), 2), QByteArray("S\xEC"));
    EXPECT_EQ(r.Nome.get(), QStringLiteral("€àbcd"));
    // A length byte larger than the capacity never reads past the field.
    b = nullptr;
    reinterpret_cast<unsigned char *>(&r)[0] = 200;
    EXPECT_EQ(r.Nome.get().size(), 5);
}

TEST(Record, FormBindingTrimsCutsAndUnticksStrangeFlags)
{
    QWidget form;
    auto *nome = new QLineEdit(&form);
    nome->setObjectName(QStringLiteral("txtNome"));
    auto *attivo = new QCheckBox(&form);
    attivo->setObjectName(QStringLiteral("chkAttivo"));
    for (int i = 1; i <= 2; ++i)
        (new QLabel(&form))->setObjectName(QStringLiteral("lblFile0%1").arg(i));

    nome->setText(QStringLiteral("  Anna Maria "));
    attivo->setChecked(true);
    TRecProva r{};
    FormToRecord(&form, r);
    EXPECT_EQ(r.Nome.get(), QStringLiteral("Anna "));
    EXPECT_EQ(r.Attivo.get(), QStringLiteral("Sì"));

    // A flag that is neither "Sì" nor "No" shows unticked, whatever was on screen.
    r.Attivo = QStringLiteral("xx");
    attivo->setChecked(true);
    RecordToForm(r, &form);
    EXPECT_FALSE(attivo->isChecked());
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lblFile02"))->text(), QString());

    ApplyCapacities<TRecProva>(&form);
    EXPECT_EQ(nome->maxLength(), 5);
    ClearForm<TRecProva>(&form);
    EXPECT_EQ(nome->text(), QString());
}

TEST_F(ArchiveTest, AppendOverwriteReadAll)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    EXPECT_EQ(a.Count(), 0);
    EXPECT_TRUE(QFile::exists(a.Path())); // opening creates the file empty
    EXPECT_EQ(a.Append(prova(QStringLiteral("uno"))), 1);
    EXPECT_EQ(a.Append(prova(QStringLiteral("due"))), 2);
    EXPECT_EQ(a.Append(prova(QStringLiteral("tre"))), 3);
    a.Overwrite(2, prova(QStringLiteral("DUE"), false));
    const auto all = a.ReadAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Nome.get(), QStringLiteral("uno"));
    EXPECT_EQ(all[1].Nome.get(), QStringLiteral("DUE"));
    EXPECT_EQ(all[1].Attivo.get(), QStringLiteral("No"));
    EXPECT_EQ(a.Read(3).Nome.get(), QStringLiteral("tre"));
    EXPECT_EQ(QFile(a.Path()).size(), 3 * 17);
    EXPECT_THROW(a.Read(4), EInOutError);
    EXPECT_THROW(a.Overwrite(0, prova(QStringLiteral("x"))), EInOutError);
}

TEST_F(ArchiveTest, TrailingPartialRecordIsIgnoredAndOverwritten)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    a.Append(prova(QStringLiteral("uno")));
    QFile f(a.Path());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\x03zzz", 4);
    f.close();
    EXPECT_EQ(a.Count(), 1);
    EXPECT_EQ(a.ReadAll().size(), 1u);
    EXPECT_EQ(a.Append(prova(QStringLiteral("due"))), 2);
    EXPECT_EQ(QFile(a.Path()).size(), 2 * 17);
    EXPECT_EQ(a.Read(2).Nome.get(), QStringLiteral("due"));
}

TEST_F(ArchiveTest, UnreachableFolderIsAnError)
{
    // A folder that cannot exist: its parent is a file.
    WriteBytes(path(QStringLiteral("file")), "x");
    Archive<TRecProva> a(path(QStringLiteral("file/Prova.pro")));
    EXPECT_THROW(a.Count(), EInOutError);
    EXPECT_THROW(a.Append(prova(QStringLiteral("x"))), EInOutError);
    EXPECT_TRUE(ErroreArchivio().startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi")));
}

TEST_F(ArchiveTest, FailedAppendLosesNothing)
{
    Archive<TRecProva> a(path(QStringLiteral("Prova.pro")));
    a.Append(prova(QStringLiteral("uno")));
    a.Append(prova(QStringLiteral("due")));
    const QByteArray before = ReadBytes(a.Path());
    LimitFileSize(2 * 17 + 5); // the third record cannot be written whole
    EXPECT_THROW(a.Append(prova(QStringLiteral("tre"))), EInOutError);
    LimitFileSize(0);
    EXPECT_EQ(ReadBytes(a.Path()), before);
    EXPECT_EQ(a.Count(), 2);
}
