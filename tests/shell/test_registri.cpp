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

// A register and the size of its fixed container.
struct RegistroProvato {
    // Tells the fixture how to make the form.
    FormProva form;
    // A function rather than a pointer: the table is set up before any form exists, so the global
    // has to be read later, at the call.
    TRegistroForm *(*istanza)();
    QSize contenitore;
};

// G is the address of the global form pointer, not its value. The lambda captures nothing, so it
// converts to a plain function pointer.
template <auto *G> constexpr RegistroProvato registro(QSize contenitore)
{
    return {Form<G>(), []() -> TRegistroForm * { return *G; }, contenitore};
}

// Every register, in the program's start-up order.
const RegistroProvato kRegistri[] = {
    registro<&frmFlotta>({995, 692}),       registro<&frmClienti>({995, 692}),
    registro<&frmScadenzario>({995, 692}),  registro<&frmPrenotazioni>({995, 692}),
    registro<&frmMagazzino>({995, 692}),    registro<&frmTariffario>({995, 692}),
    registro<&frmContrattiNSC>({1240, 692}), registro<&frmContrattiNCC>({1240, 692}),
};

class RegistriTest : public FormsEnv {
protected:
    // Limits the fixture to the registers in the table, in the table's order.
    std::vector<FormProva> Forms() const override
    {
        std::vector<FormProva> forms;
        for (const RegistroProvato &r : kRegistri)
            forms.push_back(r.form);
        return forms;
    }
};

} // namespace

// Every register shares one layout: a container of fixed size holding every
// input, none squeezed below the height its text needs.
TEST_F(RegistriTest, EveryRegisterKeepsItsInputsWholeInItsFixedContainer)
{
    // Larger than both container sizes, 995 and 1240 wide by 692 high, so the window itself does
    // not squeeze them.
    const QSize finestra(1366, 768);
    for (const RegistroProvato &caso : kRegistri) {
        TRegistroForm *f = caso.istanza();
        const QSize contenitore = caso.contenitore;
        const std::string nome = f->metaObject()->className();
        f->Show();
        f->resize(finestra);
        QApplication::processEvents();
        // txtAnno may be null or hidden. Where it shows, a year must be opened first to get past
        // it to the card.
        if (f->txtAnno && f->txtAnno->isVisible()) {
            f->txtAnno->setText(QStringLiteral("2026"));
            f->btnApriClick();
            QApplication::processEvents();
        }
        const QRect r(f->panContainer->mapTo(f, QPoint(0, 0)), f->panContainer->size());
        EXPECT_EQ(r.size(), contenitore) << nome;
        for (QWidget *w : f->Ingressi()) {
            // Visibility is taken relative to the form, so inputs on a hidden panel are left out.
            if (!w->isVisibleTo(f))
                continue;
            EXPECT_TRUE(f->panContainer->rect().contains(QRect(w->mapTo(f->panContainer, QPoint(0, 0)), w->size())))
                << nome << " " << w->objectName().toStdString();
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << nome << " " << w->objectName().toStdString();
            // Being inside the container is not enough: a smaller parent in between would still
            // cut the input off.
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << nome << " " << w->objectName().toStdString();
        }
        for (QPushButton *b : f->panContainer->findChildren<QPushButton *>())
            if (b->isVisibleTo(f) && !b->text().isEmpty()) {
                // A button narrower than its caption's text would show it cut.
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << nome << " " << b->text().toStdString();
            }
        // Pictures are saved only when the variable names a folder; otherwise the test writes
        // none.
        if (const QByteArray dir = qgetenv("TRIVANTA_SCREENSHOTS"); !dir.isEmpty())
            f->grab().save(QString::fromLocal8Bit(dir) + u'/' + f->metaObject()->className() + QStringLiteral(".png"));
        f->Hide();
    }
}
