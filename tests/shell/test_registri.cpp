// The registers of every module side by side.
#include "bookings/Prenotazioni.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "customers/Clienti.h"
#include "fleet/Flotta.h"
#include "maintenance/Scadenzario.h"
#include "rates/Tariffario.h"
#include "support/TestEnv.h"
#include "warehouse/Magazzino.h"

#include <QApplication>
#include <QPushButton>

namespace {
class RegistriTest : public FormsEnv {
protected:
    std::vector<FormProva> Forms() const override
    {
        return {Form<&frmFlotta>(),   Form<&frmClienti>(),  Form<&frmScadenzario>(),   Form<&frmPrenotazioni>(),
                Form<&frmMagazzino>(), Form<&frmTariffario>(), Form<&frmContrattiNSC>(), Form<&frmContrattiNCC>()};
    }
};
} // namespace

// Every register shares one layout: a container of fixed size holding every
// input, none squeezed below the height its text needs.
TEST_F(RegistriTest, EveryRegisterKeepsItsInputsWholeInItsFixedContainer)
{
    const QSize finestra(1366, 768);
    struct Caso {
        TRegistroForm *form;
        QSize contenitore;
    };
    const Caso casi[] = {{frmClienti, {995, 692}},      {frmFlotta, {995, 692}},       {frmTariffario, {995, 692}},
                         {frmPrenotazioni, {995, 692}}, {frmMagazzino, {995, 692}},    {frmScadenzario, {995, 692}},
                         {frmContrattiNSC, {1240, 692}}, {frmContrattiNCC, {1240, 692}}};
    for (const auto &[f, contenitore] : casi) {
        const std::string nome = f->metaObject()->className();
        f->Show();
        f->resize(finestra);
        QApplication::processEvents();
        if (f->txtAnno && f->txtAnno->isVisible()) {
            f->txtAnno->setText(QStringLiteral("2026"));
            f->btnApriClick();
            QApplication::processEvents();
        }
        const QRect r(f->panContainer->mapTo(f, QPoint(0, 0)), f->panContainer->size());
        EXPECT_EQ(r.size(), contenitore) << nome;
        for (QWidget *w : f->Ingressi()) {
            if (!w->isVisibleTo(f))
                continue;
            EXPECT_TRUE(f->panContainer->rect().contains(QRect(w->mapTo(f->panContainer, QPoint(0, 0)), w->size())))
                << nome << " " << w->objectName().toStdString();
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << nome << " " << w->objectName().toStdString();
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << nome << " " << w->objectName().toStdString();
        }
        for (QPushButton *b : f->panContainer->findChildren<QPushButton *>())
            if (b->isVisibleTo(f) && !b->text().isEmpty()) {
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << nome << " " << b->text().toStdString();
            }
        if (const QByteArray dir = qgetenv("TRIVANTA_SCREENSHOTS"); !dir.isEmpty())
            f->grab().save(QString::fromLocal8Bit(dir) + u'/' + f->metaObject()->className() + QStringLiteral(".png"));
        f->Hide();
    }
}
