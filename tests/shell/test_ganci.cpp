// Every test starts from the hooks start-up sets, whatever the test before it
// changed: the two tests below run in this order.
#include "common/controls/Moduli.h"
#include "common/lists/Scelta.h"
#include "common/storage/Blocco.h"
#include "customers/RecCliente.h"
#include "platform/FileIo.h"
#include "support/TestEnv.h"

#include <QDate>

namespace {

class GanciTest : public FormsEnv {
protected:
    std::vector<FormProva> Forms() const override { return {}; }
};

// A date the program's picker never hands back unasked.
const QDate kFinta(1901, 1, 1);
// The holds waited for since the first test changed how a wait shows.
int g_attese = 0;

} // namespace

TEST_F(GanciTest, ATestChangesTheHooks)
{
    Guscio g;
    g.scegliData = [](QWidget *, const QString &, const std::optional<QString> &, const QDate &) -> std::optional<QDate> {
        return kFinta;
    };
    ImpostaGuscio(std::move(g));
    SceltaDi<TRecCliente>() = nullptr;
    SetAttesaBlocco([]() -> std::shared_ptr<void> {
        ++g_attese;
        return nullptr;
    });
    EXPECT_EQ(ScegliData(nullptr, QStringLiteral("prova")), kFinta);
}

TEST_F(GanciTest, TheNextFindsThoseStartUpSets)
{
    // The program's date picker, closed without a date.
    QStringList aperti;
    ui().modalScripts.push_back([&](TForm *f) { aperti << QString::fromLatin1(f->metaObject()->className()); });
    EXPECT_EQ(ScegliData(nullptr, QStringLiteral("prova")), std::nullopt);
    EXPECT_EQ(aperti, QStringList{QStringLiteral("TfrmCalendario")});
    // The customer picker.
    EXPECT_NE(SceltaDi<TRecCliente>(), nullptr);
    // A hold waited for shows as start-up says, not as the test before said.
    const QString file = path(QStringLiteral("tenuto.pro"));
    const qint64 figlio = HoldInChild(file);
    ASSERT_GT(figlio, 0);
    RandomAccessFile f(file);
    ASSERT_TRUE(f.Open());
    EXPECT_FALSE(ProvaBloccaFile(f, file, Attesa::AlPiu(std::chrono::milliseconds(50))));
    StopChild(figlio);
    EXPECT_EQ(g_attese, 0);
}
