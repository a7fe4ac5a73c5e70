// A date typed quickly into a field that opens the date picker: the keys come
// as a keyboard sends them, to the window the window system has focused at
// each moment, while the picker opens through the program's modal run.
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/DateDigitate.h"
#include "common/controls/Layout.h"
#include "common/controls/Moduli.h"
#include "platform/Form.h"
#include "platform/Ui.h"
#include "support/Tastiera.h"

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
        g.scegliData = [this](QWidget *owner, const QString &, const std::optional<QString> &tasto, const QDate &) {
            ++aperti;
            aTasto = tasto.has_value();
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
            if (tasto) {
                dlg.PrendeTastiAnticipati();
                for (const QChar c : *tasto)
                    digitata->Digita(c);
            }
            dlg.ShowModal();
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
    int aperti = 0;
    bool aTasto = false;
    int clicAltro = 0;
};

TEST_F(CalendarioTastiTest, KeysTypedWhileThePickerOpensReachItInOrder)
{
    const struct {
        const char *tasti;  // the first opens the picker; "|" is Enter
        const char *atteso; // the field after
    } casi[] = {
        {"3.1.27|", "03/01/2027"},
        {"15/12/2026|", "15/12/2026"},
        {"5/3/2027|", "05/03/2027"},
    };
    for (const auto &c : casi) {
        const auto battute = tastiera::Battute(QString::fromLatin1(c.tasti));
        // The focus comes at every moment of the typing: after all the keys,
        // after none of them, between a key's press and its release.
        for (std::size_t fuoco = 1; fuoco <= battute.size(); ++fuoco) {
            const std::string caso = std::string(c.tasti) + ", " + std::to_string(fuoco) + " presses and releases first";
            campo->setText(QStringLiteral("testo"));
            // The form has the focus again (no window manager gives it back here).
            finestra.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra)) << caso;
            aperti = 0;
            clicAltro = 0;
            tastiera::Apertura a{battute, fuoco, {}, {}};
            // A click on the form under the picker, while it is open.
            a.alFuoco = [this](QWidget *) {
                QTest::mouseClick(finestra.windowHandle(), Qt::LeftButton, {},
                                  altro->mapTo(&finestra, altro->rect().center()));
            };
            // Still open: a key was lost, and Enter did not hand the date over.
            a.aperta = [&](QWidget *picker) {
                ADD_FAILURE() << caso << ": the picker is still open";
                picker->close();
            };
            EXPECT_TRUE(tastiera::DigitaAprendo(a, &finestra)) << caso;
            EXPECT_EQ(aperti, 1) << caso;
            EXPECT_TRUE(aTasto) << caso;
            EXPECT_EQ(campo->text(), QString::fromLatin1(c.atteso)) << caso;
            // The form under the picker took no click, nor a focus moved by one, while it was open.
            EXPECT_EQ(clicAltro, 0) << caso;
            EXPECT_EQ(finestra.focusWidget(), campo) << caso;
        }
    }
    // Once the picker is closed the form takes its clicks again.
    QTest::mouseClick(finestra.windowHandle(), Qt::LeftButton, {}, altro->mapTo(&finestra, altro->rect().center()));
    EXPECT_EQ(clicAltro, 1);
}

} // namespace
