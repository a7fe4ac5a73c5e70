// Every print of the program with its fields at full length: each text the
// report is given is on paper whole, wrapped inside its box.
#include "common/output/SchedaStampa.h"
#include "common/output/StampaElenco.h"
#include "common/controls/Tasti.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/ModelliContratto.h"
#include "contracts/Privacy.h"
#include "documents/DDT.h"
#include "documents/Preventivi.h"
#include "documents/StampaDocumento.h"
#include "invoices/SintesiFattura.h"
#include "planner/Planning.h"
#include "planner/SchedaPlanning.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <functional>

namespace {

// Realistic words and a word longer than any column, without hyphens or
// ligatures that a PDF reader could change.
QString Lungo(int n)
{
    // 178 characters ending in a blank, so copies join as separate words. The long word starts at
    // offset 115 and is complete only from 177 characters on: Lungo(120) stops at "PRECI", while
    // Lungo(250) holds all of it.
    static const QString base = QStringLiteral(
        "Noleggio Fiat Panda 1.2 targa GA123BC dal 01/03/2024 al 15/03/2024 con chilometraggio illimitato e "
        "copertura Kasko PRECIPITEVOLISSIMEVOLMENTE0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ");
    QString t;
    // Whole copies are added until there are at least n characters, then the surplus is cut: for
    // 250, two copies make 356 and the first 250 stay.
    while (t.size() < n)
        t += base;
    return t.left(n);
}

// Every named edit of the form at its full length.
void Riempi(QWidget *form)
{
    // An edit without a name is skipped unless its parent is a combo box, since the inner edit of
    // an editable combo has to be filled too. Limits above 250 are capped there.
    for (QLineEdit *e : form->findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty() || qobject_cast<QComboBox *>(e->parentWidget()))
            e->setText(Lungo(std::min(LunghezzaMassima(e), 250)));
}

// The text of a PDF in drawing order, blanks and line breaks left out.
QString CartaCompatta(const QString &pdf)
{
    QProcess p;
    // -raw keeps the order of the content stream, so the lines of a wrapped text follow one
    // another, and the final "-" sends the result to standard output. If the tool can't start, the
    // text is empty and the lookups of the test fail.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    // A wrap may fall at a blank or inside the long word; with white space gone, both read as the
    // unwrapped text.
    return QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

class StampeTest : public FormsEnv {};

} // namespace

TEST_F(StampeTest, EveryPrintShowsEveryTextWhole)
{
    struct Caso {
        const char *nome;
        std::function<std::unique_ptr<TfrxReport>()> crea;
    };
    // The form pointer is copied while the table below is built, so the global form must exist by
    // then. Filling and compiling wait until the loop calls the inner lambda.
    const auto documento = [](ModelloDocumento tipo, QWidget *form) {
        return [tipo, form] {
            Riempi(form);
            auto rep = CreaReportDocumento(tipo);
            CompilaReportDocumento(*rep, tipo, form, QImage());
            return rep;
        };
    };
    const auto contratto = [](ModelloContratto modello, QWidget *form) {
        return [modello, form] {
            Riempi(form);
            auto rep = CreaModelloContratto(modello);
            CompilaModelloContratto(*rep, modello, form, QImage());
            return rep;
        };
    };
    const Caso casi[] = {
        {"sintesi fattura",
         [] {
             DatiFattura d;
             // Each field gets a text as long as its own capacity, written through the field
             // table, so a field added there is covered too.
             for (const FieldInfo &f : TRecFattura::Fields())
                 f.ref(&d.scheda).set(Lungo(f.capacity));
             auto rep = CreaSintesiFattura();
             CompilaSintesiFattura(*rep, QImage(), d);
             return rep;
         }},
        {"scheda informativa",
         [] {
             std::vector<RigaScheda> righe;
             for (int k = 1; k <= 24; ++k)
                 righe.push_back({Lungo(40), Lungo(250)});
             // The sheet is created for as many rows as righe holds; change both numbers together.
             auto rep = CreaScheda(24);
             CompilaScheda(*rep, Lungo(120), righe);
             return rep;
         }},
        {"riepilogo elenco",
         [] {
             QStringList righe;
             for (int k = 0; k < 60; ++k)
                 righe << Lungo(400);
             auto rep = CreaReportElenco();
             PreparaElenco(*rep, Lungo(200), righe);
             return rep;
         }},
        {"preventivo", documento(ModelloDocumento::Preventivo, frmPreventivi)},
        {"DDT", documento(ModelloDocumento::DDT, frmDDT)},
        {"contratto senza conducente", contratto(ModelloContratto::FronteNSC, frmContrattiNSC)},
        {"verifica veicolo", contratto(ModelloContratto::VerificaNSC, frmContrattiNSC)},
        {"contratto con conducente", contratto(ModelloContratto::FronteNCC, frmContrattiNCC)},
        {"planner",
         [] {
             Riempi(frmPlanning);
             auto rep = CreaReportPlanning();
             CompilaReportPlanning(*rep, *frmPlanning);
             return rep;
         }},
        {"informativa privacy",
         [] {
             auto rep = CreaInformativa();
             // Here the texts go straight into the objects whose names start with "txt"; the
             // others keep what CreaInformativa gave them and are still checked below.
             for (const auto &b : rep->Bands())
                 for (const auto &o : b->objects)
                     if (o->name.startsWith(QStringLiteral("txt")))
                         o->text = Lungo(250);
             return rep;
         }},
    };
    int i = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const std::unique_ptr<TfrxReport> rep = c.crea();
        // The counter gives each case its own file, from stampa1.pdf to stampa10.pdf.
        const QString pdf = path(QStringLiteral("stampa%1.pdf").arg(++i));
        ASSERT_TRUE(rep->ExportPdf(pdf, {}));
        const QString carta = CartaCompatta(pdf);
        // The page total comes from the exported PDF, to stand for %2 in page texts: on page 1 of
        // 3, "%1/%2" is expected as "1/3".
        const QString pagine = QString::number(PdfPagine(pdf).size());
        int testi = 0;
        for (const auto &b : rep->Bands())
            for (const auto &o : b->objects) {
                // A page text as printed on the object's first page.
                const QString testo = o->pageFormat.isEmpty()
                                          ? o->text
                                          : QString(o->pageFormat)
                                                .replace(QStringLiteral("%1"), QString::number(rep->PageOf(o->name)))
                                                .replace(QStringLiteral("%2"), pagine);
                // Stripped the same way as the PDF text, or the two could not match.
                const QString atteso = QString(testo).remove(QRegularExpression(QStringLiteral("\\s")));
                if (o->kind != TfrxObject::Kind::Text || atteso.isEmpty())
                    continue;
                ++testi;
                EXPECT_TRUE(carta.contains(atteso)) << o->name.toStdString() << ": " << testo.toStdString();
            }
        // A report whose text objects are all empty would otherwise pass with nothing compared.
        EXPECT_GT(testi, 0);
    }
}
