/*
 * Checks the appeal letter that the fine card exports as RTF, byte for byte and as a word
 * processor reads it. The function lettera rebuilds the expected file from fixed pieces and a
 * lookup of values by control name, while esporta goes the user's way: it opens the dialog from
 * the card, answers its questions and lets it write. The letter takes its values from the card as
 * shown, so nothing here is saved to the archive first. The tests cover an empty card, values that
 * need escaping, a refusal, a failed write and a dialog opened with another tag.
 */
#include "fines/ArchivioMulte.h"
#include "fines/StampaRicorso.h"

#include <QFile>
#include <deque>
#include <map>

namespace {

// The letter as its pieces read, each value put in as given.
QByteArray lettera(const std::function<QByteArray(const char *)> &v)
{
    // The two signature and separator rules are runs of underscores of fixed length, 48 and 37;
    // one more or less breaks the byte comparison.
    const QByteArray r48(48, '_'), r37(37, '_');
    // Blanks count here. In RTF the blank after a control word such as \b0 only ends it and is not
    // printed, so "\b0\f0  del" needs two to show one. After a hex escape such as \'e0, which
    // always has two digits, the blank is text.
    const QByteArray pezzi[] = {
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil Verdana;}{\\f1\\fnil\\fcharset0 "
        "Verdana;}{\\f2\\fnil Tahoma;}}",
        "{\\colortbl ;\\red0\\green0\\blue0;}",
        "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 A: " + v("txtEnteVerb") + " di " + v("txtCittaVerb"),
        "\\par \\f1\\fs16 ALLA CORTESE ATTENZIONE DELL'UFFICIO VERBALI\\f0",
        "\\par",
        "\\viewkind4\\uc1\\pard\\qj\\cf1\\b\\f0\\fs24 " + r48,
        "\\par \\b0\\fs20",
        "\\par Da: \\b\\f1 " + v("txtDitta") + "\\b0\\f0",
        "\\par",
        "\\par Oggetto: Verbale n. \\b\\f1 " + v("txtNumVerb") + "\\b0\\f0  del \\b\\f1 " + v("txtDataVerb")
            + "\\b0\\f0  riferito al seguente veicolo:\\f1  " + v("txtVeicolo") + "\\f0  \\b\\f1 " + v("txtMarca")
            + "\\b0\\f0  \\b\\f1 " + v("txtModello") + "\\b0\\f0 , targa: \\b\\f1 " + v("txtTarga") + "\\b0\\f0 .",
        "\\par \\b\\fs24 " + r48 + "\\b0",
        "\\par",
        "\\par \\pard\\qj\\b0\\fs20 In riferimento al verbale in oggetto dell'importo di euro \\b\\f1 " + v("txtImporto")
            + "\\b0\\f0 , notificatoci in data \\b\\f1 " + v("txtDataNot")
            + "\\b0\\f0 , si respinge il suddetto ai sensi dell'art. 196, primo"
            + " comma, del nuovo Codice della Strada, in quanto, sebbene intestatari dell'autovettura di "
              "propriet\\f1\\'e0 di \\b "
            + v("txtProprietario") + "\\b0 , non siamo responsabili dell'infrazione di \\b " + v("txtInfrazione")
            + "\\b0  commessa con" + " lo stesso veicolo in data \\b " + v("txtDataInf") + "\\b0  alle ore \\b "
            + v("txtOraInf") + "\\b0  in violazione dell'articolo \\b " + v("txtArticolo")
            + "\\b0  accertata dal vostro agente \\b " + v("txtAgente") + "\\b0 .",
        "\\par",
        "\\par Al riguardo si fa presente che il veicolo in oggetto era stato concesso in noleggio da questa ditta, "
        "con contratto n. \\b " + v("txtNumContratto") + "\\b0 , stipulato in data \\b " + v("txtDataContratto")
            + "\\b0 , al" + " Sig. \\b " + v("txtCliente") + "\\b0 , nato a \\b " + v("txtComuneNasc") + "\\b0  il \\b "
            + v("txtDataNasc") + "\\b0 , codice fiscale: \\b " + v("txtCodFisc") + "\\b0 , e residente" + " a \\b "
            + v("txtComuneRes") + "\\b0  (\\b " + v("txtProvRes") + "\\b0 ), CAP: \\b " + v("txtCapRes")
            + "\\b0 , in \\b " + v("txtIndirizzoRes") + "\\b0 . Il noleggio ha avuto inizio in" + " data \\b "
            + v("txtDataInizio") + "\\b0  alle ore \\b " + v("txtOraInizio") + "\\b0  ed \\'e8 terminato in data \\b "
            + v("txtDataFine") + "\\b0 , giorno in cui il cliente ha riconsegnato il veicolo a questa ditta alle"
            + " ore \\b " + v("txtOraFine") + "\\b0 .",
        "\\par",
        "\\par Si prega, pertanto, di provvedere a notificare il verbale in oggetto, e quant'altro da esso possa "
        "derivare, al soggetto di cui sopra responsabile dell'infrazione.",
        "\\par",
        "\\par Si precisa che, per eventuali ulteriori richieste di dati o notizie, \\'e8 a disposizione presso questa "
        "ditta il contratto di noleggio in originale relativo al veicolo in oggetto.",
        "\\par",
        "\\par Per eventuali comunicazioni in merito, si prega di contattare il Sig. \\b " + v("txtNomeCont")
            + "\\b0  al numero \\b " + v("txtTelCont") + "\\b0  nei" + " normali orari di ufficio.",
        "\\par",
        "\\par Con l'occasione, si porgono cordiali saluti.",
        "\\par \\f0",
        "\\par \\b " + v("txtLuogo") + "\\b0\\f1 , l\\'ec\\b\\f0  \\f1 " + v("txtData") + "\\b0 .\\b\\f0",
        "\\par",
        "\\par \\f1 FIRMATO\\f0 :",
        "\\par",
        "\\par " + r37,
        "\\par \\f1 " + v("txtFirma"),
        "\\par \\f0",
        "\\par",
        "\\par \\cf0\\b0\\f2\\fs16",
        "\\par }",
    };
    // Adjacent string literals join silently when a comma is missing; the count reveals that, as
    // well as a piece lost while editing.
    static_assert(std::size(pezzi) == 34);
    QByteArray r;
    // The pieces are joined with nothing between them: paragraphs come from \par, and the file has
    // no line breaks at all.
    for (const QByteArray &p : pezzi)
        r += p;
    return r;
}

class RicorsoTest : public MulteEnv {
protected:
    // The name does not depend on the card, so each export replaces the letter before it.
    QString file() const { return path(QStringLiteral("Ricorso_contro_Multa.rtf")); }
    // Presses "Esporta e stampa" of the dialog opened by the card's command, with the answers given.
    void esporta(std::deque<int> risposte)
    {
        // The script must be queued before the card's command runs, because that command opens the
        // dialog modally and returns only after it has closed.
        ui().modalScripts.push_back([risposte, this](TForm *form) {
            auto *d = static_cast<TfrmStampaRicorso *>(form);
            // The dialog writes the letter only when this label holds the tag "multe"; the last
            // test shows what happens with another text.
            EXPECT_EQ(d->lblMemory->text(), QStringLiteral("multe"));
            ui().messageAnswers = risposte;
            d->btnStampaClick();
            EXPECT_FALSE(d->isVisible());
        });
        f()->cmdStampaClick();
    }
    // Names of the text controls, taken from the record's field list. The flag and the attachment
    // labels do not start with "txt" and play no part in the letter.
    static QStringList controlli()
    {
        QStringList c;
        for (const FieldInfo &campo : TRecMulta::Fields())
            if (campo.control.startsWith(QLatin1String("txt")))
                c << campo.control;
        return c;
    }
};

} // namespace

TEST_F(RicorsoTest, AnEmptyCardGivesTheWholeLetterWithEmptyPlaces)
{
    // A card just opened is not blank: it shows "0,00" as amount and today's date, which would end
    // up in the letter.
    for (const QString &c : controlli())
        SetControlText(Control(f(), c), QString());
    esporta({mrYes, mrNo});
    const QByteArray scritto = ReadBytes(file());
    // The export does not ask for the fields that a save requires: with all of them empty it still
    // writes the whole fixed text.
    EXPECT_EQ(scritto, lettera([](const char *) { return QByteArray(); }));
    EXPECT_FALSE(scritto.contains('\n') || scritto.contains('\r'));
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
              QStringList({QStringLiteral("Questa procedura esporterà il testo del ricorso in un documento in formato "
                                          "RTF.\r\n\r\nSi conferma la creazione del file?"),
                           QStringLiteral("Il file del ricorso è stato creato con successo.\r\n\r\nSi vuole aprire il "
                                          "documento?")}));
    EXPECT_TRUE(ui().texts(QStringLiteral("shell")).isEmpty());
}

TEST_F(RicorsoTest, ValuesAreTrimmedAndEscapedAndWriterReadsThem)
{
    // Each control a value of its own as long as its field allows, blanks
    // around where they fit, unsaved; some with RTF's own characters.
    std::map<QByteArray, QByteArray> valori;
    for (const FieldInfo &campo : TRecMulta::Fields()) {
        if (!campo.control.startsWith(QLatin1String("txt")))
            continue;
        // The value is "v" plus the control's name without "txt", cut to capacity: txtProvRes
        // gives "vP" and txtCapRes "vCapR". Two blanks are added only if they fit: " vImporto "
        // fills its 10 characters exactly, while "vCapR" already fills its 5.
        const QString v = (QStringLiteral("v") + campo.control.mid(3)).left(campo.capacity);
        valori[campo.control.toLatin1()] = v.toLatin1();
        SetControlText(Control(f(), campo.control),
                       v.size() + 2 <= campo.capacity ? QStringLiteral(" ") + v + QStringLiteral(" ") : v);
    }
    scrivi({{"txtDitta", QStringLiteral("Noleggi {Sud} \\ C.")}, {"txtInfrazione", QStringLiteral("Sosta }{ è \\par")},
            {"txtFirma", QStringLiteral("Nicolò\tRossi")}});
    valori["txtDitta"] = "Noleggi \\{Sud\\} \\\\ C.";
    valori["txtInfrazione"] = "Sosta \\}\\{ \xe8 \\\\par";
    valori["txtFirma"] = "Nicol\xf2\\u9?Rossi";
    esporta({mrYes, mrYes});
    // The document is opened by its path in double quotes.
    EXPECT_EQ(ui().texts(QStringLiteral("shell")), QStringList{u'"' + file() + u'"'});
    // Using at() makes a control name missing from the map throw, instead of passing as an empty
    // value.
    EXPECT_EQ(ReadBytes(file()), lettera([&](const char *nome) { return valori.at(QByteArray(nome)); }));

    // Equal bytes do not prove that the RTF is well formed, so the text is also read back: escapes
    // must turn into letters and braces, and the control words must vanish.
    const QString testo = TestoWriter(file());
    for (const char *atteso :
         {"A: vEnteVerb di vCittaVerb", "ALLA CORTESE ATTENZIONE DELL'UFFICIO VERBALI", "Da: Noleggi {Sud} \\ C.",
          "Oggetto: Verbale n. vNumVerb del vDataVerb riferito al seguente veicolo: vVeicolo vMarca vModello, targa: "
          "vTarga.",
          "di proprietà di vProprietario, non siamo responsabili dell'infrazione di Sosta }{ è \\par commessa",
          "(vP), CAP: vCapR", "ed è terminato in data vDataFine", "vLuogo, lì vData.", "FIRMATO:"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    EXPECT_TRUE(testo.contains(QStringLiteral("Nicolò\tRossi")) || testo.contains(QStringLiteral("Nicolò Rossi")));
}

TEST_F(RicorsoTest, NoWritesNothingAndAFailureKeepsTheEarlierLetter)
{
    const QByteArray prima("{\\rtf1 ricorso precedente}");
    WriteBytes(file(), prima);
    // One answer is enough, since after No the dialog neither writes nor asks again.
    esporta({mrNo});
    EXPECT_EQ(ReadBytes(file()), prima);
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")).size(), 1);

    ui().clear();
    // The letter is much longer than 100 bytes, so writing it fails part way. The limit is lifted
    // straight after the export, before it can affect other writes, and the earlier letter must
    // still be whole.
    LimitFileSize(100);
    esporta({mrYes});
    LimitFileSize(0);
    EXPECT_EQ(ReadBytes(file()), prima);
    EXPECT_EQ(ui().texts(QStringLiteral("message")),
              QStringList{QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi "
                                         "che il documento non sia già aperto.")});
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")).size(), 1);

    // Writing again overwrites; another caller's tag writes nothing and leaves the dialog open.
    ui().clear();
    esporta({mrYes, mrNo});
    EXPECT_NE(ReadBytes(file()), prima);
    // Built directly rather than through the card, so that the tag can be changed before the
    // button is pressed. "Multe" differs from "multe" only in the capital, so the comparison
    // respects case.
    TfrmStampaRicorso dlg(f());
    dlg.lblMemory->setText(QStringLiteral("Multe"));
    dlg.Show();
    // Emptied after the dialog is shown, so what is checked below can come only from the button:
    // not even the first question may appear.
    ui().clear();
    dlg.btnStampaClick();
    EXPECT_TRUE(ui().shown.empty());
    EXPECT_TRUE(dlg.isVisible());
    dlg.btnAnnullaClick();
    EXPECT_FALSE(dlg.isVisible());
}
