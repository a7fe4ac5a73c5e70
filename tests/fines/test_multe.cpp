/*
 * Drives the traffic-fine card through its buttons and fields, then compares the screen, the
 * messages and the bytes of the archive file. Tests fill the card with scrivi, compila or
 * SetControlText, press a command by calling its click method, and read back the position label,
 * the texts collected by ui() and the file at archivio(). The saved record has a fixed size of
 * 3428 bytes, and kCampi ties each of its fields to a control. The five company values travel
 * separately, through the "Multe" section of the settings file, which is read when the card opens
 * and written when it closes. Since ui() accumulates messages, a test clears it before the step
 * whose messages it checks.
 */
#include "common/text/Cp1252.h"
#include "common/controls/Tasti.h"
#include "common/text/Date.h"
#include "common/storage/Impostazioni.h"
#include "common/forms/Legame.h"
#include "common/storage/IniFile.h"
#include "fines/ArchivioMulte.h"
#include "fines/FormsMulte.h"
#include "shell/Avvio.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Shared start of the refusal messages: a phrase from the table in RequiredFieldsInOrder and a
// full stop complete it, as in "... indicare il numero di verbale.".
const QString kRichiesto = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");

// Fixture for the card tests. The inherited f() is the open card, while the helpers here fill it
// and read the settings back from disk rather than from the screen.
class MulteTest : public MulteEnv {
protected:
    // The fine forms and the main menu, which opens the card and which closing it shows.
    std::vector<FormProva> Forms() const override
    {
        return Insieme({{Form<&frmAvvio>()}, FormsMulte()});
    }
    // A card that passes the required-field check.
    void compila()
    {
        // These are exactly the seven fields that RequiredFieldsInOrder checks. Controls not
        // listed keep what they show, so a test can fill other fields before or after this call. A
        // new required field must be added here too, or the saves that rely on this card will be
        // refused.
        scrivi({{"txtDitta", QStringLiteral("Noleggi Sud")}, {"txtNumVerb", QStringLiteral("V1")},
                {"txtDataVerb", QStringLiteral("01/02/2024")}, {"txtEnteVerb", QStringLiteral("Polizia Municipale")},
                {"txtCittaVerb", QStringLiteral("Bari")}, {"txtCliente", QStringLiteral("Rossi Mario")},
                {"txtInfrazione", QStringLiteral("Eccesso di velocità")}});
    }
    QString impostazione(const char *chiave) const
    {
        // The default "?" tells a missing key from one stored empty: a cleared phone number must
        // come back as an empty text, not as "?".
        return IniFile(FileTrivanta()).ReadString(QStringLiteral("Multe"), QString::fromLatin1(chiave), QStringLiteral("?"));
    }
};

// Every field of the record: offset, the control showing it and a value.
struct CampoMulta {
    // Position of the field's length byte; the text starts one byte later. The next field begins
    // at offset + 1 + capacity: txtDitta at 0 holds 250 characters, so txtNomeCont is at 251.
    int offset;
    const char *controllo;
    QString valore;
};
// The offsets are written out instead of being taken from TRecMulta, so a field moved or resized
// by mistake makes the test fail. The last field closes the layout: 3177 + 1 + 250 = 3428.
const std::vector<CampoMulta> kCampi = {
    {0, "txtDitta", QStringLiteral("Noleggi Sud & C.")},
    {251, "txtNomeCont", QStringLiteral("Anna Neri")},
    {302, "txtTelCont", QStringLiteral("080 1234")},
    {353, "txtNumVerb", QStringLiteral("2024/77")},
    {404, "txtDataVerb", QStringLiteral("03/02/2024")},
    {415, "txtEnteVerb", QStringLiteral("Polizia Municipale")},
    {466, "txtCittaVerb", QStringLiteral("Bari")},
    {517, "txtAgente", QStringLiteral("Ag. Bianchi")},
    {568, "txtDataNot", QStringLiteral("10/02/2024")},
    {579, "txtImporto", QStringLiteral("173,25")},
    {590, "txtProprietario", QStringLiteral("Leasing Spa")},
    {841, "txtCliente", QStringLiteral("Rossi Mario")},
    {892, "txtIndirizzoRes", QStringLiteral("Via Roma 1")},
    {943, "txtComuneRes", QStringLiteral("Molfetta")},
    {994, "txtProvRes", QStringLiteral("BA")},
    {997, "txtCapRes", QStringLiteral("70056")},
    {1003, "txtCodFisc", QStringLiteral("RSSMRA80A01F284X")},
    {1020, "txtRecapito", QStringLiteral("333 1234567")},
    {1071, "txtDataNasc", QStringLiteral("1 gennaio 1980")},
    {1102, "txtComuneNasc", QStringLiteral("Giovinazzo")},
    {1153, "txtProvNasc", QStringLiteral("ZZ")},
    {1156, "txtNumContratto", QStringLiteral("N-15")},
    {1207, "txtDataContratto", QStringLiteral("01/01/2024")},
    {1218, "txtDataInizio", QStringLiteral("02/01/2024")},
    {1229, "txtOraInizio", QStringLiteral("09:00")},
    {1235, "txtDataFine", QStringLiteral("05/01/2024")},
    {1246, "txtOraFine", QStringLiteral("18:30")},
    {1252, "txtVeicolo", QStringLiteral("furgone")},
    {1303, "txtMarca", QStringLiteral("Fiat")},
    {1354, "txtModello", QStringLiteral("Ducato")},
    {1405, "txtTarga", QStringLiteral("AB123CD")},
    {1436, "txtInfrazione", QStringLiteral("Divieto di sosta è")},
    {1687, "txtArticolo", QStringLiteral("158")},
    {1738, "txtDataInf", QStringLiteral("03/01/2024")},
    {1749, "txtOraInf", QStringLiteral("11:15")},
    {1755, "txtEsito", QStringLiteral("In attesa")},
    {1806, "txtLuogo", QStringLiteral("Bari")},
    {1857, "txtData", QStringLiteral("12/02/2024")},
    {1868, "txtFirma", QStringLiteral("Il titolare")},
    {1919, "chkSospeso", QStringLiteral("Sì")},
    {1922, "lblFile01", QStringLiteral("verbale.pdf")},
    {2173, "lblFile02", QStringLiteral("patente.jpg")},
    {2424, "lblFile03", QStringLiteral("contratto.pdf")},
    {2675, "lblDesc01", QStringLiteral("Verbale")},
    {2926, "lblDesc02", QStringLiteral("Patente")},
    {3177, "lblDesc03", QStringLiteral("Contratto")},
};

// Cuts one text out of the raw record, following its length byte and ignoring whatever fills the
// rest of the field.
QByteArray campo(const QByteArray &record, int offset)
{
    // The cast matters for long texts: where char is signed, a length of 200 would read as -56,
    // and mid takes a negative length as "up to the end".
    return record.mid(offset + 1, static_cast<unsigned char>(record[offset]));
}

} // namespace

TEST_F(MulteTest, RecordBothWaysFieldByField)
{
    // Both counts are checked first, so a field added to the record without a row in kCampi stops
    // the test instead of going unchecked.
    ASSERT_EQ(kCampi.size(), 46u);
    ASSERT_EQ(TRecMulta::Fields().size(), 46u);
    for (const auto &c : kCampi)
        SetControlText(Control(f(), QString::fromLatin1(c.controllo)), c.valore);
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("1"));
    // The file is read directly, without the archive class, so an error made equally in writing
    // and in reading cannot cancel itself out.
    const QByteArray scritto = ReadBytes(archivio());
    ASSERT_EQ(scritto.size(), 3428);
    // The comparison is on code page 1252 bytes, where an accented letter takes one byte: "Sì" has
    // length 2 and just fits the flag's field.
    for (const auto &c : kCampi)
        EXPECT_EQ(campo(scritto, c.offset), ToCp1252(c.valore)) << c.controllo;

    // A record laid out by hand, blanks around each text, after the first; its
    // flag is neither "Sì" nor "No", so the box shows unticked.
    QByteArray altro(3428, '\x7f');
    // Builds the text to store for a field: a blank, at most eight characters of its value, a
    // blank, all cut to the field's capacity. The date "03/02/2024" becomes " 03/02/20 ", exactly
    // 10 characters; the postcode "70056", with capacity 5, becomes " 7005".
    auto daLeggere = [](const CampoMulta &c) {
        if (c.offset == 1919)
            return QStringLiteral("si");
        // The capacity is looked up by offset in the record's own field list. An offset missing
        // there leaves 0, and the stored text would be empty.
        int capacita = 0;
        for (const FieldInfo &campo : TRecMulta::Fields())
            if (campo.offset == std::size_t(c.offset))
                capacita = campo.capacity;
        return (QStringLiteral(" ") + c.valore.left(8) + QStringLiteral(" ")).left(capacita);
    };
    for (const auto &c : kCampi) {
        // The length byte and the text replace as many bytes as they occupy, so the record keeps
        // its size. The rest of each field stays 0x7f, and a reader that ran past the length would
        // show it.
        const QByteArray t = ToCp1252(daLeggere(c));
        altro[c.offset] = char(t.size());
        altro.replace(c.offset + 1, t.size(), t);
    }
    // The first record is put back unchanged in front, so the handmade one is number 2 and the
    // command for the last card must land on it.
    WriteBytes(archivio(), scritto + altro);
    f()->cmdUltimoClick();
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("2"));
    for (const auto &c : kCampi) {
        // The card shows texts without their outer blanks, so the expected value is trimmed: "
        // 7005" shows as "7005". The flag "si" lacks the accent and counts as not ticked.
        const QString atteso = c.offset == 1919 ? QStringLiteral("No") : daLeggere(c).trimmed();
        EXPECT_EQ(testo(c.controllo), atteso) << c.controllo;
    }
    // The combo edits show a stored text without selecting an item.
    EXPECT_EQ(f()->txtVeicolo->currentIndex(), -1);
    EXPECT_EQ(f()->txtVeicolo->currentText(), QStringLiteral("furgone"));
}

TEST_F(MulteTest, RequiredFieldsInOrder)
{
    // The order of the rows is the order in which the save must check the fields; each phrase is
    // the part of the message that names the field.
    const std::pair<const char *, const char *> richiesti[] = {
        {"txtDitta", "il nome della Ditta di trivanta"},
        {"txtNumVerb", "il numero di verbale"},
        {"txtDataVerb", "il numero la data del verbale"},
        {"txtEnteVerb", "l'Ente che ha emesso il verbale"},
        {"txtCittaVerb", "la città dell'Ente che ha emesso il verbale"},
        {"txtCliente", "il nome del Cliente"},
        {"txtInfrazione", "l'infrazione commessa dal Cliente"},
    };
    // Each field, blank or empty, stops the save while those before it are filled.
    for (size_t i = 0; i < std::size(richiesti); ++i) {
        f()->cmdNuovoClick();
        compila();
        // Field i gets three blanks and the later ones nothing. With i = 1 the company is filled,
        // the report number is blank and five more fields are empty, so a message about the report
        // number proves that the check stops at the first gap.
        for (size_t k = i; k < std::size(richiesti); ++k)
            scrivi({{richiesti[k].first, k == i ? QStringLiteral("   ") : QString()}});
        ui().clear();
        f()->cmdSalvaClick();
        // The phrases go through fromUtf8 because some have accented letters, as "città"; the
        // control names are plain ASCII, for which fromLatin1 is enough.
        EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                  QStringList{kRichiesto + QString::fromUtf8(richiesti[i].second) + u'.'})
            << richiesti[i].first;
        EXPECT_TRUE(Control(f(), QString::fromLatin1(richiesti[i].first))->hasFocus()) << richiesti[i].first;
    }
    // Seven refused saves have not even created the archive; the same card, once complete, is then
    // accepted.
    EXPECT_FALSE(QFile::exists(archivio()));
    compila();
    ui().clear();
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("information")),
              QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
}

TEST_F(MulteTest, SettingsComeBackAndCloseWritesTheCardShown)
{
    // Read as written, blanks included; every other field starts empty.
    f()->Close();
    // The keys are written while the card is closed, because it reads them when it is opened again
    // from the menu.
    IniFile ini(FileTrivanta());
    const std::pair<const char *, const char *> chiavi[] = {
        {"Ditta", "txtDitta"}, {"Nome Contatto", "txtNomeCont"}, {"Telefono Contatto", "txtTelCont"},
        {"Luogo", "txtLuogo"}, {"Firma", "txtFirma"}};
    // Each value contains its control's name, as "val txtFirma", so two keys exchanged between
    // fields would show up.
    for (const auto &[chiave, controllo] : chiavi)
        ini.WriteString(QStringLiteral("Multe"), QString::fromLatin1(chiave),
                        QStringLiteral("val ") + QString::fromLatin1(controllo));
    frmAvvio->imgMulteClick();
    // Qt gives keyboard focus only inside the active window; without this call the hasFocus check
    // below could fail even with the right field chosen.
    QApplication::setActiveWindow(frmMulte);
    for (const auto &[chiave, controllo] : chiavi)
        EXPECT_EQ(testo(controllo), QStringLiteral("val ") + QString::fromLatin1(controllo)) << chiave;
    EXPECT_EQ(f()->txtImporto->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f()->txtData->text(), DataInTesto(QDate::currentDate()));
    EXPECT_EQ(f()->txtCliente->text(), QString());
    EXPECT_EQ(f()->lblPosizione->text(), QString());
    EXPECT_TRUE(f()->txtNumVerb->hasFocus());

    // A new card keeps the five values shown, whatever they are now.
    compila();
    scrivi({{"txtLuogo", QStringLiteral("Trani")}, {"txtImporto", QStringLiteral("12,00")},
            {"chkSospeso", QStringLiteral("Sì")}, {"lblFile01", QStringLiteral("a.pdf")}});
    // The save gives the card a position, so the new card that follows has something to clear: the
    // label must go back from a number to empty.
    f()->cmdSalvaClick();
    f()->cmdNuovoClick();
    // The company comes from compila, not from the settings, which still say "val txtDitta". This
    // shows that a new card keeps what is on screen and does not read the file again.
    EXPECT_EQ(f()->txtDitta->text(), QStringLiteral("Noleggi Sud"));
    EXPECT_EQ(f()->txtLuogo->text(), QStringLiteral("Trani"));
    EXPECT_EQ(f()->txtNomeCont->text(), QStringLiteral("val txtNomeCont"));
    EXPECT_EQ(QStringList({f()->txtNumVerb->text(), f()->txtImporto->text(), testo("chkSospeso"), testo("lblFile01"),
                           f()->lblPosizione->text()}),
              QStringList({QString(), QStringLiteral("0,00"), QStringLiteral("No"), QString(), QString()}));

    // Closing writes what the card shows, trimmed, and shows the main menu.
    scrivi({{"txtFirma", QStringLiteral("  Il titolare  ")}, {"txtTelCont", QString()}});
    // The signature carries outer blanks to be trimmed, and the phone is empty although its key
    // still holds "val txtTelCont": an empty field must overwrite the old value rather than be
    // skipped.
    f()->cmdEsciClick();
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(f()->isVisible());
    EXPECT_EQ(impostazione("Ditta"), QStringLiteral("Noleggi Sud"));
    EXPECT_EQ(impostazione("Luogo"), QStringLiteral("Trani"));
    EXPECT_EQ(impostazione("Firma"), QStringLiteral("Il titolare"));
    EXPECT_EQ(impostazione("Telefono Contatto"), QString());
    frmAvvio->imgMulteClick();
    EXPECT_EQ(f()->txtFirma->text(), QStringLiteral("Il titolare"));
}

TEST_F(MulteTest, AFailedSettingsWriteIsReportedAndTheMenuStillShows)
{
    // A folder in the place of the settings file: it cannot be written.
    QDir().mkpath(FileTrivanta());
    // A directory at that path makes opening the file for writing fail whatever the user's rights,
    // which removing permissions would not guarantee. Leaving the card must go on after the error.
    f()->cmdEsciClick();
    // This one is an ASSERT because the next line takes the first element, which does not exist in
    // an empty list.
    ASSERT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).front().contains(QStringLiteral("Trivanta.ini")));
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(f()->isVisible());
}

TEST_F(MulteTest, SaveOverwritesTheShownCardAndBrowses)
{
    f()->cmdAvantiClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
    EXPECT_EQ(ReadBytes(archivio()).size(), 0); // created by the first look
    for (const char *verbale : {"V1", "V2"}) {
        // Without a new card before each fill, the second save would overwrite the first record,
        // as the save after this loop does with the card shown.
        f()->cmdNuovoClick();
        compila();
        scrivi({{"txtNumVerb", QString::fromLatin1(verbale)}});
        f()->cmdSalvaClick();
    }
    ui().clear();
    // After the second save the card still stands on record 2, so this save rewrites it in place:
    // the message speaks of changes and the file stays at two records, 6856 bytes.
    scrivi({{"txtEsito", QStringLiteral("Respinto")}});
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts(),
              QStringList{QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});
    EXPECT_EQ(ReadBytes(archivio()).size(), 2 * 3428);

    // A new card does not lose the place in the archive: from record 2, one step back shows record
    // 1 and its "V1".
    f()->cmdNuovoClick();
    f()->cmdIndietroClick();
    EXPECT_EQ(f()->txtNumVerb->text(), QStringLiteral("V1"));
    f()->cmdIndietroClick(); // on the first: nothing
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("1"));
    f()->cmdAvantiClick();
    EXPECT_EQ(QStringList({f()->txtNumVerb->text(), f()->txtEsito->text(), f()->lblPosizione->text()}),
              QStringList({"V2", "Respinto", "2"}));
    // Reaching the end is silent, unlike browsing an empty archive, which gives a message.
    ui().clear();
    f()->cmdAvantiClick(); // on the last: nothing
    EXPECT_TRUE(ui().shown.empty());
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("2"));
}

TEST_F(MulteTest, TheAmountIsNormalisedFilteredAndRefusedWhenTooLong)
{
    // Left is the text entered, right what the field shows once left. There are at least two
    // decimals and at most four, rounded: "12,5" gains a zero, "12,345" stays, "12,34567" becomes
    // "12,3457". A text that is not a number, such as "1,2,3", gives "0,00".
    const std::pair<const char *, const char *> uscite[] = {
        {"", "0,00"},          {"12", "12,00"},       {"12,5", "12,50"}, {"12,345", "12,345"},
        {"12,34567", "12,3457"}, {"0,12346", "0,1235"}, {"1,2,3", "0,00"}, {",", "0,00"},
        {",5", "0,50"},        {"7,", "7,00"},
    };
    for (const auto &[digitato, atteso] : uscite) {
        // Normalising happens when the focus leaves, so the field must first have it. The text is
        // set by code, which bypasses the key filter and lets odd inputs in.
        f()->txtImporto->setFocus();
        f()->txtImporto->setText(QString::fromLatin1(digitato));
        f()->txtProprietario->setFocus();
        EXPECT_EQ(f()->txtImporto->text(), QString::fromLatin1(atteso)) << digitato;
    }

    // Digits, the comma and the editing keys only.
    f()->txtImporto->clear();
    f()->txtImporto->setFocus();
    // Of these eight keys the letters, the minus and the dot are dropped, leaving "12,5". The dot
    // is not turned into a comma.
    for (const char ch : QByteArray("1a-.2,5x"))
        QTest::keyClick(f()->txtImporto, ch);
    EXPECT_EQ(f()->txtImporto->text(), QStringLiteral("12,5"));
    QTest::keyClick(f()->txtImporto, Qt::Key_Backspace);
    EXPECT_EQ(f()->txtImporto->text(), QStringLiteral("12,"));

    // Ten digits do not fit with their decimals: the field keeps them and the save refuses them by name.
    compila();
    f()->txtImporto->setFocus();
    // With decimals this would be "1234567890,00", 13 characters for a field of 10.
    f()->txtImporto->setText(QStringLiteral("1234567890"));
    f()->txtProprietario->setFocus();
    EXPECT_EQ(f()->txtImporto->text(), QStringLiteral("1234567890"));
    ui().clear();
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: l'importo indicato nel campo \"Importo sanzione\" "
                                                       "è troppo lungo per essere registrato; indicare un importo "
                                                       "di al massimo 10 caratteri.")});
    EXPECT_TRUE(f()->txtImporto->hasFocus());
    EXPECT_FALSE(QFile::exists(archivio()));
    // A text that is not a number (one that never left the field) is refused by name, not stored as "0,00".
    f()->txtProprietario->setFocus();
    // The focus is already on another field when the text is set, so no focus change follows to
    // normalise it and the save has to check the text itself.
    f()->txtImporto->setText(QStringLiteral("12 euro"));
    ui().clear();
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: il valore \"12 euro\" indicato nel campo "
                                                       "\"Importo sanzione\" non è un importo valido.\n\r\n\r"
                                                       "Correggere il valore per poter salvare la scheda.")});
    EXPECT_TRUE(f()->txtImporto->hasFocus());
    EXPECT_FALSE(QFile::exists(archivio()));
    // Saved without leaving the field, an amount is stored normalised.
    f()->txtImporto->setText(QStringLiteral("99,5"));
    // The refusal above left the focus in the amount, so here the save does the normalising:
    // "99,5" is stored as "99,50". Records are numbered from 1, and this is the first one written.
    f()->cmdSalvaClick();
    EXPECT_EQ(Archive<TRecMulta>(archivio()).Read(1).Importo.get(), QStringLiteral("99,50"));
}

TEST_F(MulteTest, EnterRingCapacitiesAndCodes)
{
    const auto ingressi = f()->Ingressi();
    // The ring holds the 39 "txt" controls: the 46 fields of the record less the flag, the three
    // file names and the three descriptions.
    ASSERT_EQ(ingressi.size(), 39u);
    EXPECT_EQ(ingressi.front(), f()->txtDitta);
    EXPECT_EQ(ingressi.back(), f()->txtFirma);
    for (size_t i = 0; i < ingressi.size(); ++i) {
        ingressi[i]->setFocus();
        QTest::keyClick(ingressi[i], Qt::Key_Return);
        // The remainder closes the ring: from the last field, index 38, (38 + 1) % 39 is 0, so
        // Return leads back to the company.
        EXPECT_TRUE(ingressi[(i + 1) % ingressi.size()]->hasFocus()) << i;
    }
    // The limits match the record: txtInfrazione starts at 1436 and the next field at 1687, which
    // leaves 250 characters after the length byte. A combo is listed through its lineEdit(), since
    // the loop casts each entry to QLineEdit without a check.
    const std::pair<QWidget *, int> capacita[] = {
        {f()->txtDitta, 250}, {f()->txtImporto, 10}, {f()->txtCapRes, 5},      {f()->txtCodFisc, 16},
        {f()->txtDataNasc, 30}, {f()->txtTarga, 30}, {f()->txtOraInf, 5},      {f()->txtInfrazione, 250},
        {f()->txtProvRes->lineEdit(), 2}, {f()->txtVeicolo->lineEdit(), 50},
    };
    for (const auto &[w, n] : capacita)
        EXPECT_EQ(LunghezzaMassima(static_cast<QLineEdit *>(w)), n) << w->objectName().toStdString();

    // Codes are upper-cased (a-z only) and trimmed while typed; a province need not be in the list.
    struct Digitato {
        QLineEdit *campo;
        QString tasti, atteso;
    } casi[] = {
        {f()->txtProvRes->lineEdit(), QStringLiteral("ab"), QStringLiteral("AB")},
        {f()->txtProvNasc->lineEdit(), QStringLiteral("xx"), QStringLiteral("XX")},
        {f()->txtCodFisc, QStringLiteral(" rssmrà1"), QStringLiteral("RSSMRà1")},
        {f()->txtTarga, QStringLiteral("ab 12 "), QStringLiteral("AB12")},
        {f()->txtVeicolo->lineEdit(), QStringLiteral("furgone"), QStringLiteral("furgone")},
    };
    // Trimming acts at each key, so it removes inner blanks too: in "ab 12 " the blank after "AB"
    // is at the end when typed and is dropped at once, giving "AB12". The "à" stays lower case
    // because only a-z are raised.
    for (const auto &c : casi) {
        c.campo->clear();
        c.campo->setFocus();
        // Each character is sent as the text of an unknown key, so accented letters reach the
        // field without needing a key code.
        for (const QChar ch : c.tasti)
            QTest::sendKeyEvent(QTest::Click, c.campo, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        EXPECT_EQ(c.campo->text(), c.atteso) << c.tasti.toStdString();
    }
    EXPECT_EQ(f()->txtVeicolo->count(), 19);
    // A province set by code in lower case is upper-cased when the field is left;
    // about to take the focus again, it keeps its text with no item selected.
    f()->txtProvRes->setEditText(QStringLiteral("ba"));
    lascia(f()->txtProvRes);
    EXPECT_EQ(f()->txtProvRes->currentText(), QStringLiteral("BA"));
    // Gives the combo a selected item to lose; the focus event is then sent directly, so the
    // handler runs without a real change of focus.
    f()->txtProvRes->setCurrentIndex(9);
    QFocusEvent entra(QEvent::FocusIn);
    QCoreApplication::sendEvent(f()->txtProvRes, &entra);
    EXPECT_EQ(f()->txtProvRes->currentIndex(), -1);
    EXPECT_EQ(f()->txtProvRes->currentText(), QStringLiteral("BA"));
}
