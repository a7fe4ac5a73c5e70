// The list engine: the lines gathered in parts, their order, their sum, the
// width of the widest, and the list box that shows them as a list view would.
#include "common/controls/Artwork.h"
#include "common/text/Cp1252.h"
#include "common/text/Date.h"
#include "common/controls/Layout.h"
#include "common/lists/ListaSchede.h"
#include "common/controls/Numeri.h"
#include "common/controls/Tasti.h"
#include "common/output/StampaElenco.h"
#include "platform/Ambiente.h"
#include "platform/Form.h"
#include "support/RigheCasuali.h"
#include "support/TestEnv.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <QTemporaryDir>
#include <cstring>
#include <optional>
#include <random>

TEST(Elenco, ItemIsAsWideAsItsLongestLineAndScrollsSideways)
{
    TElenco lista;
    lista.resize(400, 200);
    const QString lunga = QStringLiteral("Prezzo: € 1234,50 ") + QString(230, u'x') + QStringLiteral(" FINE");
    lista.Imposta({{QStringLiteral("breve"), 1}, {lunga, 2}, {QStringLiteral("media media"), 3}});
    lista.MostraBarre();
    lista.show();
    QApplication::processEvents();
    const int serve = QFontMetrics(lista.Modello()->data(lista.Modello()->index(0), Qt::FontRole).value<QFont>())
                          .horizontalAdvance(lunga);
    ASSERT_GT(serve, 1600); // longer than the least item width
    EXPECT_EQ(lista.textElideMode(), Qt::ElideNone);
    for (int i = 0; i < lista.Count(); ++i)
        EXPECT_GE(lista.visualRect(lista.Modello()->index(i)).width(), serve) << i;
    EXPECT_GE(lista.horizontalScrollBar()->maximum(), serve - lista.viewport()->width());

    // A line added later widens every item.
    const QString ancora = lunga + QString(40, u'y');
    AggiungiVoce(&lista, ancora, 4);
    QApplication::processEvents();
    const int serveAncora = QFontMetrics(lista.Modello()->data(lista.Modello()->index(0), Qt::FontRole).value<QFont>())
                                .horizontalAdvance(ancora);
    for (int i = 0; i < lista.Count(); ++i)
        EXPECT_GE(lista.visualRect(lista.Modello()->index(i)).width(), serveAncora) << i;

    // Short lines keep the least width.
    lista.Imposta({{QStringLiteral("a"), 1}});
    lista.MostraBarre();
    QApplication::processEvents();
    EXPECT_EQ(lista.visualRect(lista.Modello()->index(0)).width(), 1600);
}

// A list places its items by their rows alone. Beside a plain list view of
// the same lines, items of one size, it looks the same, scrolls the same and
// answers keys, clicks and the wheel the same: at the top, the middle and the
// end, scrolled sideways, a viewport a whole number of items high and not,
// lines shorter and longer than the least width, rows of alternate colours,
// both scroll bars shown or as needed.
namespace {

struct Coppia {
    TElenco lista;
    QListView piana;

    Coppia(int righe, int lunghezza, QSize dimensione, bool barre, bool alterne, bool perPixel)
    {
        std::vector<VoceElenco> voci;
        for (int i = 0; i < righe; ++i)
            voci.push_back(
                {QStringLiteral("Riga %1 ").arg(i, 3, 10, QLatin1Char('0')) + QString(i % lunghezza, u'x'), i + 1});
        lista.Imposta(voci);
        if (barre)
            lista.MostraBarre();
        piana.setModel(lista.Modello());
        // A list opens on its first row.
        piana.setCurrentIndex(piana.model()->index(0, 0));
        piana.selectionModel()->select(piana.currentIndex(), QItemSelectionModel::ClearAndSelect);
        piana.setItemDelegate(lista.itemDelegate());
        piana.setUniformItemSizes(true);
        piana.setTextElideMode(Qt::ElideNone);
        piana.setHorizontalScrollBarPolicy(lista.horizontalScrollBarPolicy());
        piana.setVerticalScrollBarPolicy(lista.verticalScrollBarPolicy());
        for (QAbstractItemView *v : Viste()) {
            v->setAlternatingRowColors(alterne);
            if (perPixel)
                v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            v->resize(dimensione);
            v->show();
        }
        QApplication::processEvents();
    }
    std::vector<QAbstractItemView *> Viste() { return {&lista, &piana}; }
    // What the user sees and where the view stands, for a message on a difference.
    void Uguali(const std::string &dove)
    {
        // Each as it looks with the focus, which only one can have at a time.
        QImage viste[2];
        for (int i = 0; i < 2; ++i) {
            QAbstractItemView *v = Viste()[std::size_t(i)];
            v->activateWindow();
            v->setFocus();
            QApplication::processEvents();
            viste[i] = v->grab().toImage();
        }
        for (auto barra : {&QAbstractScrollArea::horizontalScrollBar, &QAbstractScrollArea::verticalScrollBar}) {
            const QScrollBar *a = (lista.*barra)(), *b = (piana.*barra)();
            EXPECT_EQ(std::make_tuple(a->minimum(), a->maximum(), a->value(), a->singleStep(), a->pageStep(),
                                      a->isVisible()),
                      std::make_tuple(b->minimum(), b->maximum(), b->value(), b->singleStep(), b->pageStep(),
                                      b->isVisible()))
                << dove;
        }
        EXPECT_EQ(lista.currentIndex().row(), piana.currentIndex().row()) << dove;
        EXPECT_EQ(lista.ItemIndex(), piana.selectionModel()->isSelected(piana.currentIndex())
                                         ? piana.currentIndex().row()
                                         : -1)
            << dove;
        EXPECT_TRUE(viste[0] == viste[1]) << dove;
    }
};

} // namespace

TEST(Elenco, LooksAndAnswersAsAPlainListView)
{
    struct Caso {
        int righe, lunghezza;
        QSize dimensione;
        bool barre, alterne, perPixel = false;
    } casi[] = {
        {300, 37, {420, 260}, true, false},        // long lines, bars shown
        {300, 300, {420, 257}, true, true},        // lines past the least width
        {300, 20, {420, 260}, false, false},       // bars as needed
        {7, 5, {300, 300}, false, true},           // all in view
        {40, 5, {300, 121}, false, false},         // a viewport not a whole number of items high
        {300, 20, {420, 250}, false, false, true}, // scrolled by pixels, not by items
        {40, 5, {300, 121}, true, false, true},
    };
    for (const Caso &c : casi) {
        Coppia p(c.righe, c.lunghezza, c.dimensione, c.barre, c.alterne, c.perPixel);
        const std::string caso = std::to_string(c.righe) + "x" + std::to_string(c.lunghezza) + " "
                                 + std::to_string(c.dimensione.height()) + (c.barre ? " barre" : "")
                                 + (c.alterne ? " alterne" : "") + (c.perPixel ? " pixel" : "");
        p.Uguali(caso + " filled");
        const int n = c.righe;
        for (int riga : {0, 1, n / 2, n - 2, n - 1}) {
            for (auto hint : {QAbstractItemView::EnsureVisible, QAbstractItemView::PositionAtTop,
                              QAbstractItemView::PositionAtCenter, QAbstractItemView::PositionAtBottom}) {
                for (QAbstractItemView *v : p.Viste())
                    v->scrollTo(v->model()->index(riga, 0), hint);
                p.Uguali(caso + " scrollTo " + std::to_string(riga) + " " + std::to_string(int(hint)));
            }
        }
        for (QAbstractItemView *v : p.Viste()) {
            v->verticalScrollBar()->setValue(v->verticalScrollBar()->maximum() / 2);
            v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->maximum());
        }
        p.Uguali(caso + " scrolled");
        // Keys, each from where the last left the list.
        for (QAbstractItemView *v : p.Viste())
            v->setFocus();
        const int tasti[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Up,
                             Qt::Key_Right, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_End, Qt::Key_PageUp,
                             Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Home, Qt::Key_PageUp,
                             Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown,
                             Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp};
        int k = 0;
        for (int tasto : tasti) {
            for (QAbstractItemView *v : p.Viste())
                QTest::keyClick(v, Qt::Key(tasto));
            p.Uguali(caso + " key " + std::to_string(k++));
        }
        // The wheel, then clicks over the viewport and just past its items.
        for (int scatti : {-1, 2, -5}) {
            for (QAbstractItemView *v : p.Viste()) {
                QWheelEvent ruota(QPointF(20, 20), v->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                                  QPoint(0, 120 * scatti), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(v->viewport(), &ruota);
            }
            p.Uguali(caso + " wheel " + std::to_string(scatti));
        }
        const QSize vista = p.lista.viewport()->size();
        ASSERT_EQ(vista, p.piana.viewport()->size()) << caso;
        for (int y : {0, 1, 7, 15, 16, 17, vista.height() / 2, vista.height() - 1})
            for (int x : {0, 5, vista.width() - 1}) {
                const QPoint punto(x, y);
                EXPECT_EQ(p.lista.indexAt(punto).row(), p.piana.indexAt(punto).row()) << caso << " " << x << "," << y;
                for (QAbstractItemView *v : p.Viste())
                    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
                p.Uguali(caso + " click " + std::to_string(x) + "," + std::to_string(y));
            }
        // Lines added one at a time, among the others and longer than all.
        for (const QString &testo : {QStringLiteral("Riga 0005 bis"), QStringLiteral("Riga lunga ") + QString(260, u'y')}) {
            AggiungiVoce(&p.lista, testo, n + 1);
            p.Uguali(caso + " added " + testo.left(12).toStdString());
        }
        // Emptied.
        p.lista.Svuota();
        p.Uguali(caso + " emptied");
    }
}

// A screen reader finds the same list and the same items as in a plain list
// view, scrolled or not.
TEST(Elenco, AScreenReaderFindsTheItemsAsInAPlainListView)
{
    Coppia p(40, 5, {300, 121}, false, false, false);
    QAccessibleInterface *lista = QAccessible::queryAccessibleInterface(&p.lista);
    QAccessibleInterface *piana = QAccessible::queryAccessibleInterface(&p.piana);
    ASSERT_TRUE(lista && piana);
    EXPECT_EQ(lista->role(), piana->role());
    ASSERT_EQ(lista->childCount(), piana->childCount());
    for (QAbstractItemView *v : p.Viste())
        v->verticalScrollBar()->setValue(9);
    for (int i : {0, 1, 7, 10, 39}) {
        QAccessibleInterface *a = lista->child(i), *b = piana->child(i);
        ASSERT_TRUE(a && b) << i;
        EXPECT_EQ(a->text(QAccessible::Name), b->text(QAccessible::Name)) << i;
        EXPECT_EQ(a->role(), b->role()) << i;
        EXPECT_EQ(a->rect().translated(-p.lista.mapToGlobal(QPoint())),
                  b->rect().translated(-p.piana.mapToGlobal(QPoint())))
            << i;
    }
}

TEST(Elenco, EqualLengthLinesWithDifferentCharactersAreEachMeasured)
{
    // Same length; the wide glyph comes from another font and is wider.
    const QString euro = QStringLiteral("€ ") + QString(300, u'a');
    const QString largo = QStringLiteral("漢 ") + QString(300, u'a');
    for (const auto &righe : {std::vector<VoceElenco>{{euro, 1}, {largo, 2}}, {{largo, 1}, {euro, 2}}}) {
        TElenco lista;
        lista.Imposta(righe);
        const QFontMetrics fm(lista.Modello()->data(lista.Modello()->index(0), Qt::FontRole).value<QFont>());
        EXPECT_EQ(lista.Modello()->LarghezzaTesto(),
                  std::max(fm.horizontalAdvance(euro), fm.horizontalAdvance(largo)));
    }
}

// A wide character is found wherever it lies in a line, at the start, in the
// middle or among its last characters, in a line added on its own, and in
// lines gathered in parts.
TEST(Elenco, AWideCharacterIsFoundAnywhereInTheLine)
{
    const QString latina(150, u'a');
    for (const int dove : {0, 7, 8, 15, 16, 31, 32, 39, 63, 64, 69, 127, 128, 135, 143, 144, 149}) {
        QString larga = latina;
        larga[dove] = QChar(0x6F22);
        TElenco lista;
        lista.Imposta({{latina, 1}, {larga, 2}});
        const QFont font = lista.Modello()->data(lista.Modello()->index(0), Qt::FontRole).value<QFont>();
        const QFontMetrics fm(font);
        const int attesa = fm.horizontalAdvance(larga);
        ASSERT_GT(attesa, fm.horizontalAdvance(latina));
        EXPECT_EQ(lista.Modello()->LarghezzaTesto(), attesa) << dove;

        TElenco aggiunta;
        aggiunta.Imposta({{latina, 1}});
        AggiungiVoce(&aggiunta, larga, 2);
        // Measured again from the kept lines, as when the font changes.
        aggiunta.Modello()->SetFont(font);
        EXPECT_EQ(aggiunta.Modello()->LarghezzaTesto(), attesa) << dove;

        // The wide line among plain ones of its part, before or after them.
        for (const bool prima : {true, false}) {
            std::vector<RigheElenco> parti(2);
            parti[0].Aggiungi(latina, 1);
            parti[1].Aggiungi(latina, 2);
            parti[1].Aggiungi(larga, 3);
            parti[1].Aggiungi(latina, 4);
            if (prima)
                std::swap(parti[0], parti[1]);
            for (auto &p : parti)
                p.TrovaPiuLunghe();
            TElenco unite;
            unite.Imposta(RigheElenco::Unisci(std::move(parti)));
            EXPECT_EQ(unite.Modello()->LarghezzaTesto(), attesa) << dove << " " << prima;
        }
    }
}

// List lines are laid out without a shaping pass: they must paint as a shaped
// layout would, accents, "€" and typographic signs included, wherever the
// list is scrolled to.
TEST(Elenco, LinesPaintAsAShapedLayoutWould)
{
    const QStringList campioni = {
        QStringLiteral("FIAT PANDA                  Targa: AB123CD     Mario Rossi              Tel. 3331234567"
                       "     Da: 01/02/2024  Ore: 08:30  A: 03/02/2024  Ore: 18:00"),
        QStringLiteral("Citroën C3 fi fl ff  Niccolò Àèìòù €  1.234,56 € ‘quote’ “dbl” – — … ™ Œ œ Š š Ÿ ž"),
        QStringLiteral("WAV AV Ty To LT 0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ ¡¢£¤¥¦§¨©ª«¬®¯°±²³´µ¶·¸¹º»¼½¾¿×÷"),
    };
    std::vector<VoceElenco> voci;
    for (int i = 0; i < 40; ++i)
        voci.push_back({campioni[i % 3] + QString::number(i), i + 1});
    const auto dipinta = [&](bool conForma, int scorrimento) {
        TElenco lista;
        lista.resize(800, 400);
        lista.Imposta(voci);
        lista.MostraBarre();
        QFont font = lista.Modello()->data(lista.Modello()->index(0), Qt::FontRole).value<QFont>();
        EXPECT_TRUE(font.styleStrategy() & QFont::PreferNoShaping);
        if (conForma) {
            font.setStyleStrategy(QFont::PreferDefault);
            lista.Modello()->SetFont(font);
        }
        lista.show();
        QApplication::processEvents();
        lista.horizontalScrollBar()->setValue(scorrimento);
        QApplication::processEvents();
        return lista.grab().toImage();
    };
    for (const int scorrimento : {0, 37, 400})
        EXPECT_EQ(dipinta(false, scorrimento), dipinta(true, scorrimento)) << scorrimento;
}

// The list paints its lines itself, with one text layout: every pixel must
// be the style's own, in every font, state and scroll position.
TEST(Elenco, LinesPaintAsTheStyleWould)
{
    const QStringList campioni = {
        QStringLiteral("FIAT PANDA                  Targa: AB123CD     Mario Rossi              Tel. 3331234567"
                       "     Da: 01/02/2024  Ore: 08:30  A: 03/02/2024  Ore: 18:00"),
        QStringLiteral("Citroën C3 fi fl ff  Niccolò Àèìòù €  1.234,56 € ‘quote’ “dbl” – — … ™ Œ œ Š š Ÿ ž"),
        QStringLiteral("漢字 かな 한글 Ελληνικά Кириллица עברית"),
        QStringLiteral("gjpqy ÁÉÍÓÚ ÇÑ |[]{} ___ ^^^"),
    };
    std::vector<VoceElenco> voci;
    for (int i = 0; i < 30; ++i)
        voci.push_back({campioni[i % campioni.size()] + QString::number(i), i + 1});
    struct Caso {
        const char *nome;
        QFont font;
        int riga;       // the selected row, -1 for none
        bool tastiera;  // moved there with the keyboard: the focus frame shows
        bool abilitata;
        int scorrimento;
    };
    TElenco campione;
    campione.Imposta(voci);
    const QFont solita = campione.Modello()->data(campione.Modello()->index(0), Qt::FontRole).value<QFont>();
    ASSERT_TRUE(solita.styleStrategy() & QFont::PreferNoShaping);
    const Caso casi[] = {
        {"plain", solita, -1, false, true, 0},
        {"selected", solita, 2, false, true, 0},
        {"keyboard", solita, 3, true, true, 0},
        {"scrolled", solita, 1, true, true, 400},
        {"disabled", solita, 2, false, false, 37},
        {"proportional", FontPixel(QStringLiteral("Verdana"), 13), 5, true, true, 0},
        {"large bold", FontPixel(QStringLiteral("Tahoma"), 21, true), 2, false, true, 11},
    };
    for (const Caso &c : casi) {
        const auto dipinta = [&](bool stile) {
            QWidget finestra;
            auto *lista = new TElenco(&finestra);
            lista->setGeometry(0, 0, 700, 380);
            if (stile)
                lista->setItemDelegate(new QStyledItemDelegate(lista));
            lista->Imposta(voci);
            lista->MostraBarre();
            lista->Modello()->SetFont(c.font);
            lista->setEnabled(c.abilitata);
            finestra.show();
            finestra.activateWindow();
            lista->setFocus();
            QApplication::processEvents();
            if (c.riga >= 0) {
                if (c.tastiera) {
                    lista->SetItemIndex(0);
                    for (int i = 0; i < c.riga; ++i)
                        QTest::keyClick(lista, Qt::Key_Down);
                } else {
                    lista->SetItemIndex(c.riga);
                }
            }
            lista->horizontalScrollBar()->setValue(c.scorrimento);
            QApplication::processEvents();
            return lista->grab().toImage();
        };
        const QImage nostra = dipinta(false);
        EXPECT_EQ(nostra, dipinta(true)) << c.nome;
        EXPECT_FALSE(nostra.isNull()) << c.nome;
    }
}

TEST(Elenco, ALongListKeepsEveryLineAndItsRecordInOrder)
{
    // Past the size where the line buffer comes straight from the system, grown
    // without a size hint.
    RigheElenco righe;
    const int n = 40000;
    for (int i = n; i >= 1; --i)
        righe.Aggiungi(QStringLiteral("riga %1 ").arg(i, 6, 10, QLatin1Char('0')) + QString(60, u'€'), i);
    TElenco lista;
    lista.Imposta(std::move(righe));
    ASSERT_EQ(lista.Count(), n);
    for (const int i : {0, 1, n / 2, n - 1}) {
        EXPECT_EQ(lista.Voce(i).record, i + 1);
        EXPECT_EQ(lista.Testo(i), QStringLiteral("riga %1 ").arg(i + 1, 6, 10, QLatin1Char('0')) + QString(60, u'€'));
    }
    AggiungiVoce(&lista, QStringLiteral("riga 000000"), 0);
    EXPECT_EQ(lista.Voce(0).record, 0);
    EXPECT_EQ(lista.Voce(1).record, 1);
}

// A list long enough that its sorted places are put back by several threads:
// every line keeps its record, wherever the parts of that copy begin.
TEST(Elenco, AVeryLongListSortsEveryLineWithItsRecord)
{
    const int n = 70001;
    RigheElenco righe;
    righe.Riserva(std::size_t(n));
    // Line k holds number k * 7919 mod n: every number once, in scattered order.
    for (int k = 0; k < n; ++k)
        righe.Aggiungi(QStringLiteral("riga %1").arg(qint64(k) * 7919 % n, 6, 10, QLatin1Char('0')), k + 1);
    TElenco lista;
    lista.Imposta(std::move(righe));
    ASSERT_EQ(lista.Count(), n);
    std::vector<int> recordDelNumero(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        recordDelNumero[std::size_t(qint64(k) * 7919 % n)] = k + 1;
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(lista.Testo(i), QStringLiteral("riga %1").arg(i, 6, 10, QLatin1Char('0'))) << i;
        ASSERT_EQ(lista.Voce(i).record, recordDelNumero[std::size_t(i)]) << i;
    }
}

// A list sorts its lines by the keys set as they were added: the order is the
// stable one of ConfrontaRighe, each line with its record, whether the lines
// were announced or not, tie within or past sixteen characters, or differ in case.
TEST(Elenco, ASortedListFollowsTheLineOrder)
{
    const QStringList testi = RigheCasuali(
        {QString(), QStringLiteral("Rossi Mario     "), QStringLiteral("ROSSI MARIO     Tel"),
         QStringLiteral("rossi mario"), QString(20, u'x') + QChar(0)},
        {u'a', u'A', u'b', u' ', u'_', 0, u'\u00e8', u'`', u'z', u'{', u'\u20ac'}, 2000, 20, 11);
    const std::vector<int> atteso = OrdineConfrontaRighe(testi);
    for (const bool annunciate : {false, true}) {
        RigheElenco righe;
        if (annunciate)
            righe.Riserva(std::size_t(testi.size()));
        for (int i = 0; i < testi.size(); ++i)
            righe.Aggiungi(testi[i], 100 + i);
        TElenco lista;
        lista.Imposta(std::move(righe));
        ASSERT_EQ(lista.Count(), testi.size());
        for (int i = 0; i < lista.Count(); ++i) {
            ASSERT_EQ(lista.Voce(i).record, 100 + atteso[std::size_t(i)]) << annunciate << " " << i;
            ASSERT_EQ(lista.Testo(i), testi[atteso[std::size_t(i)]]);
        }
    }
}

// Lines gathered in parts, one stretch of an archive each (some finding
// nothing), make one list in line order, each line with its record; a line
// added afterwards finds its place among them.
TEST(Elenco, LinesGatheredInPartsMakeOneList)
{
    const QStringList testi = RigheCasuali(
        {QString(), QStringLiteral("Rossi Mario     "), QStringLiteral("ROSSI MARIO     Tel"), QStringLiteral("bianchi")},
        {u'a', u'A', u'b', u' ', u'_', u'\u00e8', u'z', u'\u20ac'}, 12000, 20, 13);
    const std::vector<int> atteso = OrdineConfrontaRighe(testi);
    std::vector<RigheElenco> parti(4);
    for (int i = 0; i < testi.size(); ++i) {
        // The second part finds nothing.
        RigheElenco &parte = parti[std::size_t(i < 5000 ? 0 : i < 9000 ? 2 : 3)];
        parte.Aggiungi(testi[i], 100 + i);
    }
    TElenco lista;
    lista.Imposta(RigheElenco::Unisci(std::move(parti)));
    ASSERT_EQ(lista.Count(), testi.size());
    for (int i = 0; i < lista.Count(); ++i) {
        ASSERT_EQ(lista.Voce(i).record, 100 + atteso[std::size_t(i)]) << i;
        ASSERT_EQ(lista.Testo(i), testi[atteso[std::size_t(i)]]) << i;
    }
    const QString aggiunta = QStringLiteral("Rossi Mario     b");
    const int riga = lista.Modello()->Aggiungi({aggiunta, 7});
    ASSERT_GT(riga, 0);
    ASSERT_LT(riga, lista.Count() - 1);
    EXPECT_EQ(lista.Voce(riga).record, 7);
    EXPECT_EQ(lista.Testo(riga), aggiunta);
    EXPECT_LE(ConfrontaRighe(lista.Testo(riga - 1), aggiunta), 0);
    EXPECT_GT(ConfrontaRighe(lista.Testo(riga + 1), aggiunta), 0);
    EXPECT_EQ(lista.Testo(0), testi[atteso[0]]);
    EXPECT_EQ(lista.Testo(lista.Count() - 1), testi[atteso.back()]);
}

// Each part reserves its buffer on its first line, as an archive gathered in
// parts does: lines longer than the first, and more lines than announced,
// are all kept whole, each with its record.
TEST(Elenco, LinesLongerThanTheFirstOrMoreThanAnnouncedAreKeptWhole)
{
    struct Parte {
        int annunciate, aggiunte;
    };
    const Parte casi[] = {{3000, 3000}, {2000, 3000}, {3000, 10}, {0, 2500}};
    std::vector<RigheElenco> parti;
    QStringList attese;
    for (const Parte &c : casi) {
        RigheElenco &parte = parti.emplace_back();
        if (c.annunciate > 0)
            parte.Riserva(std::size_t(c.annunciate));
        for (int i = 0; i < c.aggiunte; ++i) {
            // Numbered, so that the list's order is the order of adding.
            const QString testo = QStringLiteral("%1 ").arg(attese.size(), 6, 10, QLatin1Char('0'))
                                  + QString(i == 0 ? 0 : 10 + i % 300, QChar(u'a' + i % 26));
            parte.Aggiungi(testo, attese.size() + 1);
            attese.append(testo);
        }
    }
    TElenco lista;
    lista.Imposta(RigheElenco::Unisci(std::move(parti)));
    ASSERT_EQ(lista.Count(), attese.size());
    for (int i = 0; i < lista.Count(); ++i) {
        ASSERT_EQ(lista.Testo(i), attese[i]) << i;
        ASSERT_EQ(lista.Voce(i).record, i + 1) << i;
    }
}

// A long list is measured in stretches at once, or in the parts it was
// gathered in: its width is that of its lines with the most characters,
// wherever they lie, and a wide character counts in any stretch or part;
// longer lines elsewhere leave out the shorter ones of a stretch or part.
TEST(Elenco, TheLongestLinesAreMeasuredInWhicheverStretchTheyLie)
{
    const int n = 30000;
    const QString latina(70, u'a');
    QString larga = latina;
    larga[40] = QChar(0x6F22);
    larga[41] = QChar(0x6F22);
    const QString lunga(71, u'a');
    TElenco prova;
    prova.Imposta({{latina, 1}});
    const QFontMetrics fm(prova.Modello()->data(prova.Modello()->index(0), Qt::FontRole).value<QFont>());
    ASSERT_GT(fm.horizontalAdvance(larga), fm.horizontalAdvance(lunga));
    struct {
        std::vector<std::pair<int, QString>> diverse; // row, line
        int attesa;
    } casi[] = {
        {{}, fm.horizontalAdvance(latina)},
        {{{0, larga}}, fm.horizontalAdvance(larga)},
        {{{n / 2, larga}}, fm.horizontalAdvance(larga)},
        {{{n - 1, larga}}, fm.horizontalAdvance(larga)},
        {{{n - 1, lunga}, {n / 3, larga}}, fm.horizontalAdvance(lunga)},
        {{{0, larga}, {n - 1, lunga}}, fm.horizontalAdvance(lunga)},
    };
    for (const auto &c : casi)
        for (const int parti : {1, 3}) {
            // In parts, each finds its longest lines, as a search does.
            std::vector<RigheElenco> righe(static_cast<std::size_t>(parti));
            for (int i = 0; i < n; ++i) {
                QString testo = latina;
                for (const auto &[riga, diversa] : c.diverse)
                    if (riga == i)
                        testo = diversa;
                righe[std::size_t(i * parti / n)].Aggiungi(testo, i + 1);
            }
            if (parti > 1)
                for (auto &r : righe)
                    r.TrovaPiuLunghe();
            TElenco lista;
            lista.Imposta(RigheElenco::Unisci(std::move(righe)));
            EXPECT_EQ(lista.Modello()->LarghezzaTesto(), c.attesa) << c.diverse.size() << " " << parti;
            // Measured again from the sorted lines, as when the font changes.
            lista.Modello()->SetFont(lista.Modello()->data(lista.Modello()->index(0), Qt::FontRole).value<QFont>());
            EXPECT_EQ(lista.Modello()->LarghezzaTesto(), c.attesa) << c.diverse.size() << " " << parti;
        }
}

TEST(Elenco, LongListsOneAfterAnotherAndSideBySideKeepTheirOwnLines)
{
    // Each list well past the size where its lines come straight from the system.
    auto righe = [](QChar c, int n) {
        RigheElenco r;
        r.Riserva(std::size_t(n));
        for (int i = 0; i < n; ++i)
            r.Aggiungi(QStringLiteral("%1 ").arg(i, 6, 10, QLatin1Char('0')) + QString(80, c), i + 1);
        return r;
    };
    auto verifica = [](const TElenco &lista, QChar c, int n) {
        ASSERT_EQ(lista.Count(), n);
        for (const int i : {0, n / 3, n - 1})
            EXPECT_EQ(lista.Testo(i), QStringLiteral("%1 ").arg(i, 6, 10, QLatin1Char('0')) + QString(80, c)) << i;
    };
    auto prima = std::make_unique<TElenco>();
    prima->Imposta(righe(u'a', 40000));
    verifica(*prima, u'a', 40000);
    prima.reset();
    // The next list after one emptied or closed, a smaller and a larger one
    // while it is still shown.
    TElenco seconda, terza, quarta;
    seconda.Imposta(righe(u'b', 30000));
    terza.Imposta(righe(u'c', 20000));
    quarta.Imposta(righe(u'd', 60000));
    verifica(seconda, u'b', 30000);
    verifica(terza, u'c', 20000);
    verifica(quarta, u'd', 60000);
    seconda.Svuota();
    terza.Imposta(righe(u'e', 50000));
    verifica(terza, u'e', 50000);
    verifica(quarta, u'd', 60000);
}

TEST(Elenco, TheSumOfALongListIsAddedInArchiveOrder)
{
    // A first value so large that adding 1 leaves it as it is: added in
    // archive order every 1 vanishes, while the ones of a later stretch
    // summed apart first would not. Even records are not listed.
    const int n = 20000;
    QByteArray dati;
    for (int i = 0; i < n; ++i) {
        const double v = i == 0 ? 1e16 : 1.0;
        dati.append(reinterpret_cast<const char *>(&v), sizeof v);
    }
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("valori.dat"));
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dati);
    file.close();

    double somma = -1;
    const RigheElenco righe = RigheElenco::DaArchivio(
        percorso, int(sizeof(double)),
        [](const char *record, int numero) -> std::optional<RigheElenco::ConValore> {
            if (numero % 2 == 0)
                return std::nullopt;
            double v;
            std::memcpy(&v, record, sizeof v);
            return RigheElenco::ConValore{QString::number(numero), v};
        },
        somma);
    EXPECT_EQ(righe.Count(), n / 2);
    double inOrdine = 0;
    for (int i = 0; i < n; i += 2)
        inOrdine += i == 0 ? 1e16 : 1.0;
    ASSERT_EQ(inOrdine, 1e16);
    EXPECT_EQ(somma, inOrdine);
}

namespace {
// An archive of n records of four bytes, record r holding r - 1, in a
// folder of its own; written is false when it could not be.
struct ArchivioNumerato {
    explicit ArchivioNumerato(int n) : percorso(cartella.filePath(QStringLiteral("righe.dat")))
    {
        QFile file(percorso);
        if (!file.open(QIODevice::WriteOnly))
            return;
        for (qint32 i = 0; i < n; ++i)
            file.write(reinterpret_cast<const char *>(&i), sizeof i);
        scritto = file.error() == QFileDevice::NoError;
    }
    QTemporaryDir cartella;
    QString percorso;
    bool scritto = false;
};
} // namespace

// An archive read in stretches at once makes one list in line order, each
// line with its record, whatever each stretch lists (every record, some,
// none); a line outside Windows-1252 in any stretch leaves every text as it
// was; a line added afterwards finds its place among them.
TEST(Elenco, AnArchiveReadInStretchesMakesOneList)
{
    const int n = 20000;
    const QStringList testi = RigheCasuali({QString(), QStringLiteral("Rossi Mario     "), QStringLiteral("bianchi")},
                                           {u'a', u'A', u'b', u' ', u'\u00e8', u'z', u'\u20ac'}, n, 20, 17);
    const ArchivioNumerato archivio(n);
    ASSERT_TRUE(archivio.scritto);
    const QString fuori = QStringLiteral("Rossi \u8061 Mario");
    struct Caso {
        const char *nome;
        std::function<bool(int)> elencato; // by record number, 1-based
        int conFuori;                      // the record whose line is fuori, 0 for none
    } casi[] = {
        {"tutti", [](int) { return true; }, 0},
        {"uno su tre", [](int r) { return r % 3 == 0; }, 0},
        {"nessuno in mezzo", [](int r) { return r < 3000 || r > 17000; }, 0},
        {"solo l'ultimo", [](int r) { return r == n; }, 0},
        {"nessuno", [](int) { return false; }, 0},
        {"tutti, uno fuori", [](int) { return true; }, 12000},
        {"uno su tre, uno fuori", [](int r) { return r % 3 == 0; }, 3},
    };
    for (const Caso &c : casi) {
        const auto testo = [&](int numero) { return numero == c.conFuori ? fuori : testi[numero - 1]; };
        QStringList attese;
        std::vector<int> record;
        for (int r = 1; r <= n; ++r)
            if (c.elencato(r)) {
                attese.append(testo(r));
                record.push_back(r);
            }
        TElenco lista;
        lista.Imposta(RigheElenco::DaArchivio(archivio.percorso, int(sizeof(qint32)),
                                              [&](const char *dati, int numero) -> std::optional<QString> {
                                                  qint32 i;
                                                  std::memcpy(&i, dati, sizeof i);
                                                  EXPECT_EQ(i + 1, numero);
                                                  if (!c.elencato(numero))
                                                      return std::nullopt;
                                                  return testo(numero);
                                              }));
        const std::vector<int> ordine = OrdineConfrontaRighe(attese);
        ASSERT_EQ(lista.Count(), attese.size()) << c.nome;
        for (int i = 0; i < lista.Count(); ++i) {
            ASSERT_EQ(lista.Testo(i), attese[ordine[std::size_t(i)]]) << c.nome << " " << i;
            ASSERT_EQ(lista.Voce(i).record, record[std::size_t(ordine[std::size_t(i)])]) << c.nome << " " << i;
        }
        const QString aggiunta = QStringLiteral("Rossi Mario     b");
        const int riga = lista.Modello()->Aggiungi({aggiunta, n + 1});
        EXPECT_EQ(lista.Testo(riga), aggiunta) << c.nome;
        EXPECT_EQ(lista.Voce(riga).record, n + 1) << c.nome;
        if (riga > 0) {
            EXPECT_LE(ConfrontaRighe(lista.Testo(riga - 1), aggiunta), 0) << c.nome;
        }
        if (riga + 1 < lista.Count()) {
            EXPECT_GT(ConfrontaRighe(lista.Testo(riga + 1), aggiunta), 0) << c.nome;
        }
    }
}

// An archive read in stretches is as wide as its widest line, wherever it
// lies: the longest lines all ASCII, or one of them with a "€" or with a
// character Windows-1252 lacks, alone or among longest ASCII ones.
TEST(Elenco, AnArchiveReadInStretchesIsAsWideAsItsWidestLine)
{
    const int n = 20000;
    const ArchivioNumerato archivio(n);
    ASSERT_TRUE(archivio.scritto);
    const QString breve = QStringLiteral("Rossi Mario");
    struct Caso {
        const char *nome;
        std::vector<std::pair<int, QString>> diverse; // record, line
    } casi[] = {
        {"tutte brevi", {}},
        {"una lunga in mezzo", {{12345, QString(60, u'a')}}},
        {"lunghe in due tratti", {{3, QString(60, u'a')}, {19999, QString(60, u'W')}}},
        {"la lunga con l'euro", {{700, QString(60, u'a')}, {900, QString(59, u'a') + QStringLiteral("\u20ac")}}},
        {"la lunga fuori", {{15000, QString(60, u'a')}, {15001, QStringLiteral("\u6f22\u6f22") + QString(58, u'a')}}},
        {"la prima la piu lunga", {{1, QString(80, u'W')}, {2, QString(79, u'W')}}},
    };
    for (const Caso &c : casi) {
        const auto testo = [&](int numero) {
            for (const auto &[record, riga] : c.diverse)
                if (record == numero)
                    return riga;
            return breve + QString::number(numero % 7);
        };
        std::vector<VoceElenco> voci;
        for (int r = 1; r <= n; ++r)
            voci.push_back({testo(r), r});
        TElenco attesa;
        attesa.Imposta(voci);
        TElenco lista;
        lista.Imposta(RigheElenco::DaArchivio(archivio.percorso, int(sizeof(qint32)),
                                              [&](const char *, int numero) -> std::optional<QString> {
                                                  return testo(numero);
                                              }));
        EXPECT_EQ(lista.Modello()->LarghezzaTesto(), attesa.Modello()->LarghezzaTesto()) << c.nome;
        EXPECT_GT(lista.Modello()->LarghezzaTesto(), 0) << c.nome;
    }
}

// Lines kept in Windows-1252 bytes sort as their characters do: every byte's
// character, within the first sixteen places or past them, against letters
// of either case; equal lines keep their order.
TEST(Elenco, LinesKeptInBytesSortAsTheirCharacters)
{
    QStringList righe;
    for (int b = 0; b < 256; ++b) {
        const QChar c = FromCp1252(QByteArray(1, char(b)))[0];
        for (const int posto : {0, 7, 15, 16, 30})
            for (const QString &fine : {QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("\u00e0")}) {
                QString riga = QStringLiteral("Rossi Mario 00 Tel. 333 1234567 x");
                riga[posto] = c;
                righe.append(riga + fine);
            }
    }
    std::mt19937 caso(5);
    std::shuffle(righe.begin(), righe.end(), caso);
    std::vector<VoceElenco> voci;
    for (int i = 0; i < righe.size(); ++i)
        voci.push_back({righe[i], i + 1});
    TElenco lista;
    lista.Imposta(std::move(voci));
    const std::vector<int> atteso = OrdineConfrontaRighe(righe);
    ASSERT_EQ(lista.Count(), righe.size());
    for (int i = 0; i < lista.Count(); ++i)
        ASSERT_EQ(lista.Voce(i).record, atteso[std::size_t(i)] + 1) << i << " " << lista.Testo(i).toStdString();
}

// The printed summary: where the footer does not fit under the last line of
// the body, the last line goes with it to the next page, so no page holds
// the footer alone; nothing is printed twice or lost.
TEST(Elenco, ThePrintedFooterNeverStandsAloneOnItsPage)
{
    const struct {
        const char *caso;
        int lunghezza; // of each line; the longer wrap over two lines
    } casi[] = {{"short lines", 40}, {"lines over two lines", 200}};
    QTemporaryDir cartella;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const auto righe = [&c](int n) {
            QStringList r;
            for (int k = 1; k <= n; ++k)
                r << (QStringLiteral("Riga%1 ").arg(k, 3, 10, QLatin1Char('0')) + QString(c.lunghezza, u'x')).left(c.lunghezza);
            return r;
        };
        // The fewest lines whose footer no longer fits on the first page.
        auto rep = CreaReportElenco();
        int n = 1;
        for (; n < 200; ++n) {
            PreparaElenco(*rep, QStringLiteral("Riepilogo"), righe(n));
            if (rep->PageCount() > 1)
                break;
        }
        ASSERT_LT(n, 200);
        const QString pdf = cartella.filePath(QStringLiteral("elenco.pdf"));
        ASSERT_TRUE(rep->ExportPdf(pdf, {}));
        const QStringList pagine = PdfPagine(pdf);
        ASSERT_EQ(pagine.size(), 2);
        EXPECT_TRUE(pagine[1].contains(QStringLiteral("Riga%1").arg(n, 3, 10, QLatin1Char('0')))) << n << pagine[1].toStdString();
        EXPECT_TRUE(pagine[1].contains(QStringLiteral("Stampa eseguita in data")));
        const QString tutto = pagine.join(QString());
        for (int k = 1; k <= n; ++k)
            EXPECT_EQ(tutto.count(QStringLiteral("Riga%1").arg(k, 3, 10, QLatin1Char('0'))), 1) << k;
    }
}
