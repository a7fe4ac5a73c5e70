// The code-table pickers of the invoice form and the recipient-code window.
#include "common/text/Testo.h"
#include "invoices/FormFattura.h"
#include "invoices/ImpCondizioniPagamento.h"
#include "invoices/ImpDivisa.h"
#include "invoices/ImpEsenzioneIva.h"
#include "invoices/ImpModalitaPagamento.h"
#include "invoices/ImpPaese.h"
#include "invoices/ImpProvince.h"
#include "invoices/ImpRegimeFiscale.h"
#include "invoices/ImpSocioUnico.h"
#include "invoices/ImpStatoLiquidazione.h"
#include "invoices/ImpTipoDocumento.h"
#include "invoices/Istruzioni.h"
#include "support/Tastiera.h"

#include <QProcess>
#include <functional>
#include <memory>
#include <set>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

using Crea = std::function<std::unique_ptr<TfrmTabellaCodici>(QWidget *)>;
// Turns a picker class into a value that a table of cases can hold. T must derive from
// TfrmTabellaCodici, because the new object is handed back through a pointer to that base.
template <class T> Crea crea()
{
    return [](QWidget *owner) { return std::make_unique<T>(owner); };
}

// Offers two ways to a picker: apri builds one directly and leaves it open in the test's hands,
// while scegli goes through the invoice, which opens the table modally and takes the chosen row.
class TabelleTest : public FormFatturaTest {
protected:
    // A picker of the class over the invoice, shown with the tag.
    std::unique_ptr<TfrmTabellaCodici> apri(const Crea &c, const QString &tag)
    {
        // The invoice is the owner, but the caller holds the pointer and the picker ends with it.
        // The tag is in place before the window shows, so the picker knows its field from the
        // start.
        auto dlg = c(f());
        dlg->lblMemory->setText(tag);
        dlg->Show();
        return dlg;
    }
    // The invoice opens the table of the tag; the script acts while it is open.
    void scegli(const QString &tag, const std::function<void(TfrmTabellaCodici *)> &azione)
    {
        // Queued first, since ApriTabella comes back only after the table has closed; what the
        // script captures by reference is therefore still alive when it runs.
        ui().modalScripts.push_back([azione](TForm *form) { azione(static_cast<TfrmTabellaCodici *>(form)); });
        f()->ApriTabella(tag);
    }
    // Nothing but the tables themselves was shown.
    void soloTabelle()
    {
        // An error or any other message has a kind of its own and fails here, with its text as the
        // explanation.
        for (const ShownItem &s : ui().shown)
            EXPECT_EQ(s.kind, u("modal")) << s.text.toStdString();
    }
    // Looks for the whole row, not a part of it. A row that is not there gives -1, which as an
    // index selects nothing.
    static int riga(const TElenco *lista, const QString &testo) { return lista->Righe().indexOf(testo); }
    // The rows as defined, without any window, for comparison with what is shown or printed.
    static QStringList righe(Tabella t) { return Definizione(t).righe; }
};

} // namespace

TEST(TabelleCodici, RowsKeepTheirShape)
{
    struct {
        Tabella tabella;
        // Number of rows, length of the code, length of the shortest row, how many rows have that
        // length, and length of the longest. "TD01 - Fattura" is 4 + 3 + 7 = 14 characters, the
        // one shortest row of its table. Adding or rewording a row means bringing these numbers up
        // to date.
        int righe, codice, corta, quanteCorte, lunga;
        // When false, nothing is checked about accents; it does not require any.
        bool soloAscii;
    } casi[] = {
        {Tabella::TipiDocumento, 18, 4, 14, 1, 84, false},
        {Tabella::RegimiFiscali, 18, 4, 12, 1, 131, false},
        {Tabella::StatiLiquidazione, 2, 2, 42, 1, 46, false},
        {Tabella::Divise, 153, 3, 9, 1, 38, true},
        {Tabella::Province, 111, 2, 9, 7, 26, false},
        {Tabella::Paesi, 249, 2, 9, 14, 55, false},
        {Tabella::CondizioniPagamento, 3, 4, 15, 1, 25, true},
        {Tabella::ModalitaPagamento, 23, 4, 10, 2, 49, false},
        {Tabella::SocioUnico, 2, 2, 13, 1, 16, false},
    };
    for (const auto &c : casi) {
        const QStringList r = Definizione(c.tabella).righe;
        // The first row serves as the table's name in the messages; value() gives an empty text
        // for an empty table, so the size check below can still report it.
        const QString nome = r.value(0);
        ASSERT_EQ(r.size(), c.righe) << nome.toStdString();
        // One set for each table: the same code may occur in two tables but not twice in one.
        std::set<QString> codici;
        int corte = 0, minimo = 1000, massimo = 0;
        for (const QString &s : r) {
            // The code, " - ", a name; no blanks around; codes once each.
            EXPECT_EQ(s.mid(c.codice, 3), u(" - ")) << s.toStdString();
            EXPECT_EQ(Trim(s), s) << s.toStdString();
            // insert() reports false for a code already there, which is how a duplicate shows.
            EXPECT_TRUE(codici.insert(s.left(c.codice)).second) << s.toStdString();
            minimo = std::min(minimo, int(s.size()));
            massimo = std::max(massimo, int(s.size()));
            // Adds one for each row exactly as long as the shortest expected.
            corte += s.size() == c.corta;
            if (c.soloAscii) {
                EXPECT_TRUE(std::all_of(s.cbegin(), s.cend(), [](QChar ch) { return ch.unicode() < 128; }))
                    << s.toStdString();
            }
        }
        // Together the three checks catch a row cut short, a second row as short, and a row that
        // has grown. Lengths are counted in characters after decoding, so "SM - Più soci" is 13.
        EXPECT_EQ(minimo, c.corta) << nome.toStdString();
        EXPECT_EQ(corte, c.quanteCorte) << nome.toStdString();
        EXPECT_EQ(massimo, c.lunga) << nome.toStdString();
    }
    // The long tables stand in code order, which is their text order.
    for (Tabella t : {Tabella::Divise, Tabella::Province, Tabella::Paesi}) {
        // A sorted copy must equal the table itself. Within a table the codes are unique and
        // equally long, so the comparison is settled before it reaches the names.
        QStringList ordinate = Definizione(t).righe;
        std::sort(ordinate.begin(), ordinate.end());
        EXPECT_EQ(ordinate, Definizione(t).righe);
    }
    // Countries: accents in four rows, hyphens in four names, one comma.
    QStringList accenti, trattini, virgole;
    // Gathers the codes of the rows with each peculiarity, so that a failure names the countries
    // and not just a number.
    for (const QString &s : Definizione(Tabella::Paesi).righe) {
        if (std::any_of(s.cbegin(), s.cend(), [](QChar ch) { return ch.unicode() >= 128; }))
            accenti << s.left(2);
        // The first five characters are the code and its separator, as in "BL - ". Without
        // skipping them the separator's hyphen would count for each row.
        if (s.mid(5).contains(u'-'))
            trattini << s.left(2);
        if (s.contains(u','))
            virgole << s.left(2);
    }
    EXPECT_EQ(accenti.join(u' '), u("BL PE ST VA"));
    EXPECT_EQ(trattini.join(u' '), u("BL GW MF PM"));
    EXPECT_EQ(virgole.join(u' '), u("SH"));
}

TEST_F(TabelleTest, EachPickerListsItsTableAndWritesItsField)
{
    struct {
        Crea crea;
        // Captions begin with a blank, which belongs to the expected text.
        const char *caption;
        int righe;
        const char *prima, *ultima;
        // Height of the rows' font in pixels: 12 for the tax regimes, 14 for the other tables.
        int carattere;
        // The last two are the row chosen and the text it leaves in the field, which may be
        // shorter. The customer's province and the exemption keep the code alone, "FC" or "N1"
        // without its padding, and the 55 characters of the "SH" row end as 49 in
        // txtNazioneCliente.
        const char *tag, *campo, *scelta, *scritto;
    } casi[] = {
        {crea<TfrmImpTipoDocumento>(), " Tabella tipi di documento", 18, "TD01 - Fattura",
         "TD27 - Fattura per autoconsumo o per cessioni gratuite senza rivalsa", 14, "tipodocumento",
         "txtTipoDocumento", "TD04 - Nota di credito", "TD04 - Nota di credito"},
        {crea<TfrmImpDivisa>(), " Tabella tipi di divisa", 153, "AED - Dirham degli Emirati Arabi Uniti",
         "ZWL - Dollaro zimbabwiano", 14, "divisa", "txtDivisa", "EUR - Euro", "EUR - Euro"},
        {crea<TfrmImpProvince>(), " Tabella province italiane", 111, "AG - Agrigento", "VU - Vibo Valentia", 14,
         "provditta", "txtProvDitta", "FC - Forlì Cesena", "FC - Forlì Cesena"},
        {crea<TfrmImpProvince>(), " Tabella province italiane", 111, "AG - Agrigento", "VU - Vibo Valentia", 14,
         "ufficioditta", "txtUfficioDitta", "AG - Agrigento", "AG - Agrigento"},
        {crea<TfrmImpProvince>(), " Tabella province italiane", 111, "AG - Agrigento", "VU - Vibo Valentia", 14,
         "provcliente", "txtProvCliente", "FC - Forlì Cesena", "FC"},
        {crea<TfrmImpRegimeFiscale>(), " Tabella Regimi Fiscali", 18, "RF01 - Regime Ordinario",
         "RF19 - Regime forfettario", 12, "regimefiscaleditta", "txtRegimeFiscaleDitta", "RF18 - Altro",
         "RF18 - Altro"},
        {crea<TfrmImpStatoLiquidazione>(), " Tabella Stati Liquidazione", 2,
         "LN - La società NON è in stato di liquidazione", "LS - La società è in stato di liquidazione", 14,
         "statoliquidazioneditta", "txtStatoLiquidazioneDitta", "LN - La società NON è in stato di liquidazione",
         "LN - La società NON è in stato di liquidazione"},
        {crea<TfrmImpPaese>(), " Tabella Paesi del mondo", 249, "AD - Andorra", "ZW - Zimbabwe", 14, "paesecliente",
         "txtPaeseCliente", "IT - Italia", "IT - Italia"},
        {crea<TfrmImpPaese>(), " Tabella Paesi del mondo", 249, "AD - Andorra", "ZW - Zimbabwe", 14,
         "nazionecliente", "txtNazioneCliente", "SH - Sant'Elena, Isola di Ascensione e Tristan da Cunha",
         "SH - Sant'Elena, Isola di Ascensione e Tristan da"},
        {crea<TfrmImpEsenzioneIva>(), " Tabella natura non imponibilità IVA", 21, "N1   - Escluse ex art. 15",
         "N7   - IVA assolta in altro stato UE (vendite a distanza)", 14, "esenz50", "txtEsenz50",
         "N6.9 - Inversione contabile \u2013 Altri casi", "N6.9"},
        {crea<TfrmImpEsenzioneIva>(), " Tabella natura non imponibilità IVA", 21, "N1   - Escluse ex art. 15",
         "N7   - IVA assolta in altro stato UE (vendite a distanza)", 14, "esenz01", "txtEsenz01",
         "N1   - Escluse ex art. 15", "N1"},
        {crea<TfrmImpCondizioniPagamento>(), " Tabella condizioni di pagamento", 3, "TP01 - Pagamento a rate",
         "TP03 - Anticipo", 14, "condizionipagamento", "txtCondizioniPagamento", "TP02 - Pagamento completo",
         "TP02 - Pagamento completo"},
        {crea<TfrmImpModalitaPagamento>(), " Tabella modalità di pagamento", 23, "MP01 - Contanti", "MP23 - PagoPA",
         14, "modalitapagamento", "txtModalitaPagamento", "MP05 - Bonifico", "MP05 - Bonifico"},
        {crea<TfrmImpSocioUnico>(), " Tabella Socio Unico", 2, "SM - Più soci", "SU - Socio unico", 14,
         "sociounico", "txtSocioUnico", "SU - Socio unico", "SU - Socio unico"},
    };
    for (const auto &c : casi) {
        const QString campo = u(c.campo);
        auto *destinazione = Control(f(), campo);
        // A known text goes in first, so that a choice that writes nothing cannot pass for a right
        // one.
        SetControlText(destinazione, u("prima"));
        scegli(u(c.tag), [&](TfrmTabellaCodici *dlg) {
            TElenco *lista = dlg->lstRecords;
            EXPECT_EQ(dlg->Caption(), u(c.caption)) << c.campo;
            // Checked before the rows are read by index; on a failure the rest of the script is
            // left out.
            ASSERT_EQ(lista->Count(), c.righe) << c.campo;
            EXPECT_EQ(lista->Testo(0), u(c.prima)) << c.campo;
            EXPECT_EQ(lista->Testo(c.righe - 1), u(c.ultima)) << c.campo;
            EXPECT_EQ(lista->ItemIndex(), 0) << c.campo;
            // The font is asked of the model, row 0, since the rows carry their own and the
            // widget's font need not agree.
            const QFont font = lista->Modello()->data(lista->Modello()->index(0), Qt::FontRole).value<QFont>();
            EXPECT_EQ(font.pixelSize(), c.carattere) << c.campo;
            // The row is selected and the double click's handler called directly, which stands for
            // the user's double click on that row.
            lista->SetItemIndex(riga(lista, u(c.scelta)));
            dlg->lstRecordsDblClick();
            EXPECT_FALSE(dlg->isVisible()) << c.campo;
            // Closing empties the list, and the next Show has to fill it again from the
            // definition.
            EXPECT_EQ(lista->Count(), 0) << c.campo;
            // Shown again: the same rows, not twice as many.
            dlg->Show();
            EXPECT_EQ(lista->Count(), c.righe) << c.campo;
        });
        // Read after the table has closed, when the choice has been handed over.
        EXPECT_EQ(ControlText(destinazione), u(c.scritto)) << c.campo;
    }
    soloTabelle();
}

TEST_F(TabelleTest, UnservedTagOrNoRowWritesNothingAndCloses)
{
    // The tags come close to real ones: another case ("SocioUnico", "ESENZ01"), a line number
    // without its zero ("esenz1" for "esenz01"), or a number after the last line ("esenz51"). Tags
    // are thus matched to the letter. One case has a good tag but no row.
    struct {
        Crea crea;
        const char *tag;
        bool riga; // a row is selected
        const char *campo;
    } casi[] = {
        {crea<TfrmImpSocioUnico>(), "SocioUnico", true, "txtSocioUnico"},
        {crea<TfrmImpSocioUnico>(), "", true, "txtSocioUnico"},
        {crea<TfrmImpSocioUnico>(), "sociounico", false, "txtSocioUnico"},
        {crea<TfrmImpProvince>(), "divisa", true, "txtProvDitta"},
        {crea<TfrmImpEsenzioneIva>(), "esenz51", true, "txtEsenz01"},
        {crea<TfrmImpEsenzioneIva>(), "esenz1", true, "txtEsenz01"},
        {crea<TfrmImpEsenzioneIva>(), "ESENZ01", true, "txtEsenz01"},
    };
    for (const auto &c : casi) {
        auto *destinazione = Control(f(), u(c.campo));
        SetControlText(destinazione, u("prima"));
        scegli(u(c.tag), [&](TfrmTabellaCodici *dlg) {
            // A list opens on its first row: no row is a row unselected.
            dlg->lstRecords->SetItemIndex(c.riga ? 1 : -1);
            dlg->lstRecordsDblClick();
            EXPECT_FALSE(dlg->isVisible()) << c.tag;
        });
        // The text put in before must still be there: a refused choice neither writes nor empties.
        EXPECT_EQ(ControlText(destinazione), u("prima")) << c.tag;
    }
    // Chiudi writes nothing either.
    f()->txtDivisa->setText(u("prima"));
    scegli(u("divisa"), [](TfrmTabellaCodici *dlg) {
        // A row is selected on purpose, to show that it is the choosing and not the selection that
        // writes.
        dlg->lstRecords->SetItemIndex(0);
        dlg->btnChiudiClick();
        EXPECT_FALSE(dlg->isVisible());
    });
    EXPECT_EQ(f()->txtDivisa->text(), u("prima"));
    soloTabelle();
}

TEST_F(TabelleTest, FindIsRememberedByClassAcrossDialogs)
{
    // Types the text, presses Find and returns the row then selected, or an empty text when none
    // is.
    auto trova = [](TfrmTabellaCodici *dlg, const char *testo) {
        dlg->txtTrova->setText(u(testo));
        dlg->btnTrovaClick();
        return dlg->lstRecords->ItemIndex() < 0 ? QString() : dlg->lstRecords->Testo(dlg->lstRecords->ItemIndex());
    };
    auto primo = apri(crea<TfrmImpTipoDocumento>(), u("tipodocumento"));
    // Another text first: "fattura" is then a new search.
    EXPECT_EQ(trova(primo.get(), "parcella"), u("TD03 - Acconto/Anticipo su parcella"));
    EXPECT_EQ(trova(primo.get(), "fattura"), u("TD01 - Fattura"));
    // The same word in capitals is still the same search: it goes on from TD01 to the next hit
    // instead of starting over.
    EXPECT_EQ(trova(primo.get(), "FATTURA"), u("TD02 - Acconto/Anticipo su fattura"));
    primo->btnChiudiClick();
    // Another class keeps its own memory.
    auto altro = apri(crea<TfrmImpRegimeFiscale>(), u("regimefiscaleditta"));
    EXPECT_EQ(trova(altro.get(), "fattura"), u("RF01 - Regime Ordinario")); // no hit: the first row
    altro->btnChiudiClick();
    auto secondo = apri(crea<TfrmImpTipoDocumento>(), u("tipodocumento"));
    // A new search would stop at TD01, as it did above. TD02 shows that the text searched in the
    // closed dialog is still known, so the search goes on below the row the new list opened with.
    EXPECT_EQ(trova(secondo.get(), "fattura"), u("TD02 - Acconto/Anticipo su fattura"));
    // Not trimmed: "fattura " passes over TD01 and TD02.
    EXPECT_EQ(trova(secondo.get(), "fattura "), u("TD16 - Integrazione fattura reverse charge interno"));
    // The only hit stays selected when searched again; an empty text finds nothing.
    EXPECT_EQ(trova(secondo.get(), "splafonamento"), u("TD21 - Autofattura per splafonamento"));
    EXPECT_EQ(trova(secondo.get(), "splafonamento"), u("TD21 - Autofattura per splafonamento"));
    EXPECT_EQ(trova(secondo.get(), ""), u("TD21 - Autofattura per splafonamento"));
    secondo->btnChiudiClick();
    // Neither a search without a hit nor an empty one puts up a message.
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(TabelleTest, NaturaEmptiesTheRateAndOnlyWhatTheRateChangeEmpties)
{
    struct {
        // The rate before the choice. With "22,00" choosing a nature empties it, and that change
        // clears the line's total and turns the invoice's into "---". A rate already empty does
        // not change, so both totals stay at 12,20. The taxable amount stays in either case.
        const char *iva;
        const char *imponibileDopo, *totaleRiga, *totaleFattura;
    } casi[] = {
        {"22,00", "10,00", "", "---"},
        {"", "10,00", "12,20", "12,20"},
    };
    for (const auto &c : casi) {
        LineaFattura &l = f()->Linea(11);
        // The rate goes in before the amounts, so that what its change empties is written again
        // afterwards and the line starts complete.
        l.txtPercIva->setEditText(u(c.iva));
        // Another nature is already there, so the choice has to replace it.
        l.txtEsenz->setText(u("N7"));
        l.txtImponibile->setText(u("10,00"));
        l.txtPrezzoTot->setText(u("12,20"));
        f()->lblTotFattura->setText(u("12,20"));
        scegli(u("esenz11"), [](TfrmTabellaCodici *dlg) {
            // The table pads the codes to four characters, so the row must be given with its
            // blanks; the field then holds "N4" alone.
            dlg->lstRecords->SetItemIndex(riga(dlg->lstRecords, u("N4   - Esenti")));
            dlg->lstRecordsDblClick();
        });
        EXPECT_EQ(l.txtEsenz->text(), u("N4")) << c.iva;
        EXPECT_EQ(l.txtPercIva->currentText(), QString()) << c.iva;
        EXPECT_EQ(l.txtImponibile->text(), u(c.imponibileDopo)) << c.iva;
        EXPECT_EQ(l.txtPrezzoTot->text(), u(c.totaleRiga)) << c.iva;
        EXPECT_EQ(f()->lblTotFattura->text(), u(c.totaleFattura)) << c.iva;
        // No other line is touched.
        EXPECT_EQ(f()->Linea(1).txtEsenz->text(), QString());
    }
}

TEST_F(TabelleTest, CountryTablePrintsOverSeveralPages)
{
    auto dlg = apri(crea<TfrmImpPaese>(), u("paesecliente"));
    // The print goes to this file, which is read back below.
    ui().printOutput = path(u("paesi.pdf"));
    dlg->btnStampaClick();
    EXPECT_EQ(ui().texts(u("print")).size(), 1);
    // Printing leaves the picker open, unlike choosing a row.
    EXPECT_TRUE(dlg->isVisible());
    const TfrxObject *corpo = dlg->frxReport->FindObject(u("txtRiepilogo"));
    // The body grows with the list, 12.822 units a row: 249 rows make 3192.678, far more than a
    // page holds.
    EXPECT_DOUBLE_EQ(corpo->rect.height(), 249 * 12.822);
    const QString testo = PdfText(path(u("paesi.pdf")));
    EXPECT_TRUE(testo.contains(u("Tabella Paesi del mondo")));
    for (const char *r : {"AD - Andorra", "IT - Italia", "SH - Sant'Elena, Isola di Ascensione e Tristan da Cunha",
                          "ZW - Zimbabwe"})
        EXPECT_TRUE(testo.contains(u(r))) << r;
    EXPECT_TRUE(testo.contains(u("Stampa eseguita in data")));
    // Pages break with form feeds: the list runs over more than three pages.
    EXPECT_GE(testo.count(u'\f'), 3);
    // Every row once, in the table order.
    qsizetype dove = 0;
    // Each search starts where the last row ended, so a row missing or out of order gives -1. A
    // row must also stand on one line of the text to be found whole.
    for (const QString &r : righe(Tabella::Paesi)) {
        const qsizetype i = testo.indexOf(r, dove);
        ASSERT_GE(i, 0) << r.toStdString();
        dove = i + r.size();
    }
}

TEST_F(TabelleTest, FailedPrintIsReportedAndCancelledPrintSaysNothing)
{
    auto dlg = apri(crea<TfrmImpSocioUnico>(), u("sociounico"));
    // The print dialog will answer as if cancelled.
    ui().printAnswers.push_back(false);
    dlg->btnStampaClick();
    EXPECT_EQ(ui().texts(u("print")).size(), 1);
    // The print dialog is all that was shown: a cancelled print is no error.
    EXPECT_EQ(ui().shown.size(), 1u);
    ui().clear();
    // A folder that does not exist: the printer cannot write there.
    ui().printOutput = path(u("blocco/stampa.pdf"));
    // The one queued answer has been used up, so this time the print goes ahead and fails on the
    // missing folder.
    dlg->btnStampaClick();
    EXPECT_EQ(ui().last().kind, u("error"));
    EXPECT_TRUE(ui().last().text.startsWith(u("Attenzione: ")));
    // The failure is reported over the picker, which stays open.
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(TabelleTest, LaunchersOpenTheirTablesWithTheirTags)
{
    struct {
        // A pointer to the member lets the table name the launchers of a form that belongs to the
        // fixture.
        ClickLabel *TfrmFattureXML::*lanciatore;
        const char *caption, *tag;
    } casi[] = {
        {&TfrmFattureXML::impTipoDocumento, " Tabella tipi di documento", "tipodocumento"},
        {&TfrmFattureXML::impDivisa, " Tabella tipi di divisa", "divisa"},
        {&TfrmFattureXML::impRegimeFiscaleDitta, " Tabella Regimi Fiscali", "regimefiscaleditta"},
        {&TfrmFattureXML::impProvDittaDitta, " Tabella province italiane", "provditta"},
        {&TfrmFattureXML::impUfficioDitta, " Tabella province italiane", "ufficioditta"},
        {&TfrmFattureXML::impStatoLiquidazioneDitta, " Tabella Stati Liquidazione", "statoliquidazioneditta"},
        {&TfrmFattureXML::impSocioUnico, " Tabella Socio Unico", "sociounico"},
        {&TfrmFattureXML::impPaeseCliente, " Tabella Paesi del mondo", "paesecliente"},
        {&TfrmFattureXML::impNazioneCliente, " Tabella Paesi del mondo", "nazionecliente"},
        {&TfrmFattureXML::impProvCliente, " Tabella province italiane", "provcliente"},
        {&TfrmFattureXML::impCondizioniPagamento, " Tabella condizioni di pagamento", "condizionipagamento"},
        {&TfrmFattureXML::impModalitaPagamento, " Tabella modalità di pagamento", "modalitapagamento"},
        {&TfrmFattureXML::hlpCodiceDest, " Informazioni sul Codice Destinatario", ""},
    };
    for (const auto &c : casi) {
        ui().clear();
        // Stays as it is when the dialog has no lblMemory, as is expected of the recipient-code
        // window.
        QString tag = u("(none)");
        ui().modalScripts.push_back([&](TForm *dlg) {
            // Searched by object name, because the dialogs opened here have different classes.
            if (auto *m = dlg->findChild<QLabel *>(u("lblMemory")))
                tag = m->text();
        });
        // The signal is sent instead of calling the handler, so the connection between label and
        // handler is tested too.
        Q_EMIT (f()->*c.lanciatore)->clicked();
        EXPECT_EQ(ui().texts(u("modal")), QStringList{u(c.caption)}) << c.tag;
        // An empty tag in the table stands for a dialog without one.
        EXPECT_EQ(tag, *c.tag ? u(c.tag) : u("(none)")) << c.caption;
    }
    // The transport-document import and the article of one line.
    for (const auto &[apri, caption, chiave] :
         {std::tuple<std::function<void()>, const char *, QString>{[this] { Q_EMIT f()->impDDT->clicked(); },
                                                                   " Importa dati da documento di trasporto", u("fatturexml")},
          {[this] { Q_EMIT f()->Linea(7).impLinea->clicked(); }, nullptr, u("linea07")}}) {
        ui().clear();
        QString tag;
        ui().modalScripts.push_back([&](TForm *dlg) {
            // The article dialog may not keep a tag yet.
            auto *m = dlg->findChild<QLabel *>(u("lblMemory"));
            // Without the label the expected key is put in its place, so the check below bears
            // only on dialogs that do have it.
            tag = m ? m->text() : chiave;
        });
        // Here apri is the function of this round, which hides the fixture's own method of that
        // name.
        apri();
        EXPECT_EQ(ui().texts(u("modal")).size(), 1) << chiave.toStdString();
        // The article dialog is listed without a caption, so only its opening and its tag are
        // checked.
        if (caption) {
            EXPECT_EQ(ui().texts(u("modal")).value(0), u(caption));
        }
        EXPECT_EQ(tag, chiave);
    }
    // The province launcher of the customer writes the code alone.
    ui().modalScripts.push_back([](TForm *form) {
        auto *dlg = static_cast<TfrmTabellaCodici *>(form);
        dlg->lstRecords->SetItemIndex(0);
        dlg->lstRecordsDblClick();
    });
    // The first row is "AG - Agrigento"; the field must take "AG" without the name.
    f()->impProvClienteClick();
    EXPECT_EQ(f()->txtProvCliente->text(), u("AG"));
}

namespace {

// The code-table fields of the invoice, each with a row of its table and what
// the field holds of that row.
struct CampoCodice {
    const char *nome;
    // A function and not a member pointer, since the exemption field belongs to a line of the
    // invoice and has to be reached through Linea().
    std::function<QLineEdit *(TfrmFattureXML *)> campo;
    // The two are equal except for the exemption, where the field holds "N2.2" and the table must
    // still find the row "N2.2 - Non soggette - Altri casi" from the code.
    const char *riga, *valore;
};

std::vector<CampoCodice> CampiCodice()
{
    // Wraps a member pointer in a function that takes the form, so the plain fields fit the same
    // type as the exemption.
    auto di = [](QLineEdit *TfrmFattureXML::*m) { return [m](TfrmFattureXML *f) { return f->*m; }; };
    return {
        {"txtTipoDocumento", di(&TfrmFattureXML::txtTipoDocumento), "TD04 - Nota di credito", "TD04 - Nota di credito"},
        {"txtDivisa", di(&TfrmFattureXML::txtDivisa), "EUR - Euro", "EUR - Euro"},
        {"txtRegimeFiscaleDitta", di(&TfrmFattureXML::txtRegimeFiscaleDitta), "RF19 - Regime forfettario",
         "RF19 - Regime forfettario"},
        {"txtProvDitta", di(&TfrmFattureXML::txtProvDitta), "RN - Rimini", "RN - Rimini"},
        {"txtUfficioDitta", di(&TfrmFattureXML::txtUfficioDitta), "MI - Milano", "MI - Milano"},
        {"txtSocioUnico", di(&TfrmFattureXML::txtSocioUnico), "SU - Socio unico", "SU - Socio unico"},
        {"txtStatoLiquidazioneDitta", di(&TfrmFattureXML::txtStatoLiquidazioneDitta),
         "LS - La società è in stato di liquidazione", "LS - La società è in stato di liquidazione"},
        {"txtPaeseCliente", di(&TfrmFattureXML::txtPaeseCliente), "SM - San Marino", "SM - San Marino"},
        {"txtNazioneCliente", di(&TfrmFattureXML::txtNazioneCliente), "IT - Italia", "IT - Italia"},
        {"txtCondizioniPagamento", di(&TfrmFattureXML::txtCondizioniPagamento), "TP02 - Pagamento completo",
         "TP02 - Pagamento completo"},
        {"txtModalitaPagamento", di(&TfrmFattureXML::txtModalitaPagamento), "MP05 - Bonifico", "MP05 - Bonifico"},
        {"txtEsenz01", [](TfrmFattureXML *f) { return f->Linea(1).txtEsenz; }, "N2.2 - Non soggette - Altri casi",
         "N2.2"},
    };
}

} // namespace

// The keys of a code-table field: Tab, Shift+Tab, a modifier alone and a
// shortcut do what they do in any field; the keys that open the table open it
// on the field's row, with what they typed in its search, and Enter there
// leaves the field as it was.
TEST_F(TabelleTest, CodeFieldsOpenOnTheirRowAndLetTabModifiersAndShortcutsThrough)
{
    const struct {
        const char *nome;
        Qt::Key key;
        Qt::KeyboardModifiers modificatori;
        // The text that comes with the key, given apart from the key's code because the two do not
        // always agree: Ctrl+C carries a control character and Alt+F a letter, yet neither is
        // typing.
        const char *testo;
        // Ctrl or Alt alone with a letter is a shortcut and passes through. Ctrl and Alt together
        // count as typing, as that is how AltGr may arrive, so "e" opens the table.
        bool apre;
        int muove;  // where the focus goes: 1 ahead, -1 back, 0 it stays
        // What the table's search must hold on opening: the letter typed, with its case, or
        // nothing for Enter and F2.
        const char *cercato;
    } tasti[] = {
        {"Shift", Qt::Key_Shift, Qt::NoModifier, "", false, 0, ""},
        {"Ctrl", Qt::Key_Control, Qt::NoModifier, "", false, 0, ""},
        {"Alt", Qt::Key_Alt, Qt::NoModifier, "", false, 0, ""},
        {"AltGr", Qt::Key_AltGr, Qt::NoModifier, "", false, 0, ""},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", false, 1, ""},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", false, -1, ""},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03", false, 0, ""},
        {"Alt+F", Qt::Key_F, Qt::AltModifier, "f", false, 0, ""},
        {"Left", Qt::Key_Left, Qt::NoModifier, "", false, 0, ""},
        {"Right", Qt::Key_Right, Qt::NoModifier, "", false, 0, ""},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", true, 0, ""},
        {"F2", Qt::Key_F2, Qt::NoModifier, "", true, 0, ""},
        {"r", Qt::Key_R, Qt::NoModifier, "r", true, 0, "r"},
        {"Shift+R", Qt::Key_R, Qt::ShiftModifier, "R", true, 0, "R"},
        {"Ctrl+Alt+E", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "e", true, 0, "e"},
    };
    // The form must be visible for its fields to take the focus and for Tab to move it.
    f()->Show();
    for (const auto &c : CampiCodice()) {
        QLineEdit *e = c.campo(f());
        // Each key is tried on a filled field, whose row must be found, and on an empty one.
        for (const bool pieno : {true, false}) {
            const QString valore = pieno ? u(c.valore) : QString();
            QWidget *mosso[2] = {};  // where Shift+Tab and Tab took the focus
            for (const auto &t : tasti) {
                const std::string caso = std::string(c.nome) + (pieno ? " filled, " : " empty, ") + t.nome;
                // Put back for each key, so that no key inherits what the one before may have
                // left.
                e->setText(valore);
                // Sections are counted from 1 while the panels are indexed from 0; a 0 left here
                // means that the field is in none of them.
                int sezione = 0;
                for (int i = 0; i < TfrmFattureXML::kSezioni; ++i)
                    if (f()->panSezione[i]->isAncestorOf(e))
                        sezione = i + 1;
                f()->MostraCampo(e, sezione);
                // Without the focus on the field the checks of where it goes would mean nothing,
                // so the test stops here.
                ASSERT_EQ(f()->focusWidget(), e) << caso;
                ui().clear();
                // The "(closed)" stays if Enter shuts the table, and then differs from the
                // expected row.
                QString cercato, riga, prima, dopoInvio = u("(closed)");
                bool inVista = false;
                // Queued for the keys that must not open anything too: if one does, the script
                // closes the table and the count of windows below fails.
                ui().modalScripts.push_back([&](TForm *form) {
                    auto *d = static_cast<TfrmTabellaCodici *>(form);
                    const int i = d->lstRecords->ItemIndex();
                    cercato = d->txtTrova->text();
                    riga = i >= 0 ? d->lstRecords->Testo(i) : QString();
                    prima = d->lstRecords->Testo(0);
                    // The row in sight, from top to bottom (long rows go beyond the right edge).
                    const QRect vista = d->lstRecords->viewport()->rect();
                    // The row's rectangle in the coordinates of the visible area, so it can be
                    // compared with vista directly.
                    const QRect cella = d->lstRecords->visualRect(d->lstRecords->model()->index(i, 0));
                    inVista = cella.top() >= vista.top() && cella.bottom() <= vista.bottom();
                    // Enter again finds the text searched, and chooses nothing.
                    QTest::keyClick(d->txtTrova, Qt::Key_Return);
                    if (d->isVisible())
                        dopoInvio = d->lstRecords->Testo(d->lstRecords->ItemIndex());
                    d->btnChiudiClick();
                });
                // Press and release with the given text, so that the field gets the same event on
                // any keyboard layout.
                QTest::sendKeyEvent(QTest::Click, e, t.key, QString::fromLatin1(t.testo), t.modificatori);
                // Drops the script if the key opened nothing; otherwise it would run on the table
                // of a later key.
                ui().modalScripts.clear();
                EXPECT_EQ(ui().texts(u("modal")).size(), t.apre ? 1 : 0) << caso;
                // The field keeps its text both when the key passes through and when the table is
                // closed without a choice.
                EXPECT_EQ(e->text(), valore) << caso;
                if (t.apre) {
                    EXPECT_EQ(cercato, u(t.cercato)) << caso;
                    // An empty field: the table on its first row.
                    EXPECT_EQ(riga, pieno ? u(c.riga) : prima) << caso;
                    EXPECT_TRUE(inVista) << caso;
                    // With a letter in the search, Enter goes to a hit and may leave the field's
                    // row, so only the keys without text are held to it.
                    if (!*t.cercato) {
                        EXPECT_EQ(dopoInvio, riga) << caso;
                    }
                }
                QWidget *ora = f()->focusWidget();
                // True on both sides or false on both: the focus leaves for Tab and Shift+Tab and
                // stays for the other keys, also after a table has closed.
                EXPECT_EQ(ora != e, t.muove != 0) << caso;
                if (t.muove)
                    mosso[t.muove > 0] = ora;
            }
            // Both keys moving to the same field would pass the check above, so the two places are
            // compared as well.
            EXPECT_NE(mosso[0], mosso[1]) << c.nome;
        }
    }
}

// A key in a code-table field opens its table; what it typed and the keys
// typed after it reach the table's search, in order, however soon they come.
TEST_F(TabelleTest, KeysTypedWhileATableOpensReachItsSearch)
{
    // The fields are reached through functions, because they belong to the fixture's form and one
    // of them to a line.
    const struct {
        std::function<QLineEdit *()> campo;
        const char *nome;
    } campi[] = {
        {[this] { return f()->txtProvDitta; }, "txtProvDitta"},
        {[this] { return f()->txtDivisa; }, "txtDivisa"},
        {[this] { return f()->Linea(1).txtEsenz; }, "txtEsenz01"},
    };
    // What is typed (a capital comes with Shift held around it) and what the
    // search holds: all of it, the key that opens the table first.
    const std::pair<const char *, const char *> digitati[] = {{"RN", "RN"}, {"Rimini", "Rimini"}, {"rimini", "rimini"}};
    f()->Show();
    // Keys go to the active window, so nothing is typed before the form is one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f()));
    for (const auto &c : campi) {
        QLineEdit *e = c.campo();
        int sezione = 0;
        for (int i = 0; i < TfrmFattureXML::kSezioni; ++i)
            if (f()->panSezione[i]->isAncestorOf(e))
                sezione = i + 1;
        f()->MostraCampo(e, sezione);
        ASSERT_TRUE(e->isVisible()) << c.nome;
        for (const auto &[tasti, atteso] : digitati) {
            // The presses and releases that make up the text, Shift included: "RN" begins with
            // Shift going down, "rimini" with the letter itself.
            const auto battute = tastiera::Battute(u(tasti));
            // Shift pressed on its own opens nothing: the capital's key opens the table.
            const bool maiuscola = battute.front().key == Qt::Key_Shift;
            // Holds the strokes from the one that opens the table on. The leading Shift is left
            // out because it is sent by itself below.
            const std::vector<tastiera::Battuta> dopo(battute.begin() + (maiuscola ? 1 : 0), battute.end());
            // The focus comes at every moment of the typing: after the last key
            // (as at a slow pace), before the first, between a press and its release.
            for (std::size_t fuoco = 1; fuoco <= dopo.size(); ++fuoco) {
                // Names how many strokes go before the focus moves, so a failure tells the moment
                // at which a key was lost.
                const std::string caso = std::string(c.nome) + " " + tasti + ", " + std::to_string(fuoco) + " first";
                e->clear();
                e->setFocus();
                ui().clear();
                // The script runs the table's own modal loop and so keeps it open while the
                // remaining strokes arrive; closing it is left to the function given to Apertura.
                ui().modalScripts.push_back([](TForm *form) { form->execModal(); });
                QString cercato = u("(closed)");
                if (maiuscola) {
                    tastiera::Invia(battute.front());
                    // Stops if Shift alone has opened a table, since the strokes that follow would
                    // then go elsewhere.
                    ASSERT_TRUE(ui().texts(u("modal")).isEmpty()) << caso;
                    ASSERT_EQ(f()->focusWidget(), e) << caso;
                }
                // Gives the strokes, the moment of the focus and what to do with the window
                // opened. The function reads the search before closing the table, as that is the
                // last moment at which the text can be seen.
                tastiera::Apertura a{dopo, fuoco, {}, [&](QWidget *w) {
                                         // Gives null if the window is not a code table, which
                                         // stops the function before anything is read from it.
                                         auto *tabella = qobject_cast<TfrmTabellaCodici *>(w);
                                         ASSERT_NE(tabella, nullptr) << caso;
                                         cercato = tabella->txtTrova->text();
                                         tabella->btnChiudiClick();
                                     }};
                EXPECT_TRUE(tastiera::DigitaAprendo(a, f())) << caso;
                // Leaves no script behind for the next round if the table did not open.
                ui().modalScripts.clear();
                EXPECT_EQ(ui().texts(u("modal")).size(), 1) << caso;
                // The search must hold all the letters in their order, the opening one included,
                // and the field none of them.
                EXPECT_EQ(cercato, u(atteso)) << caso;
                EXPECT_EQ(e->text(), QString()) << caso;
                if (fuoco == dopo.size())
                    break;
                // The invoice has the focus again (no window manager gives it back here).
                f()->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(f())) << caso;
            }
            // The last round leaves the loop before giving the invoice its focus back, so it is
            // done here for the next text or field.
            f()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f()));
        }
    }
}

TEST_F(TabelleTest, RecipientCodeWindowLeavesTheInvoiceAsItWas)
{
    f()->txtCodiceDest->setText(u("ABC1234"));
    // Set by the script, so it also tells whether the window opened at all.
    TfrmIstruzioni *visto = nullptr;
    ui().modalScripts.push_back([&](TForm *form) {
        visto = static_cast<TfrmIstruzioni *>(form);
        // The window's body is a picture; a null one would leave it blank.
        EXPECT_FALSE(visto->imgCorpo->pixmap().isNull());
        EXPECT_EQ(visto->btnChiudi->text(), u("Chiudi"));
        visto->btnChiudiClick();
        EXPECT_FALSE(visto->isVisible());
    });
    f()->hlpCodiceDestClick();
    // Only the pointer is compared: the window may be gone by now and must not be used.
    EXPECT_NE(visto, nullptr);
    // Looking up the explanation must not touch the code already typed.
    EXPECT_EQ(f()->txtCodiceDest->text(), u("ABC1234"));
}
