/*
 * Drives the quote form through its menus and click handlers and checks the bytes of the year's
 * archive, the texts the form shows and the messages recorded by ui(). A test opens the form with
 * apri(), fills it with compila() or stores records directly with archivia(), then presses
 * commands. lblPosizione links form and archive: empty makes the next save append a record, a
 * number makes it rewrite that record. Messages pile up until ui().clear(), so tests clear them
 * before counting.
 */
#include "common/storage/Archive.h"
#include "common/storage/Impostazioni.h"
#include "common/forms/Legame.h"
#include "common/storage/IniFile.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "documents/MenuPreventivi.h"
#include "documents/Preventivi.h"
#include "documents/FormsDocumenti.h"
#include "shell/Avvio.h"
#include "support/Schede.h"
#include "support/TestEnv.h"
#include "warehouse/Articoli.h"

#include <QComboBox>

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

const QString kVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");

// Every form created; the quote form reached through the sub-menu with 2024 open.
class PreventiviTest : public FormsEnv {
protected:
    // The main menu, which opens the documents' menu and which closing them shows.
    std::vector<FormProva> Forms() const override { return Insieme({{Form<&frmAvvio>()}, FormsDocumenti()}); }
    // Goes through the main menu and the sub-menu as a user does. The form returned is a single
    // global one, so a pointer kept from an earlier opening stays good after Close() and another
    // apri().
    TfrmPreventivi *apri(const QString &anno = QStringLiteral("2024"))
    {
        frmAvvio->imgPreventiviClick();
        frmMenuPreventivi->txtAnnoPreventivi->setText(anno);
        frmMenuPreventivi->btnApriPreventiviClick();
        return frmPreventivi;
    }
    // Fills the three fields a save insists on, customer, number and date, and leaves the lines
    // empty; a test can then spoil one thing at a time.
    static void compila(TfrmPreventivi *f)
    {
        f->txtCliente->setText(QStringLiteral("Bianchi Anna"));
        f->txtNumFatt->setText(QStringLiteral("7"));
        f->txtData->setText(QStringLiteral("10/05/2024"));
    }
    QString archivio() const { return path(QStringLiteral("2024.pre")); }
    // Appends records numbered from 1 straight to the file, past the form: the position shown does
    // not move, and 0 adds nothing.
    void archivia(int quanti)
    {
        for (int i = 1; i <= quanti; ++i)
            ArchiviaSchede<TRecPreventivo>(archivio(), {{{"NumFatt", QString::number(i)},
                                                         {"Cliente", QStringLiteral("Cliente %1").arg(i)}}});
    }
};

QByteArray campo(const QByteArray &record, int offset)
{
    // A stored text is a length byte followed by its characters. The cast keeps a length above 127
    // from turning negative where char is signed.
    return record.mid(offset + 1, static_cast<unsigned char>(record[offset]));
}

} // namespace

TEST_F(PreventiviTest, SubMenuOpensTheYearOnAnEmptyQuote)
{
    TfrmPreventivi *f = apri();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->lblFile->text(), archivio());
    EXPECT_EQ(f->lblAnno->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Archivio preventivi anno 2024"));
    EXPECT_EQ(f->txtNumFatt->text(), QString());
    EXPECT_EQ(f->txtTotFattura->text(), QString());
    EXPECT_EQ(f->PaginaVisibile(), 1);
    EXPECT_EQ(f->lblPosizione->text(), QString());
}

TEST_F(PreventiviTest, RecordBothWays)
{
    TfrmPreventivi *f = apri();
    compila(f);
    f->txtCliente->setText(QStringLiteral("  Bianchi Anna  "));
    f->txtDitta->setText(QStringLiteral("Noleggi Rossi"));
    f->txtLibero02->setText(QStringLiteral("Libero due"));
    f->memVeicolo->setText(QStringLiteral("Furgone"));
    f->memTarga->setText(QStringLiteral("AB123CD"));
    f->txtQuant[0]->setText(QStringLiteral("3"));
    f->txtPrezzo[0]->setText(QStringLiteral("12,50"));
    f->txtPercSconto[0]->setText(QStringLiteral("10"));
    f->txtDesc[4]->setText(QStringLiteral("Servizio"));
    f->txtQuant[4]->setText(QStringLiteral("1"));
    f->txtPrezzo[4]->setText(QStringLiteral("5,5"));
    f->chkEs[4]->setChecked(true);
    f->txtPercIva->setText(QStringLiteral("22"));
    f->txtNote->setText(QStringLiteral("Nota"));
    f->cmdSalvaClick();
    EXPECT_EQ(ui().last().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("1"));
    const QByteArray b = ReadBytes(archivio());
    // An assertion, because the reads below index into the buffer at fixed offsets and need the
    // whole record.
    ASSERT_EQ(b.size(), 4886);
    const std::pair<int, const char *> attesi[] = {
        {0, "7"},          {31, "10/05/2024"}, {52, "Noleggi Rossi"}, {334, "Libero due"}, {385, "Bianchi Anna"},
        {820, "Furgone"},  {1055, "AB123CD"},  {1086, "3"},           {1926 + 4 * 56, "Servizio"},
        {3606, "12,50"},   {3936, "10"},       {4146, "33,75"},       {4146 + 4 * 11, "5,50"},
        {4566, "33,75"},   {4577, "22"},       {4588, "7,42"},        {4599, "41,17"},
        {4610, "5,50"},    {4621, "46,67"},    {4632, "Nota"},
    };
    for (const auto &[offset, testo] : attesi)
        EXPECT_EQ(campo(b, offset), QByteArray(testo)) << offset;
    EXPECT_EQ(b.mid(4488, 3), QByteArray("\x02\x53\xEC"));
    EXPECT_EQ(b.mid(4476, 3), QByteArray("\x02No"));
    EXPECT_EQ(b.mid(4883, 3), QByteArray("\x02No"));

    // A record written elsewhere comes back as stored, trimmed; a flag neither
    // "Sì" nor "No" shows unticked, whatever the box showed before.
    Archive<TRecPreventivo>(archivio()).Append(Scheda<TRecPreventivo>(
        {{"NumFatt", QStringLiteral(" 8 ")}, {"Marca", QStringLiteral("Fiat")}, {"Importo[2]", QStringLiteral("9,99")},
         {"TotFattura", QStringLiteral("1,00")}, {"Esente[1]", QStringLiteral("X")}, {"Saldata", QStringLiteral("Sì")},
         {"Esente[5]", QStringLiteral("si")}}));
    f->cmdNuovoClick();
    // Ticked on purpose before loading, so that a box left untouched by the load would show.
    // Record fields count from 1 and the form's arrays from 0: Esente[1] is chkEs[0].
    f->chkEs[0]->setChecked(true);
    f->cmdUltimoClick();
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(f->txtNumFatt->text(), QStringLiteral("8"));
    EXPECT_EQ(f->memMarca->text(), QStringLiteral("Fiat"));
    EXPECT_EQ(f->memTarga->text(), QString());
    EXPECT_EQ(f->txtImporto[1]->text(), QStringLiteral("9,99"));
    // The stored total shows even though the one amount in the record is 9,99: loading does not
    // recompute.
    EXPECT_EQ(f->txtTotFattura->text(), QStringLiteral("1,00"));
    EXPECT_FALSE(f->chkEs[0]->isChecked());
    EXPECT_FALSE(f->chkEs[4]->isChecked());
    EXPECT_TRUE(f->chkSaldata->isChecked());
}

TEST_F(PreventiviTest, SaveStopsOnANumberThatDoesNotConvertAndWritesNothing)
{
    TfrmPreventivi *f = apri();
    archivia(1);
    const QByteArray prima = ReadBytes(archivio());
    compila(f);
    f->txtQuant[0]->setText(QStringLiteral("2"));
    f->txtPrezzo[0]->setText(QStringLiteral("4"));
    f->txtQuant[2]->setText(QStringLiteral("1"));
    f->txtPrezzo[2]->setText(QStringLiteral("1,2,3"));
    f->cmdSalvaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("warning")).size(), 1);
    EXPECT_TRUE(ui().last().text.startsWith(QStringLiteral("Attenzione: il valore del campo \"Prezzo\" della riga 3 ")));
    EXPECT_EQ(ReadBytes(archivio()), prima);
    EXPECT_EQ(f->lblPosizione->text(), QString());
    EXPECT_EQ(f->txtImporto[0]->text(), QStringLiteral("8,00"));
    EXPECT_EQ(f->txtTotFattura->text(), QString());

    // The button alone says nothing.
    ui().clear();
    f->cmdCalcolaClick();
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(PreventiviTest, SaveChecksInOrder)
{
    TfrmPreventivi *f = apri();
    // Each row gets past the check that stopped the row before and fails the next one, so a single
    // warning proves the order. Blanks count as empty, and 2023 has no 29 February.
    struct Caso {
        const char *cliente, *numero, *data, *avviso;
    } casi[] = {
        {"   ", "", "", "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente."},
        {"Rossi", " ", "", "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."},
        {"Rossi", "1", "", "Attenzione: per salvare la scheda è necessario indicare la data del preventivo."},
        {"Rossi", "1", "29/02/2023", "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                                     "necessario indicare una data valida nel formato gg/mm/anno."},
    };
    for (const Caso &c : casi) {
        ui().clear();
        f->txtCliente->setText(QString::fromUtf8(c.cliente));
        f->txtNumFatt->setText(QString::fromUtf8(c.numero));
        f->txtData->setText(QString::fromUtf8(c.data));
        f->cmdSalvaClick();
        EXPECT_EQ(ui().texts(QStringLiteral("warning")), QStringList{QString::fromUtf8(c.avviso)});
        EXPECT_EQ(f->txtTotFattura->text(), QStringLiteral("0,00")) << "computed before the checks";
    }
    EXPECT_FALSE(QFile::exists(archivio()) && QFile(archivio()).size() > 0);
    f->txtData->setText(QStringLiteral("29/02/2024"));
    f->cmdSalvaClick();
    EXPECT_EQ(ui().last().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
    // The first save set the position, so this one rewrites: the message changes and the file
    // stays one record long.
    f->cmdSalvaClick();
    EXPECT_EQ(ui().last().text, QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    EXPECT_EQ(QFile(archivio()).size(), 4886);
}

TEST_F(PreventiviTest, NumbersThatDoNotFitAreRefusedNotCut)
{
    TfrmPreventivi *f = apri();
    compila(f);
    // The amount, 100 x 12345678,5 = 1234567850,00, has 13 characters and its field takes 10. The
    // form shows it whole; the save refuses it, and the warning may name either the price or the
    // amount.
    f->txtQuant[1]->setText(QStringLiteral("100"));
    f->txtPrezzo[1]->setText(QStringLiteral("12345678,5"));
    f->cmdSalvaClick();
    EXPECT_EQ(f->txtImporto[1]->text(), QStringLiteral("1234567850,00"));
    EXPECT_TRUE(ui().last().text.contains(QStringLiteral("\"Prezzo\" della riga 2")) ||
                ui().last().text.contains(QStringLiteral("\"Importo tot.\" della riga 2")))
        << ui().last().text.toStdString();
    EXPECT_EQ(ui().last().kind, QStringLiteral("warning"));
    EXPECT_FALSE(QFile::exists(archivio()) && QFile(archivio()).size() > 0);
}

TEST_F(PreventiviTest, NewQuoteNumbering)
{
    TfrmPreventivi *f = apri();
    // The proposal is the start, 1 when the settings give none, plus the records in the archive:
    // 200 + 3 = 203 and 1 + 12 = 13.
    struct Caso {
        const char *inizio;
        int schede;
        const char *numero;
    } casi[] = {{nullptr, 0, "1"}, {"50", 0, "50"}, {"200", 3, "203"}, {nullptr, 12, "13"}};
    for (const Caso &c : casi) {
        QFile::remove(archivio());
        QFile::remove(FileTrivanta());
        if (c.inizio)
            IniFile(FileTrivanta()).WriteString(QStringLiteral("Numerazione Preventivi"), QStringLiteral("Inizio"),
                                                QString::fromLatin1(c.inizio));
        archivia(c.schede);
        // A position left over from browsing, which New must empty; otherwise the next save would
        // rewrite record 2.
        f->lblPosizione->setText(QStringLiteral("2"));
        // Twice, because New stores nothing: a second press must propose the same number again.
        for (int volta = 0; volta < 2; ++volta) {
            f->cmdNuovoClick();
            EXPECT_EQ(f->txtNumFatt->text(), QString::fromLatin1(c.numero)) << c.numero;
            EXPECT_EQ(f->txtData->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            EXPECT_EQ(f->lblPosizione->text(), QString());
        }
    }
    // A start that is not a whole number: the error, the form emptied.
    IniFile(FileTrivanta()).WriteString(QStringLiteral("Numerazione Preventivi"), QStringLiteral("Inizio"),
                                        QStringLiteral("abc"));
    // The fields still hold the number and date of the last pass, so the empty texts below show
    // that New clears them even when it fails.
    ui().clear();
    f->cmdNuovoClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(f->txtNumFatt->text(), QString());
    EXPECT_EQ(f->txtData->text(), QString());
}

TEST_F(PreventiviTest, NavigationEnds)
{
    TfrmPreventivi *f = apri();
    // An empty archive: every command says so and the position stays empty.
    using Comando = void (TfrmPreventivi::*)();
    const Comando comandi[] = {&TfrmPreventivi::cmdPrimoClick, &TfrmPreventivi::cmdIndietroClick,
                               &TfrmPreventivi::cmdAvantiClick, &TfrmPreventivi::cmdUltimoClick};
    for (Comando c : comandi) {
        ui().clear();
        (f->*c)();
        EXPECT_EQ(ui().texts(QStringLiteral("information")), QStringList{kVuoto});
        EXPECT_EQ(f->lblPosizione->text(), QString());
    }
    EXPECT_TRUE(QFile::exists(archivio()));

    archivia(3);
    ui().clear();
    // With no position, Forward goes to the first record. Back on the first and Forward on the
    // last stay where they are, without a message.
    f->cmdAvantiClick();
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("1"));
    f->cmdIndietroClick();
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("1"));
    f->cmdUltimoClick();
    EXPECT_EQ(f->txtNumFatt->text(), QStringLiteral("3"));
    f->cmdAvantiClick();
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("3"));
    f->cmdIndietroClick();
    EXPECT_EQ(f->txtCliente->text(), QStringLiteral("Cliente 2"));
    f->cmdPrimoClick();
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("1"));
    f->cmdNuovoClick();
    f->cmdIndietroClick();
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_TRUE(ui().shown.empty());

    // Loading keeps the page on view.
    f->MostraPagina(5);
    f->cmdUltimoClick();
    EXPECT_EQ(f->PaginaVisibile(), 5);
}

TEST_F(PreventiviTest, APositionOutsideTheArchiveIsNeverWritten)
{
    TfrmPreventivi *f = apri();
    archivia(3);
    const QByteArray prima = ReadBytes(archivio());
    f->cmdUltimoClick();
    // A complete quote, so that the required fields pass and the position alone can stop the save.
    compila(f);
    // Beyond the 3 records. Writing there would leave a gap in the file, so the save must refuse
    // rather than extend it.
    f->lblPosizione->setText(QStringLiteral("7"));
    ui().clear();
    f->cmdSalvaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("warning")).size(), 1);
    EXPECT_TRUE(ui().last().text.startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.")));
    EXPECT_EQ(ReadBytes(archivio()), prima);
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("7"));
}

TEST_F(PreventiviTest, IssuerDefaultsComeBackAtTheNextOpening)
{
    TfrmPreventivi *f = apri();
    EXPECT_EQ(f->txtDitta->text(), QString());
    // Issuer, IBAN and VAT rate are expected back at the next opening; the customer belongs to the
    // single quote and is not. The blanks show that the name is trimmed.
    f->txtDitta->setText(QStringLiteral("  Noleggi Rossi "));
    f->txtProvDitta->setEditText(QStringLiteral("TO"));
    f->txtIban->setText(QStringLiteral("IT60X"));
    f->txtPercIva->setText(QStringLiteral("22"));
    f->txtCliente->setText(QStringLiteral("Bianchi"));
    f->Close();
    EXPECT_TRUE(frmAvvio->isVisible());
    const QString ini = QString::fromLatin1(ReadBytes(FileTrivanta()));
    // The text checked spans a section header and two keys, which fixes their order, the CRLF line
    // ends and the fact that an empty value is still written.
    EXPECT_TRUE(ini.contains(QStringLiteral("[Ditta Emittente]\r\nNome=Noleggi Rossi\r\nIndirizzo=\r\n")));
    EXPECT_TRUE(ini.contains(QStringLiteral("Aliquota Iva=22\r\n")));
    apri();
    EXPECT_EQ(f->txtDitta->text(), QStringLiteral("Noleggi Rossi"));
    EXPECT_EQ(f->txtProvDitta->currentText(), QStringLiteral("TO"));
    EXPECT_EQ(f->txtIban->text(), QStringLiteral("IT60X"));
    EXPECT_EQ(f->txtPercIva->text(), QStringLiteral("22"));
    EXPECT_EQ(f->txtCliente->text(), QString());
    // A new quote keeps the issuer.
    f->cmdNuovoClick();
    EXPECT_EQ(f->txtDitta->text(), QStringLiteral("Noleggi Rossi"));
    f->btnCancDittaClick();
    EXPECT_EQ(f->txtDitta->text(), QString());
    EXPECT_EQ(f->txtProvDitta->currentText(), QString());
    EXPECT_EQ(f->txtIban->text(), QStringLiteral("IT60X"));

    // A settings file that cannot be written: the error, then the main menu all the same.
    QFile::remove(FileTrivanta());
    // A folder by the name of the settings file makes the writing fail. The file has to be removed
    // first, or the folder could not be created.
    QDir(m_dir->path()).mkdir(QStringLiteral("Trivanta.ini"));
    ui().clear();
    f->Close();
    EXPECT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(f->isVisible());
}

// Tab visits the blocks, page 1, the foot, then the visible later page.
TEST_F(PreventiviTest, TabOrder)
{
    TfrmPreventivi *f = apri();
    // Steps along Qt's focus chain, skipping what Tab would skip: widgets without tab focus,
    // disabled, or hidden within the form. isVisibleTo() leaves out the pages not on view. The
    // chain is a ring, so the search ends as long as one widget qualifies.
    auto successivo = [f](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (!((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(f) && w->isEnabled())
               || qobject_cast<QComboBox *>(w->parentWidget())); // a combo's own edit
        return w;
    };
    auto nomi = [&](QWidget *da, int quanti) {
        QStringList visti;
        for (QWidget *w = da; visti.size() < quanti; w = successivo(w))
            visti << w->objectName();
        return visti.join(u' ').toStdString();
    };
    EXPECT_EQ(nomi(f->txtDitta, 25),
              std::string("txtDitta txtViaDitta txtCapDitta txtCittaDitta txtProvDitta txtIvaDitta txtCodFiscDitta "
                             "txtLibero01 txtLibero02 txtCliente txtViaCliente txtCapCliente txtCittaCliente "
                             "txtProvCliente txtIvaCliente txtCodFiscCliente txtRiferimenti cmdDatiComputer txtNumFatt "
                             "txtData txtPagamento txtBanca txtIban txtQuant01 txtCodice01"));
    EXPECT_EQ(nomi(f->txtPercSconto[2], 12),
              std::string("txtPercSconto03 chkEs03 txtQuant04 txtCodice04 txtDesc04 txtPrezzo04 txtPercSconto04 "
                             "txtQuant05 txtCodice05 txtDesc05 txtPrezzo05 txtPercSconto05"));
    EXPECT_EQ(nomi(f->txtPercSconto[4], 7),
              std::string("txtPercSconto05 chkEs04 chkEs05 txtPercIva cmdCalcola txtNote chkSaldata"));
    // Moves from page 1 to page 2, whose first line is 6; the foot now leads there.
    f->imgAvantiClick(1);
    EXPECT_EQ(nomi(f->chkSaldata, 8),
              std::string("chkSaldata txtQuant06 txtCodice06 txtDesc06 txtPrezzo06 txtPercSconto06 chkEs06 txtQuant07"));
}

// Texts the program puts in a quote: a settings text that does not fit is
// refused by name and kept; an imported article shows what is stored.
TEST_F(PreventiviTest, SettingsTextThatDoesNotFitIsRefusedByNameAndKept)
{
    // Each text is longer than its field takes: 70 characters against 50, 31 against 30, 3 against
    // 2. nome is the label the warning must quote.
    struct {
        const char *chiave;
        QString testo;
        const char *campo, *nome;
        int massimo;
    } casi[] = {
        {"Nome", QString(70, u'N'), "txtDitta", "Ditta emittente", 50},
        {"Partita IVA", QString(31, u'1'), "txtIvaDitta", "Partita IVA", 30},
        {"Provincia", QString::fromUtf8("TOR"), "txtProvDitta", "Prov.", 2},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.chiave);
        IniFile(FileTrivanta()).WriteString(QStringLiteral("Ditta Emittente"), QString::fromUtf8(c.chiave), c.testo);
        TfrmPreventivi *f = apri();
        QWidget *campo = Control(f, QString::fromUtf8(c.campo));
        EXPECT_EQ(ControlText(campo), c.testo);
        compila(f);
        ui().clear();
        f->cmdSalvaClick();
        EXPECT_EQ(ui().texts(QString::fromUtf8("warning")),
                  QStringList{QString::fromUtf8("Attenzione: il testo indicato nel campo \"%1\" è troppo lungo per essere registrato; "
                                "indicare un testo di al massimo %2 caratteri.")
                                  .arg(QString::fromUtf8(c.nome))
                                  .arg(c.massimo)});
        EXPECT_FALSE(QFile::exists(archivio()));
        EXPECT_EQ(f->lblPosizione->text(), QString());
        // The closing writes the issuer as shown: whole.
        f->Close();
        EXPECT_EQ(IniFile(FileTrivanta()).ReadString(QStringLiteral("Ditta Emittente"), QString::fromUtf8(c.chiave), QString()), c.testo);
        // Empties the key again, or this text would still stop the save in the next case.
        IniFile(FileTrivanta()).WriteString(QStringLiteral("Ditta Emittente"), QString::fromUtf8(c.chiave), QString());
    }
}

TEST_F(PreventiviTest, ImportedArticleShowsWhatIsStored)
{
    // Code and description are longer than a quote line takes: 30 characters come in as 20 and 60
    // as 55.
    ArchiviaArticoli({{{"Codice", QString(30, u'C')}, {"Descrizione", QString(60, u'd')}, {"Prezzo", "5,00"}}});
    TfrmPreventivi *f = apri();
    compila(f);
    // Queued before impMagClick(), which opens the modal window: the script is what presses its
    // buttons while that call is still running.
    ui().modalScripts.push_back([](TForm *form) {
        auto *d = static_cast<TfrmImportaMagazzinoDoc *>(form);
        d->btnCercaClick();
        d->lstRecords->SetItemIndex(RigaDelRecord(d->lstRecords, 1));
        d->btnNonAggiornareClick();
    });
    f->impMagClick(1);
    const QString codice = f->txtCodice[0]->text(), descrizione = f->txtDesc[0]->text();
    EXPECT_EQ(codice, QString(20, u'C'));
    EXPECT_EQ(descrizione, QString(55, u'd'));
    ui().clear();
    f->cmdSalvaClick();
    ASSERT_EQ(f->lblPosizione->text(), QString::fromUtf8("1"));
    // Empties the form first, so that the texts compared below come from the archive and not from
    // the import.
    f->cmdNuovoClick();
    f->cmdPrimoClick();
    EXPECT_EQ(f->txtCodice[0]->text(), codice);
    EXPECT_EQ(f->txtDesc[0]->text(), descrizione);
}
