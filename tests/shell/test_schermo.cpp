// Every window of the program on the smallest screen it is made for.
#include "common/controls/Artwork.h"
#include "common/controls/Layout.h"
#include "contracts/DaSaldare.h"
#include "contracts/StampaContrattoNSC.h"
#include "contracts/StampaLav.h"
#include "customers/Clienti.h"
#include "customers/TrovaClienti.h"
#include "documents/DDT.h"
#include "documents/FormsDocumenti.h"
#include "documents/MenuPreventivi.h"
#include "documents/Preventivi.h"
#include "bookings/TrovaPrenotazioni.h"
#include "fines/StampaRicorso.h"
#include "invoices/ExpFattureXML.h"
#include "invoices/ImpProvince.h"
#include "invoices/ImpRegimeFiscale.h"
#include "invoices/ImportaMagazzino.h"
#include "invoices/ImportaPreventivi.h"
#include "invoices/Istruzioni.h"
#include "invoices/NumerazioneXML.h"
#include "invoices/Sospese.h"
#include "invoices/StampaFat.h"
#include "invoices/TrovaFattureXML.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/TrovaScadenzario.h"
#include "planner/RiepPrenotazioni.h"
#include "planner/StampaPlanning.h"
#include "platform/Form.h"
#include "rates/TrovaTariffa.h"
#include "shell/Avvio.h"
#include "shell/Startup.h"
#include "support/CartellaDiLavoro.h"
#include "support/TestEnv.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/ValoreTotale.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Keeps the form list of FormsEnv as it is; the fixtures below override Forms() to work with
// fewer.
class SchermoTest : public FormsEnv {};

// The main menu alone: the owner of the dialogs tested.
class SchermoMenuTest : public FormsEnv {
protected:
    std::vector<FormProva> Forms() const override { return {Form<&frmAvvio>()}; }
};

// The main menu and the customers' register, which it opens.
class SchermoClientiTest : public FormsEnv {
protected:
    std::vector<FormProva> Forms() const override { return {Form<&frmAvvio>(), Form<&frmClienti>()}; }
};

// The main menu and the forms of the quotes and transport documents.
class SchermoDocumentiTest : public FormsEnv {
protected:
    // The menu is needed beside the document forms because the test enters through its quotes
    // tile.
    std::vector<FormProva> Forms() const override { return Insieme({{Form<&frmAvvio>()}, FormsDocumenti()}); }
};

// The scroll area of the window that holds w, if any.
QScrollArea *areaDi(QWidget *w, TForm *f)
{
    // Climbs from w towards the window and stops at the nearest scroll area whose content holds w.
    // The area's own scroll bars are not inside its content, so they do not count as scrolled.
    // Null means that w stands fixed in the window.
    for (QWidget *p = w->parentWidget(); p && p != f; p = p->parentWidget())
        if (auto *a = qobject_cast<QScrollArea *>(p); a && a->widget() && a->widget()->isAncestorOf(w))
            return a;
    return nullptr;
}

// A window fits the screen's work area; every control either stands in the
// window or can be scrolled to; a focus frame keeps to its field.
void controllaFinestra(TForm *f, const std::string &nome)
{
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame geometry includes title bar and borders, so the whole window has to fit, not just
    // its inside.
    EXPECT_TRUE(schermo.contains(f->frameGeometry())) << nome << " " << f->frameGeometry().width() << "x"
                                                     << f->frameGeometry().height();
    // A content larger than its window scrolls.
    for (auto *a : f->findChildren<QScrollArea *>()) {
        // Only the areas named scrForm and scrScheda are held to this rule; scroll areas with
        // other names are passed over.
        if (!a->isVisibleTo(f) || !a->widget() || (a->objectName() != u"scrForm" && a->objectName() != u"scrScheda"))
            continue;
        // Content 900 high in a viewport of 600 needs a visible vertical bar; content of 600 or
        // less needs none.
        EXPECT_TRUE(a->widget()->height() <= a->viewport()->height() || a->verticalScrollBar()->isVisible())
            << nome << " " << a->widget()->height() << " " << a->viewport()->height();
        EXPECT_TRUE(a->widget()->width() <= a->viewport()->width() || a->horizontalScrollBar()->isVisible())
            << nome;
    }
    for (QWidget *w : f->findChildren<QWidget *>()) {
        // Only widgets without children are measured: the others are containers, and their
        // contents are checked one by one.
        if (!w->isVisibleTo(f) || qobject_cast<QScrollBar *>(w)
            || !w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        QScrollArea *a = areaDi(w, f);
        // Positions are measured in the scrolled content, or in the window for a fixed control. A
        // field at 900 in content 1000 high therefore passes even when the viewport shows only the
        // first 600.
        QWidget *dentro = a ? a->widget() : static_cast<QWidget *>(f);
        const QRect r(w->mapTo(dentro, QPoint(0, 0)), w->size());
        // Testing the centre lets a control overhang the edge by less than half its size.
        EXPECT_TRUE(dentro->rect().contains(r.center())) << nome << " " << w->objectName().toStdString();
    }
    for (QWidget *w : f->findChildren<QWidget *>()) {
        auto *box = dynamic_cast<FrameBox *>(w);
        if (!box)
            continue;
        // The field is the child of the box that is not its frame; a box without one is skipped.
        QWidget *campo = nullptr;
        for (QWidget *c : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (c != box->frame())
                campo = c;
        if (!box->isVisibleTo(f) || !campo)
            continue;
        // The frame may stand out by at most 3 pixels on each side: around a field 100 wide it can
        // be 106 wide at most.
        EXPECT_TRUE(campo->geometry().adjusted(-3, -3, 3, 3).contains(box->frame()->geometry()))
            << nome << " " << box->frame()->objectName().toStdString() << " " << box->frame()->width() << " px around "
            << campo->width();
    }
    // The file is named after nome, so a second state of the same window needs a name of its own
    // or it would overwrite the first picture.
    if (const QByteArray dir = qgetenv("TRIVANTA_SCREENSHOTS"); !dir.isEmpty())
        f->grab().save(QString::fromLocal8Bit(dir) + u'/' + QString::fromStdString(nome) + QStringLiteral(".png"));
}

// Shows the window and lets the layout settle, so that sizes read afterwards are the final ones.
void mostra(TForm *f)
{
    f->Show();
    // The scroll bars follow the second layout pass.
    QApplication::processEvents();
    QApplication::processEvents();
}

// The dialogs that callers create and free.
template <class... T> std::vector<std::pair<std::string, std::function<std::unique_ptr<TForm>()>>> dialoghi()
{
    // Expands to one pair for each type: its class name and a function that makes it. Nothing is
    // created until that function is called, and frmAvvio is read only then, so the menu must
    // exist by that time. The caller owns the result.
    return {{T::staticMetaObject.className(), [] { return std::unique_ptr<TForm>(std::make_unique<T>(frmAvvio)); }}...};
}

// The dialogs the screen tests show.
auto dialoghiProvati()
{
    // The test of the screen fit and the one of the working folder both run through this list, so
    // a dialog added here gets both.
    return dialoghi<TfrmExpFattureXML, TfrmStampaFat, TfrmNumerazioneXML, TfrmTrovaClienti, TfrmSospese,
                    TfrmImportaPreventivi, TfrmImportaMagazzino, TfrmStampaLav, TfrmStampaContrattoNSC,
                    TfrmRiepPrenotazioni, TfrmTrovaScadenzario, TfrmStampaRicorso, TfrmImpProvince, TfrmIstruzioni,
                    TfrmTrovaFattureXML, TfrmValoreTotale, TfrmSottoscorta, TfrmTrovaPrenotazioni, TfrmStampaPlanning,
                    TfrmDaSaldare, TfrmTrovaTariffa, TfrmExpScadenzario, TfrmImpRegimeFiscale>();
}

} // namespace

TEST_F(SchermoTest, EveryFormFitsTheScreenOrScrollsToEachControl)
{
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    // On a larger screen a window too big for 1366x768 would pass unnoticed, so any other size
    // stops the test.
    ASSERT_EQ(schermo.size(), QSize(1366, 768));
    for (TForm *f : FormsAvvio()) {
        mostra(f);
        // A window that is no longer visible after its first events has no layout to measure.
        if (!f->isVisible())
            continue;
        controllaFinestra(f, f->metaObject()->className());
        f->Hide();
    }
    // The cards behind the year panels.
    frmAvvio->imgScadenzarioClick();
    // Opening a year brings up the card, which the loop above could not measure.
    frmScadenzario->txtAnno->setText(QStringLiteral("2024"));
    frmScadenzario->btnApriClick();
    mostra(frmScadenzario);
    frmScadenzario->txtAvviso->setFocus();
    controllaFinestra(frmScadenzario, "TfrmScadenzario-scheda");
    frmScadenzario->Close();
}

TEST_F(SchermoTest, DialogsAndThePreviewFitTheScreen)
{
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto &[nome, crea] : dialoghiProvati()) {
        // Each dialog is freed at the end of its turn, before the next is made.
        std::unique_ptr<TForm> f = crea();
        mostra(f.get());
        controllaFinestra(f.get(), nome);
        f->Hide();
    }

    QPrinter stampante;
    // The function draws the page that the preview displays; one word is enough, since only the
    // window is measured.
    auto anteprima = FinestraAnteprima(stampante, frmAvvio, [](QPrinter &p) {
        QPainter pittore(&p);
        pittore.drawText(100, 100, QStringLiteral("Pagina"));
    });
    anteprima->show();
    QApplication::processEvents();
    EXPECT_TRUE(schermo.contains(anteprima->frameGeometry()))
        << anteprima->frameGeometry().y() << " " << anteprima->frameGeometry().height();
    // Fitting the screen must not be reached by shrinking the preview: it stays at least 900 wide.
    EXPECT_GE(anteprima->width(), 900);
    anteprima->hide();
}

// Shown before a year is chosen, no window reads an archive: nothing is left
// in the folder the program was started from.
TEST_F(SchermoTest, WindowsShownBeforeAYearIsChosenLeaveTheWorkingFolderAlone)
{
    // Has to stand before the first window is shown, so that whatever the windows write lands
    // under its watch.
    const CartellaDiLavoro lavoro;
    // No year is typed and no archive opened in either loop; the windows are only shown and
    // hidden.
    for (TForm *f : FormsAvvio()) {
        mostra(f);
        f->Hide();
    }
    for (const auto &[nome, crea] : dialoghiProvati()) {
        std::unique_ptr<TForm> f = crea();
        mostra(f.get());
        f->Hide();
    }
    EXPECT_EQ(lavoro.Voci(), QStringList());
}

// The captions of the picture commands keep their size.
TEST_F(SchermoMenuTest, PictureCommandsOfTheInvoiceExportCanBeRead)
{
    TfrmExpFattureXML f(frmAvvio);
    mostra(&f);
    const QPixmap esci = f.cmdEsci->pixmap();
    // The caption's size must come out as a third of the picture's height, in whole numbers: 16
    // for a picture 48 high.
    EXPECT_EQ(CorpoPictureButton(QStringLiteral("Esci"), esci.width(), esci.height()), esci.height() / 3);
    // Whole on its band.
    EXPECT_TRUE(f.cmdEsci->parentWidget()->rect().contains(f.cmdEsci->geometry()))
        << f.cmdEsci->x() << "," << f.cmdEsci->y() << " " << f.cmdEsci->width() << "x" << f.cmdEsci->height() << " in "
        << f.cmdEsci->parentWidget()->width() << "x" << f.cmdEsci->parentWidget()->height();
    // A button narrower than its picture would cut the caption drawn on it.
    EXPECT_GE(f.cmdEsci->width(), esci.width());
}

// The card of the quotes and transport documents scrolls between the commands
// and the status line, to each field that Tab reaches.
TEST_F(SchermoDocumentiTest, DocumentCardsScrollToTheFocusedFieldUnderFixedCommands)
{
    // Each entry opens its document by the year typed in the sub-menu and returns it as the common
    // base, so that one loop can test both.
    const std::pair<const char *, std::function<TDocumento *()>> documenti[] = {
        {"preventivi", [] {
             frmMenuPreventivi->txtAnnoPreventivi->setText(QStringLiteral("2024"));
             frmMenuPreventivi->btnApriPreventiviClick();
             return static_cast<TDocumento *>(frmPreventivi);
         }},
        {"DDT", [] {
             frmMenuPreventivi->txtAnnoDDT->setText(QStringLiteral("2024"));
             frmMenuPreventivi->btnApriDDTClick();
             return static_cast<TDocumento *>(frmDDT);
         }},
    };
    for (const auto &[nome, apri] : documenti) {
        // The sub-menu must be open before apri() uses it; the Close at the end of the loop leads
        // back for the next document.
        frmAvvio->imgPreventiviClick();
        TDocumento *f = apri();
        mostra(f);
        // A screen lower by a task bar and a title bar.
        f->showNormal();
        // The window is taken out of any maximised state first, since the size asked for applies
        // to a normal window.
        f->resize(1340, 600);
        QApplication::processEvents();
        f->activateWindow();
        // Without an active window there is no focus widget, and the key presses below would have
        // no target.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f)) << nome;
        auto *area = f->findChild<QScrollArea *>(QStringLiteral("scrScheda"));
        ASSERT_TRUE(area) << nome;
        const QRect finestra = f->rect();
        for (QWidget *fisso : {static_cast<QWidget *>(f->cmdSalva), static_cast<QWidget *>(f->cmdEsci),
                               static_cast<QWidget *>(f->panInfo)}) {
            // No scroll area around them means that the commands and the status line stay put
            // while the card scrolls.
            EXPECT_FALSE(areaDi(fisso, f)) << nome << " " << fisso->objectName().toStdString();
            EXPECT_TRUE(finestra.contains(QRect(fisso->mapTo(f, QPoint(0, 0)), fisso->size())))
                << nome << " " << fisso->objectName().toStdString();
        }
        // Tab and Enter go down the card, taller than its area, to the notes.
        EXPECT_GT(area->widget()->height(), area->viewport()->height()) << nome;
        for (Qt::Key tasto : {Qt::Key_Tab, Qt::Key_Return}) {
            // Both keys start from the same place: the card at its top and the focus on txtDitta.
            area->verticalScrollBar()->setValue(0);
            f->txtDitta->setFocus(Qt::TabFocusReason);
            int fuori = 0, passi = 0;
            bool note = false;
            // The limit ends the walk if the focus goes round without ever reaching the notes; the
            // check after the loop then fails.
            for (; passi < 120 && !note; ++passi) {
                QTest::keyClick(QApplication::focusWidget(), tasto);
                QWidget *w = QApplication::focusWidget();
                // Focus may pass to controls outside the card; those are not measured, but the key
                // press still counts towards the 120.
                if (!w || !area->widget()->isAncestorOf(w))
                    continue;
                note = w == f->txtNote;
                // Measured against the viewport, unlike in controllaFinestra, so the field must be
                // whole in the part now on show: the card has to have scrolled to it.
                const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
                if (!area->viewport()->rect().contains(r)) {
                    ++fuori;
                    ADD_FAILURE() << nome << " " << tasto << " " << w->objectName().toStdString() << " out of view";
                }
            }
            EXPECT_TRUE(note) << nome << " " << tasto << " after " << passi << " keys";
            EXPECT_EQ(fuori, 0) << nome << " " << tasto;
        }
        // The general checks again at the reduced height, under another name so that the picture
        // is kept apart.
        controllaFinestra(f, std::string(nome) + "-basso");
        f->Close();
    }
}

// Back on a register after leaving it, the status line is ready again.
TEST_F(SchermoClientiTest, ARegisterComesBackReady)
{
    frmAvvio->imgClientiClick();
    const QString pronto = frmClienti->panInfo->text();
    QEvent dentro(QEvent::Enter);
    // The event stands in for the mouse moving onto the button, which replaces the status text
    // with the button's hint.
    QApplication::sendEvent(frmClienti->cmdEsci, &dentro);
    // Makes sure that the text really changed; otherwise the comparison at the end would hold
    // without any reset.
    ASSERT_EQ(frmClienti->panInfo->text(), QStringLiteral("Esci da questa schermata di lavoro."));
    // No leave event is sent, so the hint is still there when the window closes, and it takes more
    // than the mouse moving away to restore the line.
    frmClienti->cmdEsci->click();
    ASSERT_FALSE(frmClienti->isVisible());
    frmAvvio->imgClientiClick();
    EXPECT_EQ(frmClienti->panInfo->text(), pronto);
    // Checks the first text too, since two equal but wrong texts would satisfy the line above.
    EXPECT_EQ(pronto, QStringLiteral("Pronto per archiviare una nuova scheda..."));
}
