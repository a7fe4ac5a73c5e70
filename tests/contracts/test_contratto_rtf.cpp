/*
 * Drives the RTF export of the hire contract, with driver and without, from a filled form through
 * the print dialog to the finished file. The fixture opens the form, types a table of values into
 * it and queues a script that presses the dialog's button once the form's command opens it. One
 * test then compares the raw bytes, another the text read back from the document in reading order,
 * and the last covers a refusal, a failed write and a foreign tag. The expected strings repeat the
 * typed values, so the table and the assertions must change together.
 */
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/ApriContratto.h"
#include "contracts/StampaContrattoNCC.h"
#include "contracts/StampaContrattoNSC.h"
#include "support/TestEnv.h"

#include <QFile>
#include <deque>

namespace {

// The contract form of the kind with 2024 open and a card filled as typed,
// never saved.
class ContrattoRtfTest : public FormsEnv {
protected:
    TContratto *apri(bool ncc)
    {
        TContratto *f = ApriContratto(ncc);
        // Controls are looked up by the names in the table, so a control renamed on a form has to
        // be renamed there too.
        for (const auto &[nome, valore] : valori(ncc))
            SetControlText(Control(f, nome), valore);
        return f;
    }
    static std::vector<std::pair<QString, QString>> valori(bool ncc)
    {
        // Several values are picked for their encoding: braces and backslash are RTF syntax, while
        // ò and € lie outside ASCII but have one byte each in Windows-1252.
        std::vector<std::pair<QString, QString>> v = {
            {"txtNumContratto", "12/B"},          {"txtData", "05/03/2024"},
            {"txtDitta", "Noleggi {Rossi} \\ C."}, {"txtCliente", "Nicolò Bianchi"},
            {"txtComuneNasc", "Forlì"},           {"txtProvNasc", "FC"},
            {"txtDataNasc", "01/02/1980"},        {"txtSesso", "M"},
            {"txtCodFisc", "BNCNCL80B01D704X"},   {"txtComuneRes", "Cesena"},
            {"txtProvRes", "FC"},                 {"txtCapRes", "47521"},
            {"txtIndirizzoRes", "Via Roma 1"},    {"txtRecapito", "0547 123"},
            {"txtVeicolo", "Autovettura"},        {"txtMarca", "Fiat Panda"},
            {"txtTarga", "AB123CD"},              {"txtPosti", "5"},
            {"txtAlimentazione", "Benzina"},      {"txtColore", "Rosso"},
            {"txtImpianti", "Navigatore"},        {"txtAssicurazioni", "Kasko € 500"},
            {"txtKmParte", "12000"},              {"txtTariffa", "Giornaliera"},
            {"txtConteggio", "A giorni"},         {"txtImporto", "40,00"},
            {"txtEccedenza", "0,20 al km"},       {"txtDataInizio", "06/03/2024"},
            {"txtOraInizio", "09:00"},            {"txtSedeRit", "Sede centrale"},
            {"txtDataFine", "09/03/2024"},        {"txtOraFine", "18:00"},
            {"txtSedeRic", "Aeroporto"},          {"txtTotGiorni", "3"},
            {"txtTotale", "120,00"},              {"txtPagamento", "Contanti"},
            {"txtCauzione", "200,00"},            {"txtForo", "Forlì"},
            {"txtPrivacy", "Rossi Mario"},        {"txtLuogo", "Cesena"},
        };
        // The form without driver gets licence data and an empty driver name, which lets the byte
        // test see how an empty value is written.
        if (ncc)
            v.insert(v.end(), {{"txtConducente", "Autista Uno"}, {"txtConducenteSup", "Autista Due"},
                               {"txtAddebito", "80,00"}, {"txtKmPrevisti", "350"}, {"txtKmRientro", "12350"}});
        else
            v.insert(v.end(), {{"txtConducente", ""}, {"txtTipoPat", "B"}, {"txtNumPat", "U1234567"},
                               {"txtEnteRil", "MCTC"}, {"txtDataRil", "01/01/2010"}, {"txtDataSca", "01/01/2030"},
                               {"txtLivello", "3/4"}});
        return v;
    }
    // Presses "Esporta e stampa" of the kind's dialog opened by the card's Word command.
    void esporta(TContratto *f, std::deque<int> risposte)
    {
        // The dialog runs inside cmdWordClick, so the script must be queued before the click. The
        // answers are set from within the script, just before the button that raises the
        // questions. The cast is unchecked: the command has to open a TStampaContrattoRtf.
        ui().modalScripts.push_back([risposte, this](TForm *form) {
            ui().messageAnswers = risposte;
            static_cast<TStampaContrattoRtf *>(form)->btnStampaClick();
        });
        f->cmdWordClick();
    }
    // The name depends on the kind alone, not on the contract number, so a new export meets the
    // earlier document of its kind at the same path.
    QString file(bool ncc) const { return path(ncc ? QStringLiteral("Contratto_NCC.rtf") : QStringLiteral("Contratto_NSC.rtf")); }
};

} // namespace

TEST_F(ContrattoRtfTest, DocumentBytesOfBothKinds)
{
    for (bool ncc : {false, true}) {
        SCOPED_TRACE(ncc ? "NCC" : "NSC");
        TContratto *f = apri(ncc);
        // The first yes confirms the creation, the second opens the document, which the shell
        // entry below proves.
        esporta(f, {mrYes, mrYes});
        const QString sigla = ncc ? QStringLiteral("N.C.C.") : QStringLiteral("N.S.C.");
        EXPECT_EQ(ui().texts(QStringLiteral("modal")).last(), QStringLiteral(" Esporta e stampa contratto ") + sigla);
        EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
                  (QStringList{QStringLiteral("Questa procedura esporterà il testo del contratto di trivanta ")
                                   + (ncc ? "con" : "senza")
                                   + QStringLiteral(" conducente in un documento in formato RTF.\r\n\r\nSi conferma "
                                                    "la creazione del file?"),
                               QStringLiteral("Il file del contratto ") + sigla
                                   + QStringLiteral(" è stato creato con successo.\r\n\r\nSi vuole aprire il documento?")}));
        EXPECT_EQ(ui().texts(QStringLiteral("shell")), QStringList{u'"' + file(ncc) + u'"'});

        const QByteArray b = ReadBytes(file(ncc));
        // The code page declared here gives the single bytes below their meaning: F2 reads as ò
        // and 80 as €.
        EXPECT_TRUE(b.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl"));
        EXPECT_TRUE(b.endsWith("\\par }"));
        // Paragraphs come from the \par control word, so the whole document is one line without
        // raw breaks.
        EXPECT_FALSE(b.contains('\r'));
        EXPECT_FALSE(b.contains('\n'));
        // Values: single Windows-1252 bytes, RTF's own characters escaped.
        EXPECT_TRUE(b.contains("al Sig. \\b Nicol\xF2 Bianchi\\b0  (denominato di seguito Cliente)"));
        EXPECT_TRUE(b.contains("\\b Noleggi \\{Rossi\\} \\\\ C.\\b0"));
        // The blank after 80 also ends the hex escape in this literal; C++ would take the digits
        // 500 into it if they followed directly.
        EXPECT_TRUE(b.contains("\\b Kasko \x80 500\\b0"));
        // Fixed pieces: their letters as escapes.
        EXPECT_TRUE(b.contains("Titolare del trattamento, ai sensi della Legge, \\'e8 \\b Rossi Mario\\b0 . Tali dati"));
        // RTF swallows one blank after a control word as its delimiter, so two blanks here leave
        // one visible blank.
        EXPECT_TRUE(b.contains("\\bullet  Tipo:\\b  Autovettura\\par \\b0    \\bullet  Marca e modello:\\b  Fiat Panda"));
        if (ncc) {
            // These three pieces belong to the contract without driver, whose branch below expects
            // them; here they must be absent.
            EXPECT_FALSE(b.contains("\\f2"));
            EXPECT_FALSE(b.contains("________________________________________________"));
            EXPECT_FALSE(b.contains("\\par Cesena, 05/03/2024."));
            EXPECT_TRUE(b.contains("\\par \\fs20 N. 12/B del 05/03/2024\\par"));
            EXPECT_TRUE(b.contains("gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14.\\par"));
            EXPECT_TRUE(b.contains("\\par \\pard\\nowidctlpar\\qj    \\bullet  Tipo:"));
            // The number of article headings has to agree with the last article in the list of
            // approved ones above, 14 here and 16 for the other kind.
            EXPECT_EQ(b.count("\\par \\pard\\qc\\b Art. "), 14);
        } else {
            EXPECT_TRUE(b.contains("{\\f2\\fnil\\fcharset0 Verdana;}"));
            EXPECT_TRUE(b.contains("\\par \\fs24 ________________________________________________\\par"));
            EXPECT_TRUE(b.contains("\\par Cesena, 05/03/2024.\\par"));
            // An empty driver: the bold switched on and off with nothing between.
            EXPECT_TRUE(b.contains("Sig. \\b \\b0 , purch\\'e9 in possesso di valida patente"));
            EXPECT_TRUE(b.contains("gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16.\\par"));
            EXPECT_EQ(b.count(" Art. "), 16);
        }
        // The recorded texts are compared as whole lists, so those of the first kind must be gone
        // before the second begins.
        ui().clear();
        f->Close();
    }
}

TEST_F(ContrattoRtfTest, WriterReadsEveryValueInOrder)
{
    for (bool ncc : {false, true}) {
        SCOPED_TRACE(ncc ? "NCC" : "NSC");
        TContratto *f = apri(ncc);
        // Answering no to the second question still leaves the file written, but nothing reaches
        // the shell.
        esporta(f, {mrYes, mrNo});
        EXPECT_TRUE(ui().texts(QStringLiteral("shell")).isEmpty());
        const QString testo = TestoWriter(file(ncc));
        ASSERT_FALSE(testo.isEmpty());
        EXPECT_TRUE(testo.startsWith(ncc ? QStringLiteral("CONTRATTO DI NOLEGGIO DI AUTOVEICOLO CON CONDUCENTE")
                                         : QStringLiteral("CONTRATTO DI NOLEGGIO DI AUTOVEICOLO SENZA CONDUCENTE")));
        // The texts as a reader sees them, in the order of the document.
        QStringList attesi = {"N. 12/B del 05/03/2024", "Noleggi {Rossi} \\ C.", "al Sig. Nicolò Bianchi",
                              "nato a Forlì (FC) il 01/02/1980", "codice fiscale: BNCNCL80B01D704X",
                              "residente a Cesena (FC), CAP: 47521, in Via Roma 1"};
        // The licence clause stands between the residence and the vehicle, and its place in this
        // list matters because the search below moves forward.
        if (!ncc)
            attesi << "patente di guida di tipo B, n. U1234567, rilasciata dalla MCTC in data 01/01/2010";
        attesi << "Marca e modello: Fiat Panda" << "Targa: AB123CD";
        if (ncc)
            attesi << "Sig. Autista Uno" << "Sig. Autista Due" << "addebito giornaliero di euro 80,00"
                   << "circa km 350" << "pari a km 12000" << "circa km 12350" << "accessori: Navigatore"
                   << "validità: Kasko € 500" << "rientrare presso la sede Aeroporto entro le ore 18:00"
                   << "euro 120,00" << "modalità: Contanti" << "somma di euro 200,00" << "Foro di Forlì"
                   << "ai sensi della Legge, è Rossi Mario";
        else
            attesi << "Kasko € 500" << "accessori: Navigatore" << "pari a km 12000"
                   << "quella Giornaliera il cui conteggio" << "entro le ore 18:00 presso la sede Aeroporto"
                   << "somma di euro 200,00" << "al seguente livello: 3/4" << "Foro di Forlì" << "Cesena, 05/03/2024."
                   << "ai sensi della Legge, è Rossi Mario";
        // Runs of blanks and line breaks become one blank, so an expected text may span a
        // paragraph break.
        const QString unito = testo.simplified();
        qsizetype da = 0;
        for (const QString &a : attesi) {
            // Searching from the end of the previous hit checks order as well as presence: a hit
            // at 40 of length 10 makes the next search start at 50. A miss leaves the start where
            // it was, so the later texts are still judged.
            const qsizetype i = unito.indexOf(a, da);
            EXPECT_GE(i, 0) << a.toStdString() << "\n" << unito.mid(da, 300).toStdString();
            if (i >= 0)
                da = i + a.size();
        }
        ui().clear();
        f->Close();
    }
}

TEST_F(ContrattoRtfTest, NoWritesNothingAndAFailureKeepsTheEarlierDocument)
{
    TContratto *f = apri(false);
    const QByteArray prima("{\\rtf1 documento precedente}");
    // A recognisable earlier document stands at the export's path, so a truncation or a partial
    // write would show.
    WriteBytes(file(false), prima);
    // One answer is enough, because a refusal must not lead to the question about opening the
    // file.
    esporta(f, {mrNo});
    EXPECT_EQ(ReadBytes(file(false)), prima);
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")).size(), 1);

    ui().clear();
    // The contract text is far longer than this limit, so the write fails on the way. The limit is
    // lifted straight after the export, before the files are read again.
    LimitFileSize(100);
    esporta(f, {mrYes});
    LimitFileSize(0);
    EXPECT_EQ(ReadBytes(file(false)), prima);
    EXPECT_EQ(ui().texts(QStringLiteral("message")),
              QStringList{QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi "
                                         "che il documento non sia già aperto.")});
    // The question about creating the file was asked, the one announcing success was not.
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")).size(), 1);

    // Another caller's tag writes nothing and leaves the dialog open.
    TfrmStampaContrattoNSC dlg(f);
    // The dialog reads its caller's tag from this label; here the dialog without driver holds the
    // tag of the other kind.
    dlg.lblMemory->setText(QStringLiteral("contrattincc"));
    // Shown without a modal loop, the dialog lets the test press its button directly and then look
    // at its state.
    dlg.Show();
    ui().clear();
    dlg.btnStampaClick();
    EXPECT_TRUE(ui().shown.empty());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(ReadBytes(file(false)), prima);
}
