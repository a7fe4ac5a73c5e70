// A change of a stored card that the disk cuts short is undone whole, for the
// archives of the largest cards.
#include "common/storage/Archive.h"
#include "contracts/RecContrattoNCC.h"
#include "contracts/RecContrattoNSC.h"
#include "customers/RecCliente.h"
#include "invoices/RecFattura.h"
#include "platform/system/FileIo.h"
#include "support/TestEnv.h"

#include <QFile>

namespace {

class RipristinoTest : public TestEnv {
protected:
    // Three cards in the archive, the second changed while the disk fills: the
    // first 4,096 bytes of the change reach the file (half of a smaller card),
    // nothing after them.
    template <class TRec> void verifica(const QString &nome)
    {
        const Archive<TRec> a(path(nome));
        for (char c : {'a', 'b', 'c'})
            a.Append(RecordFrom<TRec>(QByteArray(int(sizeof(TRec)), c)));
        const QByteArray prima = ReadBytes(a.Path());
        ui().clear();
        FailWrites(1, std::min<qint64>(4096, sizeof(TRec) / 2));
        EXPECT_THROW(a.Overwrite(2, RecordFrom<TRec>(QByteArray(int(sizeof(TRec)), 'N'))), EInOutError);
        FailWrites(-1, 0);
        // Opened again: the card is whole, as it was.
        const TRec letto = a.Read(2);
        EXPECT_EQ(BytesOf(letto).toByteArray(), QByteArray(int(sizeof(TRec)), 'b')) << nome.toStdString();
        EXPECT_EQ(ReadBytes(a.Path()), prima) << nome.toStdString();
        ASSERT_EQ(ui().texts(QStringLiteral("warning")).size(), 1) << nome.toStdString();
        EXPECT_TRUE(ui().texts(QStringLiteral("warning"))[0].startsWith(
            QStringLiteral("Attenzione: l'ultima modifica della scheda n. 2 dell'archivio \"%1\"").arg(nome)));
    }
};

} // namespace

TEST_F(RipristinoTest, CustomersContractsAndInvoices)
{
    verifica<TRecCliente>(QStringLiteral("Clienti.pro"));
    verifica<TRecContrattoNSC>(QStringLiteral("2026.nsc"));
    verifica<TRecContrattoNCC>(QStringLiteral("2026.ncc"));
    verifica<TRecFattura>(QStringLiteral("Archivio_Fatture.sdi"));
}

// A rollback file whose record number is damaged to another record the archive
// has names none: the warning says "una scheda" and the records around the
// torn one stay as they were.
TEST_F(RipristinoTest, DamagedRecordNumberNamesNoRecord)
{
    const QString nome = QStringLiteral("Clienti.pro");
    constexpr int size = int(sizeof(TRecCliente));
    struct Caso {
        char maschera; // on the number's first byte: 2 becomes this record
        int scheda;
    };
    for (const Caso &c : {Caso{0x01, 3}, Caso{0x03, 1}}) {
        SCOPED_TRACE(c.scheda);
        QFile::remove(path(nome));
        for (const QString &f : {path(nome) + QStringLiteral(".ripristino.danneggiato"),
                                 path(nome) + QStringLiteral(".ripristino.danneggiato2")})
            QFile::remove(f);
        const Archive<TRecCliente> a(path(nome));
        for (char ch : {'a', 'b', 'c'})
            a.Append(RecordFrom<TRecCliente>(QByteArray(size, ch)));
        FailWrites(1, size / 2); // half of the card reaches the file
        EXPECT_THROW(a.Overwrite(2, RecordFrom<TRecCliente>(QByteArray(size, 'N'))), EInOutError);
        FailWrites(-1, 0);
        const QByteArray strappato = ReadBytes(a.Path());
        const QString ripristino = a.Path() + QStringLiteral(".ripristino");
        QByteArray danneggiato = ReadBytes(ripristino);
        ASSERT_EQ(danneggiato[8], 2);
        danneggiato[8] = char(danneggiato[8] ^ c.maschera);
        WriteBytes(ripristino, danneggiato);
        ui().clear();

        EXPECT_EQ(BytesOf(a.Read(1)).toByteArray(), QByteArray(size, 'a'));
        EXPECT_EQ(BytesOf(a.Read(3)).toByteArray(), QByteArray(size, 'c'));
        EXPECT_EQ(ReadBytes(a.Path()), strappato); // nothing put back
        ASSERT_EQ(ui().texts(QStringLiteral("warning")).size(), 1);
        const QString avviso = ui().texts(QStringLiteral("warning"))[0];
        EXPECT_FALSE(avviso.contains(QStringLiteral("n. %1").arg(c.scheda))) << avviso.toStdString();
        EXPECT_TRUE(avviso.startsWith(
            QStringLiteral("Attenzione: l'ultima modifica di una scheda dell'archivio \"%1\"").arg(nome)))
            << avviso.toStdString();
    }
}
