// How the windows look and answer the keyboard: screen fonts, font families,
// texts fitted into pictures, pictures shared, Qt in Italian, Enter on buttons,
// window placement, windows larger than the screen, destroyed windows.
#include "common/controls/Artwork.h"
#include "common/text/Date.h"
#include "common/controls/Layout.h"
#include "common/lists/ListaSchede.h"
#include "common/controls/Numeri.h"
#include "common/controls/Tasti.h"
#include "platform/Ambiente.h"
#include "platform/Form.h"
#include "support/RigheCasuali.h"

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
#include <QPainter>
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

// The size goes in as pixels and has to come back as pixels by three routes: the font FontPixel
// builds, the font the system really matched, and the font SetFontOf leaves on a label. A font set
// in points would return -1 from pixelSize().
TEST(Caratteri, ScreenSizesArePixels)
{
    struct { const char *family; int size; bool bold; } casi[] = {
        {"Verdana", 12, true}, {"Courier New", 12, false}, {"Tahoma", 12, false},
        {"Verdana", 28, true}, {"Courier New", 20, true}, {"Arial", 16, false},
    };
    for (const auto &c : casi) {
        const QFont f = FontPixel(QString::fromLatin1(c.family), c.size, c.bold);
        EXPECT_EQ(f.pixelSize(), c.size) << c.family;
        EXPECT_EQ(f.bold(), c.bold) << c.family;
        // QFontInfo describes the matched font, not the requested one, so this fails when the
        // family found cannot be drawn at the asked height.
        EXPECT_EQ(QFontInfo(f).pixelSize(), c.size) << c.family;
        QLabel l;
        SetFontOf(&l, QString::fromLatin1(c.family), c.size, c.bold);
        EXPECT_EQ(l.font().pixelSize(), c.size) << c.family;
        EXPECT_EQ(l.font().bold(), c.bold) << c.family;
    }
}

TEST(Caratteri, NamedFamiliesResolveToInstalledStandIns)
{
    for (const char *family : {"Courier New", "Tahoma", "Verdana", "Arial"}) {
        // The family requested is only a name; the one resolved must belong to the list
        // SostitutiDi gives for that name, or texts measured for it would come out with other
        // widths.
        const QString resolved = QFontInfo(FontPixel(QString::fromLatin1(family), 12)).family();
        EXPECT_TRUE(SostitutiDi(QString::fromLatin1(family)).contains(resolved))
            << family << " -> " << resolved.toStdString() << " (fonts-liberation2, fonts-dejavu missing?)";
    }
    // The list columns line up only with a fixed pitch.
    const QFont mono = FontPixel(QStringLiteral("Courier New"), 12);
    EXPECT_TRUE(QFontInfo(mono).fixedPitch());
    const QFontMetrics fm(mono);
    // Four of the narrowest letters and four of the widest take the same room only when every
    // glyph has the same advance.
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("iiii")), fm.horizontalAdvance(QStringLiteral("WWWW")));
}

TEST(Artwork, TextIsShrunkUntilItFitsThePicture)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(31);
    // Each text is too big for its box at 31 pixels. The last one has three paragraphs in a height
    // of 41, so even without further wrapping a line can take at most 13 pixels.
    struct { QString text; QSizeF box; int flags; } casi[] = {
        {QStringLiteral("PREVENTIVI E DOCUMENTI DI TRASPORTO"), {691, 50}, Qt::AlignCenter},
        {QStringLiteral("IMPOSTAZIONE ALIQUOTE IVA"), {400, 24}, Qt::AlignLeft | Qt::AlignTop},
        {QStringLiteral("Indica tre diverse aliquote IVA da utilizzare in fase di compilazione delle schede del "
                        "Magazzino.\nCiascuna aliquota deve essere espressa inserendo due decimali dopo la virgola "
                        "(es. 22,00).\nNon è necessario indicare nessun valore per i beni o servizi esenti da IVA."),
         {529, 41}, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap},
    };
    for (const auto &c : casi) {
        const QFont adatto = FontCheEntra(f, c.box, c.flags, c.text);
        // The result is measured again with the same box and flags, because wrapping depends on
        // both. The rectangle returned may be larger than the box passed in, which is how an
        // overflow shows.
        const QRect r = QFontMetrics(adatto).boundingRect(QRect(QPoint(), c.box.toSize()), c.flags, c.text);
        EXPECT_LE(r.width(), c.box.width()) << c.text.toStdString();
        EXPECT_LE(r.height(), c.box.height()) << c.text.toStdString();
        // This proves that the font was reduced at all; the next check sets the floor, so that a
        // text is not made to fit by becoming unreadably small.
        EXPECT_LT(adatto.pixelSize(), 31);
        EXPECT_GE(adatto.pixelSize(), 8) << c.text.toStdString();
    }
    // A text that fits keeps its size.
    EXPECT_EQ(FontCheEntra(f, QSizeF(600, 60), Qt::AlignCenter, QStringLiteral("ESCI")).pixelSize(), 31);
}

TEST(Artwork, PictureButtonCaptionKeepsClearOfTheLight)
{
    const int altezza = 67;
    // In whole numbers 67 * 3 / 4 is 50, so the edge is column 53 and the caption may start at
    // column 56 at the earliest.
    const int bordoLuce = altezza * 3 / 4 + 3; // right edge of the round light
    // All three channels must be above 200, so the darker blended pixels around a letter do not
    // count as caption.
    auto bianco = [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; };
    for (const char *testo : {"Giorno", "Mese", "Guida", "Esci", "Applica e chiudi"}) {
        const QImage img = PictureButton(QString::fromLatin1(testo)).toImage();
        // Both limits start outside the picture, so the first white pixel replaces them. If none
        // is found ultimo stays -1 and the ASSERT below stops the test; the two margin checks
        // alone would pass on a picture with no caption.
        int primo = img.width(), ultimo = -1;
        // The scan begins at the light's edge, so bright pixels of the light itself are not taken
        // for letters.
        for (int x = bordoLuce; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (bianco(img.pixel(x, y))) {
                    primo = std::min(primo, x);
                    ultimo = std::max(ultimo, x);
                }
        ASSERT_GE(ultimo, 0) << testo;
        EXPECT_GE(primo, bordoLuce + 3) << testo;
        // The last column is width - 1, so this leaves at least seven columns free on the right.
        EXPECT_LE(ultimo, img.width() - 8) << testo;
    }
}

// Forms that show the same picture share its pixels; any argument that
// changes the drawing gives a picture of its own, and painting on a copy
// changes no other.
TEST(Artwork, APictureIsSharedOnlyByThoseDrawnFromTheSameArguments)
{
    using namespace Qt::StringLiterals;
    const QColor rosso(0xC0, 0x30, 0x30), blu(0x1F, 0x4E, 0x9A);
    using Disegno = std::function<QPixmap()>;
    // Each row pairs a drawing with another that must differ from it. They are functions rather
    // than pictures because the loop has to ask for the same drawing several times. The heading
    // rows hold the same words divided differently, {"uno", "due"} against {"uno due"}, and a word
    // moved from the lines into the title: a lookup key that merely joined the texts with spaces
    // would confuse them.
    const struct {
        const char *caso;
        Disegno base, altro;
    } casi[] = {
        {"glifo", [&] { return GlifoPixmap(Glifo::Auto, 40, blu); },
         [&] { return GlifoPixmap(Glifo::Persona, 40, blu); }},
        {"glifo, colore", [&] { return GlifoPixmap(Glifo::Auto, 40, blu); },
         [&] { return GlifoPixmap(Glifo::Auto, 40, rosso); }},
        {"glifo, lato", [&] { return GlifoPixmap(Glifo::Auto, 40, blu); },
         [&] { return GlifoPixmap(Glifo::Auto, 41, blu); }},
        {"tessera, colore", [&] { return TilePixmap(Glifo::Euro, blu, 90, 70); },
         [&] { return TilePixmap(Glifo::Euro, rosso, 90, 70); }},
        {"tessera, altezza", [&] { return TilePixmap(Glifo::Euro, blu, 90, 70); },
         [&] { return TilePixmap(Glifo::Euro, blu, 90, 71); }},
        {"didascalia", [&] { return CaptionPixmap(u"MAGGIO:"_s, blu); },
         [&] { return CaptionPixmap(u"GIUGNO:"_s, blu); }},
        {"didascalia, colore", [&] { return CaptionPixmap(u"MAGGIO:"_s, blu); },
         [&] { return CaptionPixmap(u"MAGGIO:"_s, rosso); }},
        {"titolo, colore", [&] { return TitlePixmap(u"CLIENTI"_s, 300, 40, blu); },
         [&] { return TitlePixmap(u"CLIENTI"_s, 300, 40, rosso); }},
        {"pulsante", [&] { return PictureButton(u"Esci"_s); }, [&] { return PictureButton(u"Guida"_s); }},
        {"intestazione, righe",
         [&] { return HeadingPixmap(Glifo::Documento, u"Esporta"_s, {u"uno"_s, u"due"_s}, 332, 194); },
         [&] { return HeadingPixmap(Glifo::Documento, u"Esporta"_s, {u"uno due"_s}, 332, 194); }},
        {"intestazione, titolo nelle righe",
         [&] { return HeadingPixmap(Glifo::Documento, u"Esporta"_s, {u"uno"_s}, 332, 194); },
         [&] { return HeadingPixmap(Glifo::Documento, u"Esporta uno"_s, {}, 332, 194); }},
        {"logo", [&] { return EuroLogo(); }, [&] { return EuroLogo(150, 92); }},
    };
    for (const auto &c : casi) {
        const QPixmap a = c.base(), b = c.altro();
        // Copies of a QPixmap have the same cacheKey until one is modified, so equal keys from two
        // separate calls mean that the pixels are shared and were not drawn twice.
        EXPECT_EQ(c.base().cacheKey(), a.cacheKey()) << c.caso;
        EXPECT_NE(b.cacheKey(), a.cacheKey()) << c.caso;
        // Different keys would also come from drawing the same picture twice; comparing the images
        // shows that the changed argument really reaches the drawing.
        EXPECT_NE(b.toImage(), a.toImage()) << c.caso;
        QPixmap dipinta = c.base();
        // Opening a painter on a shared pixmap makes it take its own copy of the pixels first. The
        // painter is a temporary, so it has finished by the end of the statement and the images
        // can be read.
        QPainter(&dipinta).fillRect(dipinta.rect(), Qt::green);
        EXPECT_EQ(c.base().toImage(), a.toImage()) << c.caso;
        // Needed together with the check above: if the paint reached the shared pixels, a would
        // turn green too and the two would still be equal. Only here would that show, because
        // dipinta and a would then match.
        EXPECT_NE(dipinta.toImage(), a.toImage()) << c.caso;
    }
}

TEST(Italiano, QtDialogsAndMenusSpeakItalian)
{
    // Everything below depends on the translation, so the test stops here when it cannot be
    // loaded.
    ASSERT_TRUE(CaricaTraduzioneQt()) << "qt6-translations-l10n missing";
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
    EXPECT_EQ(box.button(QDialogButtonBox::Open)->text(), QStringLiteral("Apri"));
    QLineEdit edit(QStringLiteral("testo"));
    // The caller has to delete this menu. Being declared after edit, it is destroyed before it.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // An action's text may carry its shortcut after a tab; only the part before it is kept, so
    // "&Copia" followed by a tab and a key name is compared as "&Copia".
    QStringList voci;
    for (QAction *a : menu->actions())
        voci << a->text().section(u'\t', 0, 0);
    EXPECT_TRUE(voci.contains(QStringLiteral("&Copia"))) << voci.join(u'|').toStdString();
    EXPECT_TRUE(voci.contains(QStringLiteral("Seleziona tutto"))) << voci.join(u'|').toStdString();
    EXPECT_FALSE(voci.contains(QStringLiteral("&Copy")));

    // Qt's own widgets take the Italian locale; the program's texts keep their format.
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    EXPECT_EQ(DataInTesto(QDate(2026, 3, 7)), QStringLiteral("07/03/2026"));
    // An Italian QLocale would group the thousands as 1.234.567,50. The program's amounts have a
    // decimal comma and no dots, whatever the default locale is.
    EXPECT_EQ(FormatoImporto(1234567.5), QStringLiteral("1234567,50"));
    EXPECT_EQ(NormalizzaImporto(QStringLiteral("1234,5"), 2, QString()), QStringLiteral("1234,50"));
}

namespace {

// A window with two buttons; the second's key-down handler keeps Enter for itself.
struct Finestra {
    // The form must stay the first member: the buttons' initialisers pass its address to
    // MakeButton. The layout makes the buttons its children, so the form deletes them and the
    // pointers own nothing.
    TForm form;
    QPushButton *primo = MakeButton(&form, QStringLiteral("btnPrimo"), QStringLiteral("Primo"));
    QPushButton *secondo = MakeButton(&form, QStringLiteral("btnSecondo"), QStringLiteral("Secondo"));
    int clicPrimo = 0, clicSecondo = 0, invioSecondo = 0;
    Finestra()
    {
        auto *l = new QHBoxLayout(&form);
        l->addWidget(primo);
        l->addWidget(secondo);
        QObject::connect(primo, &QPushButton::clicked, [this] { ++clicPrimo; });
        QObject::connect(secondo, &QPushButton::clicked, [this] { ++clicSecondo; });
        OnKeyDown(secondo, [this](int &key, QChar &ch, Qt::KeyboardModifiers) {
            if (IsEnter(key)) {
                ++invioSecondo;
                // Key and character are references, and clearing them tells the caller that the
                // key is used up. That is what keeps Enter from also clicking the button.
                key = 0;
                ch = QChar();
            }
        });
        form.Show();
        // A widget gets the keyboard focus only inside the active window, so without this the
        // setFocus calls in the tests would not take effect.
        QApplication::setActiveWindow(&form);
    }
};

} // namespace

TEST(Tastiera, EnterOrReturnOnAFocusedButtonClicksIt)
{
    Finestra w;
    w.primo->setFocus();
    QTest::keyClick(w.primo, Qt::Key_Return);
    // Return and the keypad's Enter are two different key codes in Qt, so each is sent once and
    // the count must reach 2.
    QTest::keyClick(w.primo, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.clicPrimo, 2);
    QTest::keyClick(w.primo, Qt::Key_A);
    EXPECT_EQ(w.clicPrimo, 2);
    // Without the focus nothing is pressed.
    w.secondo->setFocus();
    // keyClick delivers the event to the named widget even when the focus is elsewhere, so the key
    // does reach primo and it is the missing focus that must prevent the click.
    QTest::keyClick(w.primo, Qt::Key_Return);
    EXPECT_EQ(w.clicPrimo, 2);
    // The button's own handler sees the key first.
    QTest::keyClick(w.secondo, Qt::Key_Return);
    // The handler ran once and cleared the key, so the click count checked next has to remain 0.
    EXPECT_EQ(w.invioSecondo, 1);
    EXPECT_EQ(w.clicSecondo, 0);
    w.secondo->setEnabled(false);
    QTest::keyClick(w.secondo, Qt::Key_Return);
    EXPECT_EQ(w.clicSecondo, 0);
}

TEST(Finestre, OpenCentredOnTheScreenOrOverTheOwner)
{
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    TForm proprietario;
    proprietario.SetClientSize(300, 200);
    proprietario.Show();
    // Centres are rounded to whole pixels; one pixel off in both directions gives a Manhattan
    // length of 2, hence the tolerance.
    EXPECT_LE((proprietario.geometry().center() - schermo.center()).manhattanLength(), 2);

    // Moved away, the owner keeps its dialogs: one centred on the screen, one over it.
    proprietario.move(schermo.topLeft() + QPoint(5, 5));
    TForm dialogo(&proprietario, true);
    dialogo.SetClientSize(120, 80);
    dialogo.Show();
    // Having an owner is not enough to be placed over it: until SetPosizione says otherwise the
    // dialog goes to the middle of the screen.
    EXPECT_LE((dialogo.geometry().center() - schermo.center()).manhattanLength(), 2);
    // The dialog is hidden and shown again so that the new placement is applied by a second Show.
    dialogo.Hide();
    dialogo.SetPosizione(TForm::Posizione::CentroProprietario);
    dialogo.Show();
    EXPECT_LE((dialogo.geometry().center() - proprietario.geometry().center()).manhattanLength(), 2);
}

namespace {

// A form whose edit runs an exit handler, counted outside the form.
class FormUscita : public TForm {
public:
    // The counter belongs to the caller because it is read after the form has been destroyed. Both
    // handlers on campo add to it, so a key handler run during destruction would be noticed as
    // well as an exit handler.
    explicit FormUscita(int *uscite)
    {
        SetClientSize(200, 100);
        campo = new QLineEdit(this);
        altro = new QLineEdit(this);
        altro->move(0, 40);
        OnFocus(campo, nullptr, [uscite] { ++*uscite; });
        OnKeyDown(campo, [uscite](int &, QChar &, Qt::KeyboardModifiers) { ++*uscite; });
    }
    QLineEdit *campo, *altro;
};

} // namespace

TEST(Finestre, DestroyingAFormRunsNoHandlerOfItsFields)
{
    int uscite = 0;
    auto f = std::make_unique<FormUscita>(&uscite);
    f->Show();
    QApplication::setActiveWindow(f.get());
    f->campo->setFocus();
    // Lets the window activation be processed, since hasFocus() is true only in the active window.
    QApplication::processEvents();
    ASSERT_TRUE(f->campo->hasFocus());
    f->altro->setFocus();
    EXPECT_EQ(uscite, 1); // the handler is there while the form lives
    // campo must hold the focus when the form goes, because deleting a focused widget makes Qt
    // take the focus from it, the very moment an exit handler could run. Coming back to it adds
    // nothing to the count, as OnFocus was given no entry handler.
    f->campo->setFocus();
    ASSERT_TRUE(f->campo->hasFocus());
    // Qt deletes child widgets in the base class destructor, when the derived form's own part is
    // already gone; a handler running then would work on a form that no longer exists. The count
    // must therefore stay at 1.
    f.reset();
    EXPECT_EQ(uscite, 1);
}

// A design larger than the screen's work area: the window fits the screen and
// the content keeps its size in a scroll area; a design that fits is left alone.
TEST(Finestre, ADesignLargerThanTheScreenScrolls)
{
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();

    TForm piccola;
    piccola.SetClientSize(400, 300);
    auto *sola = new QLineEdit(&piccola);
    piccola.Show();
    EXPECT_EQ(piccola.size(), QSize(400, 300));
    EXPECT_EQ(sola->parentWidget(), &piccola);
    EXPECT_EQ(piccola.findChild<QScrollArea *>(), nullptr);

    TForm alta;
    // With a work area 800 high the design is 1000 high and fondo starts at 950, so the field lies
    // wholly below the screen and can be reached only by scrolling.
    alta.SetClientSize(900, schermo.height() + 200);
    auto *fondo = new QLineEdit(&alta);
    fondo->setGeometry(10, schermo.height() + 150, 200, 24);
    auto *nascosta = new QLineEdit(&alta);
    // Giving a widget a new parent hides it, so content moved into the scroll area has to be shown
    // again. This field checks that one hidden on purpose is not shown along with the others.
    nascosta->hide();
    alta.Show();
    QApplication::processEvents();
    EXPECT_TRUE(schermo.contains(alta.frameGeometry())) << alta.frameGeometry().height();
    auto *area = alta.findChild<QScrollArea *>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->widget()->size(), QSize(900, schermo.height() + 200));
    EXPECT_TRUE(area->widget()->isAncestorOf(fondo));
    // The geometry is relative to the parent, so the same numbers inside the scrolled widget mean
    // that the design was moved as it stood.
    EXPECT_EQ(fondo->geometry(), QRect(10, schermo.height() + 150, 200, 24));
    EXPECT_TRUE(fondo->isVisible());
    EXPECT_TRUE(nascosta->isHidden());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    // The vertical bar takes its width from the area. If the window stayed 900 wide, the design
    // would no longer fit sideways and a second bar would appear.
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()); // the bar has its room
    area->ensureWidgetVisible(fondo);
    // The field's corner is translated into viewport coordinates after scrolling; its whole
    // rectangle has to be inside the visible part.
    EXPECT_TRUE(area->viewport()->rect().contains(QRect(fondo->mapTo(area->viewport(), QPoint(0, 0)), fondo->size())));

    // A maximised window whose centred panel is taller than the screen.
    TForm grande;
    grande.SetMaximised(true);
    auto *griglia = new QGridLayout(&grande);
    auto *pannello = new QWidget(&grande);
    // The fixed size keeps the layout from squeezing the panel into the screen, so scrolling is
    // the only way to show its extra 100 pixels. Here the size comes from a layout, not from
    // SetClientSize as above.
    pannello->setFixedSize(1000, schermo.height() + 100);
    griglia->addWidget(pannello, 0, 0, Qt::AlignCenter);
    grande.Show();
    QApplication::processEvents();
    EXPECT_TRUE(schermo.contains(grande.frameGeometry()));
    auto *areaGrande = grande.findChild<QScrollArea *>();
    ASSERT_NE(areaGrande, nullptr);
    EXPECT_EQ(pannello->size(), QSize(1000, schermo.height() + 100));
    EXPECT_TRUE(areaGrande->verticalScrollBar()->isVisible());
}

// A wrapped label that keeps its heights answers as a plain one after every
// change that moves the text: text, font, margins, indent, format, wrapping.
TEST(Finestre, AWrappedLabelKeepsNoHeightPastAChange)
{
    const QString testo = QStringLiteral(
        "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare e "
        "premere il pulsante Cerca.");
    // The plain QLabel next to it serves as the reference: it receives the same changes, and its
    // heights are the expected ones.
    EtichettaAcapo tenuta(testo, nullptr);
    QLabel semplice(testo);
    semplice.setWordWrap(true);
    // The changes add up, each applied on top of the earlier ones: the larger font, for instance,
    // meets a text already doubled. The first changes nothing and compares the labels as built.
    const std::pair<const char *, std::function<void(QLabel &)>> modifiche[] = {
        {"none", [](QLabel &) {}},
        {"text", [](QLabel &l) { l.setText(l.text() + QStringLiteral(" ") + l.text()); }},
        {"font", [](QLabel &l) { l.setFont(FontPixel(QStringLiteral("Verdana"), 20, true)); }},
        {"margin", [](QLabel &l) { l.setMargin(12); }},
        {"indent", [](QLabel &l) { l.setIndent(60); }},
        {"contents margins", [](QLabel &l) { l.setContentsMargins(10, 4, 90, 4); }},
        {"rich text", [](QLabel &l) {
             l.setTextFormat(Qt::RichText);
             l.setText(QStringLiteral("<h1>Attenzione</h1>") + l.text());
         }},
        {"no wrap", [](QLabel &l) { l.setWordWrap(false); }},
    };
    for (const auto &[nome, modifica] : modifiche) {
        modifica(tenuta);
        modifica(semplice);
        // Each round ends on the width with which the next begins. A height kept for 120 would be
        // asked for again straight after the change, so one that was not discarded shows at once;
        // the second 120 in a round checks the answer after other widths have been asked.
        for (const int larghezza : {120, 351, 801, 120})
            EXPECT_EQ(tenuta.heightForWidth(larghezza), semplice.heightForWidth(larghezza)) << nome << " " << larghezza;
    }
}
