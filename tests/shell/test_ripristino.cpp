// A change of a stored card that the disk cuts short is undone whole, for the
// archives of the largest cards.
#include "common/storage/Archive.h"
#include "contracts/RecContrattoNCC.h"
#include "contracts/RecContrattoNSC.h"
#include "customers/RecCliente.h"
#include "invoices/RecFattura.h"
#include "platform/FileIo.h"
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
