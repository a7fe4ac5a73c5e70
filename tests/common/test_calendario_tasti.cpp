// A date typed quickly into a field that opens the date picker: the keys come
// as a keyboard sends them, to the window the window system has focused at
// each moment, while the picker opens through the program's modal run.
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/DateDigitate.h"
#include "common/controls/Layout.h"
#include "common/controls/Moduli.h"
#include "platform/Form.h"
#include "platform/Ui.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

namespace {

// The program's modal run for forms; nothing else may be shown.
class ModaleVero final : public UiBackend {
public:
    int messageDlg(const QString &text, TMsgDlgType, TMsgDlgButtons) override { return inatteso(text, mrOk); }
    void showMessage(const QString &text) override { inatteso(text, 0); }
    bool inputQuery(const QString &caption, const QString &, QString &) override { return inatteso(caption, false); }
    QString openFileName(QWidget *, const QString &title, const QString &) override { return inatteso(title, QString()); }
    QString saveFileName(QWidget *, const QString &title, const QString &, const QString &) override
    {
        return inatteso(title, QString());
    }
    int showModal(TForm *form) override { return form->execModal(); }
    void shellOpen(const QString &command) override { inatteso(command, 0); }
    bool printDialog(QPrinter &, QWidget *) override { return inatteso(QStringLiteral("print"), false); }
    void printPreview(QWidget *, const std::function<void(QPrinter &)> &) override { inatteso(QStringLiteral("preview"), 0); }
    void terminate() override { inatteso(QStringLiteral("terminate"), 0); }

private:
    template <class T> T inatteso(const QString &what, T answer)
    {
        ADD_FAILURE() << "shown: " << what.toStdString();
        return answer;
    }
};

// The keyboard: each key to the window the window system has focused now,
// through the window system's path ("|" is Enter).
void Premi(QChar c)
{
    QWindow *w = QGuiApplication::focusWindow();
    ASSERT_NE(w, nullptr);
    if (c == u'|')
        QTest::keyClick(w, Qt::Key_Return);
    else
        QTest::keyClick(w, c.toLatin1());
}

class CalendarioTastiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUi(std::make_unique<ModaleVero>());
        auto *lay = new QVBoxLayout(&finestra);
        campo = MakeEdit(&finestra, QStringLiteral("txtData"));
        CampoData(campo, &finestra, QStringLiteral("prova_data"), true);
        lay->addWidget(campo);
        altro = MakeButton(&finestra, QStringLiteral("cmdAltro"), QStringLiteral("Altro"));
        lay->addWidget(altro);
        QObject::connect(altro, &QPushButton::clicked, [this] { ++clicAltro; });
        // The picker as the program makes it: a calendar on today's date that
        // takes a date typed and hands it over with Enter.
        Guscio g;
        g.scegliData = [this](QWidget *owner, const QString &, const QString &digitato) {
            ++aperti;
            TForm dlg(owner, true);
            dlg.SetCaption(QStringLiteral(" Importazione data"));
            auto *l = new QVBoxLayout(&dlg);
            auto *calendario = new QCalendarWidget(&dlg);
            calendario->setSelectedDate(QDate(2026, 12, 17));
            l->addWidget(calendario);
            std::optional<QDate> scelta;
            auto *digitata = new CalendarioDigitato(calendario, [&] {
                scelta = calendario->selectedDate();
                dlg.Close();
            });
            calendario->setFocus();
            for (const QChar c : digitato)
                digitata->Digita(c);
            picker = &dlg;
            // A key lost leaves a date that Enter does not hand over.
            QTimer::singleShot(2000, &dlg, [&] { dlg.Close(); });
            dlg.ShowModal();
            picker = nullptr;
            return scelta;
        };
        ImpostaGuscio(std::move(g));
        finestra.Show();
        campo->setFocus();
    }
    void TearDown() override
    {
        ImpostaGuscio({});
        SetUi(nullptr);
    }

    TForm finestra;
    QLineEdit *campo = nullptr;
    QPushButton *altro = nullptr;
    TForm *picker = nullptr;
    int aperti = 0;
    int clicAltro = 0;
};

TEST_F(CalendarioTastiTest, KeysTypedWhileThePickerOpensReachItInOrder)
{
    const struct {
        const char *tasti;  // the first opens the picker; "|" is Enter
        int prima;          // how many of the others come before the picker has the focus
        const char *atteso; // the field after
    } casi[] = {
        {"3.1.27|", 2, "03/01/2027"},
        {"15/12/2026|", 1, "15/12/2026"},
        {"15/12/2026|", 9, "15/12/2026"},
        // Enter too, before the picker ever had the focus.
        {"5/3/2027|", 8, "05/03/2027"},
        {"3.1.27|", 0, "03/01/2027"},
    };
    for (const auto &c : casi) {
        const std::string caso = std::string(c.tasti) + " with " + std::to_string(c.prima) + " before the focus";
        const QString tasti = QString::fromLatin1(c.tasti);
        campo->setText(QStringLiteral("testo"));
        // The form has the focus again (no window manager gives it back here).
        finestra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra)) << caso;
        aperti = 0;
        clicAltro = 0;
        int dato = 1;
        bool primaDelFuoco = true;
        // The keys that come while the picker opens: after it is shown (and
        // modal), before the window system has given it the focus.
        QObject mostra;
        struct Filtro : QObject {
            std::function<void()> mostrato;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
                    mostrato();
                return false;
            }
        } filtro;
        filtro.mostrato = [&] {
            QMetaObject::invokeMethod(&mostra, [&] {
                if (!picker)
                    return;
                primaDelFuoco = QGuiApplication::focusWindow() != picker->windowHandle();
                for (int i = 0; i < c.prima && dato < tasti.size(); ++i)
                    Premi(tasti.at(dato++));
            }, Qt::QueuedConnection);
        };
        qApp->installEventFilter(&filtro);
        // The others once it has the focus; a click on the form under it first.
        auto fuoco = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &mostra, [&](QWindow *w) {
            if (!picker || w != picker->windowHandle())
                return;
            QTimer::singleShot(0, &mostra, [&] {
                if (!picker)
                    return;
                const QPoint punto = altro->mapTo(&finestra, altro->rect().center());
                QTest::mouseClick(finestra.windowHandle(), Qt::LeftButton, {}, punto);
                while (dato < tasti.size())
                    Premi(tasti.at(dato++));
            });
        });
        Premi(tasti.at(0));
        QObject::disconnect(fuoco);
        qApp->removeEventFilter(&filtro);
        EXPECT_TRUE(primaDelFuoco) << caso;
        EXPECT_EQ(dato, tasti.size()) << caso;
        EXPECT_EQ(aperti, 1) << caso;
        EXPECT_EQ(campo->text(), QString::fromLatin1(c.atteso)) << caso;
        // The form under the picker took no click, nor a focus moved by one, while it was open.
        EXPECT_EQ(clicAltro, 0) << caso;
        EXPECT_EQ(finestra.focusWidget(), campo) << caso;
    }
    // Once the picker is closed the form takes its clicks again.
    QTest::mouseClick(finestra.windowHandle(), Qt::LeftButton, {}, altro->mapTo(&finestra, altro->rect().center()));
    EXPECT_EQ(clicAltro, 1);
}

} // namespace
