#include "common/lists/CercaSchede.h"
#include "common/storage/Record.h"
#include "support/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

// A record of a yearly archive: its dialogs name the year's file.
#define TRECANNUALE_FIELDS(FIELD, FLAG, ARRAY) FIELD(Nome, 10, "txtNome")
DECLARE_RECORD(TRecAnnuale, TRECANNUALE_FIELDS, 11, ARCHIVIO_ANNUALE(".ann"))
DEFINE_RECORD_FIELDS(TRecAnnuale, TRECANNUALE_FIELDS)

namespace {

QString rigaAnnuale(const TRecAnnuale &r) { return r.Nome; }

// A search over TRecAnnuale; with no year given, it names no archive.
class TfrmCercaAnnuali : public TCercaDi<TRecAnnuale> {
public:
    explicit TfrmCercaAnnuali(std::optional<QString> anno)
        : TCercaDi<TRecAnnuale>({QStringLiteral("Trova"), QStringLiteral("Elenco"), true}, rigaAnnuale, nullptr),
          m_anno(std::move(anno))
    {
        AggiungiFiltro(QStringLiteral("Nome:"), &TRecAnnuale::Nome);
    }

protected:
    void ConsegnaScheda(const TRecAnnuale &, int) override {}
    std::optional<QString> PercorsoArchivio() const override
    {
        if (!m_anno)
            return std::nullopt;
        return TRecAnnuale::Archivio(*m_anno);
    }

private:
    std::optional<QString> m_anno;
};

class DialogoElencoTest : public TestEnv {};

} // namespace

// A list dialog that names no archive shows, and readies its search, as any
// other; only its search is a fault of the program, told apart from a file
// that cannot be read. One that names its year lists that year's records.
TEST_F(DialogoElencoTest, AListThatNamesNoArchiveFailsOnlyWhenItSearches)
{
    TRecAnnuale r{};
    r.Nome = QStringLiteral("Rossi");
    {
        QFile f(TRecAnnuale::Archivio(QStringLiteral("2026")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(BytesOf(r).data(), BytesOf(r).size()), qint64(sizeof(r)));
    }
    struct Caso {
        std::optional<QString> anno;
        int righe; // -1: the search throws the program's fault
    };
    for (const Caso &c : {Caso{std::nullopt, -1}, Caso{QStringLiteral("2026"), 1}}) {
        SCOPED_TRACE(c.anno.value_or(QStringLiteral("none")).toStdString());
        const auto dlg = std::make_unique<TfrmCercaAnnuali>(c.anno);
        EXPECT_NO_THROW(dlg->Show());
        EXPECT_NO_THROW(dlg->btnCercaMouseDown());
        if (c.righe < 0) {
            EXPECT_THROW(dlg->btnCercaClick(), std::logic_error);
        } else {
            dlg->btnCercaClick();
            EXPECT_EQ(dlg->lstRecords->Count(), c.righe);
        }
        EXPECT_TRUE(ui().shown.empty());
        dlg->Close();
    }
}
