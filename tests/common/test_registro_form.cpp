// The register form base on a record of three fields and attachments.
#include "common/controls/Tasti.h"
#include "common/storage/Archive.h"
#include "common/forms/CambiataAltrove.h"
#include "common/lists/Scelta.h"
#include "common/controls/Moduli.h"
#include "common/forms/RegistroForm.h"
#include <QPushButton>
#include "support/TestEnv.h"
#include "common/messages/ErroriFile.h"
#include "common/controls/Layout.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <stdexcept>

// Checks a register form from its field list down to the bytes of its archive. A field list lays
// out a record and names the control for each field; CreaCampi makes the controls still lacking, a
// save stores their texts as a numbered card, and browsing loads a card back into them.
// RegistroFormTest shows a form with the full set of commands and stands in for the shell with
// callbacks that note what they are given. Messages are read back from ui(), where the answer to a
// question must be queued before the save that asks it.
#define TRECMINI_FIELDS(FIELD, FLAG, ARRAY) \
    FIELD(Nome, 6, "txtNome")               \
    FIELD(Citta, 4, "txtCitta")             \
    FLAG(Attivo, "chkAttivo")               \
    ARRAY(File, 3, 5, "lblFile%1")          \
    ARRAY(Desc, 3, 5, "lblDesc%1")
// The size counts one length byte before each text: 7 for Nome, 5 for Citta, 3 for the flag, and 3
// times 6 for each of the two arrays, 51 in all. A changed capacity needs a changed size.
DECLARE_RECORD(TRecMini, TRECMINI_FIELDS, 51, ARCHIVIO("Mini.pro"))
DEFINE_RECORD_FIELDS(TRecMini, TRECMINI_FIELDS)

// A card of a customer and two numbered rows of items and prices.
#define TRECRIGHE_FIELDS(FIELD, FLAG, ARRAY) \
    FIELD(Cliente, 10, "txtCliente")         \
    ARRAY(Voce, 2, 8, "txtVoce%1")           \
    ARRAY(Prezzo, 2, 6, "txtPrezzo%1")
DECLARE_RECORD(TRecRighe, TRECRIGHE_FIELDS, 43, ARCHIVIO("Righe.pro"))
DEFINE_RECORD_FIELDS(TRecRighe, TRECRIGHE_FIELDS)

// A record of another type than the form's.
#define TRECALTRO_FIELDS(FIELD, FLAG, ARRAY) FIELD(Cognome, 8, "txtCognome")
DECLARE_RECORD(TRecAltro, TRECALTRO_FIELDS, 9, ARCHIVIO("Altro.pro"))
DEFINE_RECORD_FIELDS(TRecAltro, TRECALTRO_FIELDS)

namespace {

// The smallest complete register: two required edits, a check box and three slots of attachments.
// It lays out its own controls, so the tests can reach them as members.
class TfrmMini : public TRegistroForm {
public:
    explicit TfrmMini(std::vector<ComandoRegistro> comandi)
        : TRegistroForm(nullptr, {.record = TipoRecord::Di<TRecMini>(),
                                  .titolo = QStringLiteral(" Mini"),
                                  .comandi = std::move(comandi),
                                  .allegati = QStringLiteral("mini"),
                                  .titoloGuida = QStringLiteral("Guida mini."),
                                  .guida = {QStringLiteral("Uno."), QStringLiteral("Due.")},
                                  .contenitore = QSize(600, 400)})
    {
        // The check box is made before CreaCampi, which then finds a control of that name and does
        // not have to make one.
        chkAttivo = Named<QCheckBox>(Contenitore(), QStringLiteral("chkAttivo"), QStringLiteral("Attivo"));
        CreaCampi();
        // The edits exist only once CreaCampi has run, so the members are looked up after it.
        txtNome = ControlOf<QLineEdit>(this, QStringLiteral("txtNome"));
        txtCitta = ControlOf<QLineEdit>(this, QStringLiteral("txtCitta"));
        auto *lay = new QVBoxLayout(Contenitore());
        lay->addWidget(txtNome);
        lay->addWidget(txtCitta);
        lay->addWidget(chkAttivo);
        lay->addWidget(BarraStato());
        lay->addWidget(ColonnaComandi({cmdNuovo, cmdSalva}));
        // The order given here is the order in which a save asks for missing fields, and the texts
        // complete its message.
        Richiesti({{txtNome, QStringLiteral("il nome")}, {txtCitta, QStringLiteral("la città")}});
        FineCampi();
    }
    QLineEdit *txtNome, *txtCitta;
    QCheckBox *chkAttivo;
};

// Only the print command brings a caption of its own; the others take the standard one. The four
// browsing buttons are not listed, since a form has them whatever its commands.
const std::vector<ComandoRegistro> kTutti = {{Cmd::Nuovo}, {Cmd::Duplica}, {Cmd::Allega}, {Cmd::Salva},
                                             {Cmd::Trova}, {Cmd::Anteprima}, {Cmd::Stampa, "Stampa scheda"},
                                             {Cmd::PDF}, {Cmd::Esporta}, {Cmd::Guida}, {Cmd::Esci}};

class RegistroFormTest : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // The three callbacks take the place of the menu, the attachments dialog and the help
        // page. They capture the fixture, so TearDown has to take them out before it goes away.
        ImpostaGuscio({[this] { ++menu; },
                       [this](QWidget *, const QString &tag, const AllegatiScheda &attuali) {
                           allegati << tag;
                           mostrati.push_back(attuali);
                           // An empty risposta stands for a dialog closed without applying, which
                           // is how each test begins.
                           return risposta;
                       },
                       [this](QWidget *, const QString &titolo, const QString &testo) { guida << titolo << testo; }});
        form = std::make_unique<TfrmMini>(kTutti);
        form->Show();
    }
    void TearDown() override
    {
        // The form goes first, while the shell callbacks and the test environment it was built on
        // are still in place.
        form.reset();
        ImpostaGuscio({});
        TestEnv::TearDown();
    }
    // Starts a new card and fills it without saving. Text left by an earlier card is cleared by
    // the new command, and the next save appends.
    void scheda(const QString &nome, const QString &citta)
    {
        form->cmdNuovoClick();
        form->txtNome->setText(nome);
        form->txtCitta->setText(citta);
    }
    // The number of the card shown, counted from 1, or an empty text while the card has not been
    // stored.
    QString posizione() const { return form->lblPosizione->text(); }

    std::unique_ptr<TfrmMini> form;
    int menu = 0;
    QStringList allegati, guida;
    std::vector<AllegatiScheda> mostrati;       // what the attachments dialog was shown
    std::optional<AllegatiScheda> risposta;     // what it hands back
};

} // namespace

TEST_F(RegistroFormTest, StandardCommandsCarryTheirCaptionsAndStatusTexts)
{
    struct { const char *nome, *testo, *stato; } casi[] = {
        {"cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Duplica",
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdFile", "Allega file", "Allega file alla scheda corrente."},
        {"cmdSalva", "Salva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa."},
        {"cmdStampa", "Stampa scheda", "Stampa la scheda corrente."},
        {"cmdPDF", "Crea PDF", "Esporta la scheda in formato PDF."},
        {"cmdEsporta", "Esporta archivio", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "|<", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "<", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", ">", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio."},
    };
    EXPECT_EQ(form->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    for (const auto &c : casi) {
        // The buttons are looked up by object name rather than through the members, so the names
        // are checked along with the captions.
        auto *b = form->findChild<QPushButton *>(QString::fromLatin1(c.nome));
        ASSERT_TRUE(b) << c.nome;
        EXPECT_EQ(b->text(), QString::fromUtf8(c.testo)) << c.nome;
        QEvent enter(QEvent::Enter);
        // The event is sent straight to the button, so the check does not depend on where the
        // pointer is or on the window being exposed.
        QApplication::sendEvent(b, &enter);
        EXPECT_EQ(form->panInfo->text(), QString::fromUtf8(c.stato)) << c.nome;
    }
    // A register without duplicate has none.
    TfrmMini senza({{Cmd::Nuovo}, {Cmd::Salva}});
    // A command left out of the list gives a null member, so code that uses such a button must
    // check it first. The browsing buttons are there all the same.
    EXPECT_EQ(senza.cmdDuplica, nullptr);
    EXPECT_EQ(senza.findChild<QPushButton *>(QStringLiteral("cmdDuplica")), nullptr);
    EXPECT_NE(senza.cmdPrimo, nullptr);
}

// The pointer coming in over a field enters the window and the container as
// well; only the bare background empties the status text.
TEST_F(RegistroFormTest, StatusTextEmptiesOverTheBackgroundNotOverAField)
{
    QApplication::processEvents();
    const QString pronto = QStringLiteral("Pronto per archiviare una nuova scheda...");
    // The text is set by hand so that there is something to lose: an unwanted emptying would
    // otherwise pass unnoticed.
    form->panInfo->setText(pronto);
    QTest::mouseMove(form->txtNome);
    QApplication::processEvents();
    EXPECT_EQ(form->panInfo->text(), pronto);
    QTest::mouseMove(form->txtCitta);
    QApplication::processEvents();
    EXPECT_EQ(form->panInfo->text(), pronto);

    // A bare spot of the container, then of the window.
    QWidget *c = form->panContainer;
    // Looks for a point covered by no child, in steps of 4 pixels, so the test does not depend on
    // the exact layout. The negative x means not found yet and also ends the outer loop, as the
    // break leaves just the inner one.
    QPoint spoglio(-1, -1);
    for (int y = 0; y < c->height() && spoglio.x() < 0; y += 4)
        for (int x = 0; x < c->width(); x += 4)
            if (!c->childAt(x, y)) {
                spoglio = QPoint(x, y);
                break;
            }
    // Without a bare spot the move below would go to a point outside the container and prove
    // nothing.
    ASSERT_GE(spoglio.x(), 0);
    QTest::mouseMove(c, spoglio);
    QApplication::processEvents();
    EXPECT_EQ(form->panInfo->text(), QString());

    // The container has just emptied the text, so it is put back before the same is tried on the
    // window.
    form->panInfo->setText(pronto);
    QTest::mouseMove(form->txtNome);
    QApplication::processEvents();
    EXPECT_EQ(form->panInfo->text(), pronto);
    QTest::mouseMove(form.get(), QPoint(2, 2));
    QApplication::processEvents();
    EXPECT_EQ(form->panInfo->text(), QString());

    // A command shows its text, and takes it away when the pointer leaves it.
    QTest::mouseMove(form->cmdNuovo);
    QApplication::processEvents();
    EXPECT_EQ(form->panInfo->text(), QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."));
    // Moving from a command to a field empties the text, although entering a field does not: it is
    // the leaving of the command that clears it.
    QTest::mouseMove(form->txtNome);
    QApplication::processEvents();
    EXPECT_EQ(form->panInfo->text(), QString());
}

TEST_F(RegistroFormTest, FieldsComeFromTheRecordWithTheirCapacitiesAndHiddenAttachments)
{
    // The capacities come from the field list, 6 for Nome and 4 for Citta, and limit what can be
    // typed to what the record can hold.
    EXPECT_EQ(LunghezzaMassima(form->txtNome), 6);
    EXPECT_EQ(LunghezzaMassima(form->txtCitta), 4);
    // Only the two edits count as inputs, in the order of the field list; the check box and the
    // attachment labels are left out.
    EXPECT_EQ(form->Ingressi(), (std::vector<QWidget *>{form->txtNome, form->txtCitta}));
    for (QLabel *l : {form->lblFile01, form->lblFile02, form->lblFile03, form->lblDesc01, form->lblDesc02,
                      form->lblDesc03}) {
        // Each array of three becomes three labels numbered from 01. They hold the attachments of
        // the card without being shown, so the form works with them though the layout never
        // mentions them.
        ASSERT_TRUE(l);
        EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
    }
    QApplication::processEvents();
    EXPECT_EQ(form->panContainer->size(), QSize(600, 400));
}

TEST_F(RegistroFormTest, SaveAppendsThenOverwritesAndBrowsesBothWays)
{
    scheda(QStringLiteral("Anna"), QStringLiteral("Roma"));
    form->chkAttivo->setChecked(true);
    form->cmdSalvaClick();
    EXPECT_EQ(posizione(), QStringLiteral("1"));
    EXPECT_EQ(ui().last().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
    // The new command inside scheda drops the position, so this save appends card 2 instead of
    // overwriting card 1.
    scheda(QStringLiteral("Bruno"), QStringLiteral("Bari"));
    form->cmdSalvaClick();
    EXPECT_EQ(posizione(), QStringLiteral("2"));
    // The card has a number by now, so the next save overwrites it in place, which the count of
    // two cards read below confirms.
    form->txtCitta->setText(QStringLiteral("Asti"));
    form->cmdSalvaClick();
    EXPECT_EQ(ui().last().text,
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));

    // Read from the file and not from the form, so that the check covers what was stored. The
    // index counts from 0 while the positions count from 1.
    const auto tutte = Archive<TRecMini>(TRecMini::Archivio()).ReadAll();
    ASSERT_EQ(tutte.size(), 2u);
    EXPECT_EQ(QString(tutte[1].Citta), QStringLiteral("Asti"));
    EXPECT_EQ(QString(tutte[0].Attivo), FlagSiNo(true));

    form->cmdPrimoClick();
    EXPECT_EQ(posizione(), QStringLiteral("1"));
    EXPECT_EQ(form->txtNome->text(), QStringLiteral("Anna"));
    EXPECT_TRUE(form->chkAttivo->isChecked());
    // Going back from the first card stays on it; going forward from the last one, below, does the
    // same. Browsing does not wrap around.
    form->cmdIndietroClick();
    EXPECT_EQ(posizione(), QStringLiteral("1"));
    form->cmdUltimoClick();
    EXPECT_EQ(form->txtNome->text(), QStringLiteral("Bruno"));
    // The second card was stored unticked, so loading it has to clear the tick left by the first.
    EXPECT_FALSE(form->chkAttivo->isChecked());
    form->cmdAvantiClick();
    EXPECT_EQ(posizione(), QStringLiteral("2"));

    form->cmdNuovoClick();
    EXPECT_TRUE(form->txtNome->text().isEmpty());
    EXPECT_TRUE(posizione().isEmpty());
}

TEST_F(RegistroFormTest, RequiredFieldsInOrderAndNothingWritten)
{
    // A single space counts as missing. Both fields are missing here, yet one message appears, for
    // the first in the order given to Richiesti.
    scheda(QStringLiteral(" "), QString());
    form->cmdSalvaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome.")});
    form->txtNome->setText(QStringLiteral("Anna"));
    form->cmdSalvaClick();
    EXPECT_EQ(ui().last().text, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la città."));
    // The archive file comes into being with the first card written, so its absence shows that
    // neither refused save reached the disk.
    EXPECT_FALSE(QFile::exists(TRecMini::Archivio()));
}

TEST_F(RegistroFormTest, EmptyArchiveAndDuplicate)
{
    form->cmdUltimoClick();
    EXPECT_EQ(ui().last().text, QStringLiteral("L'archivio non contiene nessuna scheda."));
    // No card is shown yet, so there is nothing to duplicate and the command warns.
    form->cmdDuplicaClick();
    EXPECT_EQ(ui().last().kind, QStringLiteral("warning"));

    scheda(QStringLiteral("Anna"), QStringLiteral("Roma"));
    form->lblFile01->setText(QStringLiteral("a.pdf"));
    form->lblDesc01->setText(QStringLiteral("Carta"));
    form->cmdSalvaClick();
    // A duplicate keeps the fields but drops the attachments and the position. Without its
    // position it is a new card, so the save below appends it as number 2.
    form->cmdDuplicaClick();
    EXPECT_TRUE(posizione().isEmpty());
    EXPECT_EQ(form->txtNome->text(), QStringLiteral("Anna"));
    EXPECT_TRUE(form->lblFile01->text().isEmpty());
    EXPECT_TRUE(form->lblDesc01->text().isEmpty());
    form->cmdSalvaClick();
    EXPECT_EQ(posizione(), QStringLiteral("2"));
}

TEST_F(RegistroFormTest, AttachmentsHelpAndCloseGoThroughTheShell)
{
    // The dialog is given the text without the spaces around it, while the label itself keeps them
    // as long as nothing is applied.
    form->lblFile01->setText(QStringLiteral(" a.pdf "));
    form->lblDesc03->setText(QStringLiteral("Carta"));
    // Files first, then descriptions, each with three slots. An empty slot keeps its place: the
    // third description stays third.
    const AllegatiScheda prima{{QStringLiteral("a.pdf"), QString(), QString()},
                               {QString(), QString(), QStringLiteral("Carta")}};
    // closed without applying: the labels stay
    form->cmdFileClick();
    EXPECT_EQ(allegati, QStringList{QStringLiteral("mini")});
    ASSERT_EQ(mostrati.size(), 1u);
    EXPECT_EQ(mostrati[0], prima);
    EXPECT_EQ(form->lblFile01->text(), QStringLiteral(" a.pdf "));
    // applied: each label takes its own slot
    risposta = AllegatiScheda{{QString(), QStringLiteral("b.pdf"), QStringLiteral("c.pdf")},
                              {QStringLiteral("Uno"), QStringLiteral("Due"), QString()}};
    form->cmdFileClick();
    EXPECT_EQ(QStringList({form->lblFile01->text(), form->lblFile02->text(), form->lblFile03->text(),
                           form->lblDesc01->text(), form->lblDesc02->text(), form->lblDesc03->text()}),
              QStringList({QString(), QStringLiteral("b.pdf"), QStringLiteral("c.pdf"), QStringLiteral("Uno"),
                           QStringLiteral("Due"), QString()}));
    form->cmdGuidaClick();
    // The help paragraphs reach the shell as one text, joined by an empty line.
    EXPECT_EQ(guida, (QStringList{QStringLiteral("Guida mini."), QStringLiteral("Uno.\r\n\r\nDue.")}));
    form->cmdEsciClick();
    // Closing calls the menu once and hides the form; the object itself lives on until TearDown.
    EXPECT_EQ(menu, 1);
    EXPECT_FALSE(form->isVisible());
}

namespace {
class TfrmGuasto : public TfrmMini {
public:
    TfrmGuasto() : TfrmMini(kTutti) {}
    // Throws in place of searching, to stand for any handler that ends in an exception.
    void cmdTrovaClick() override { throw std::runtime_error("archivio illeggibile"); }
};
} // namespace

TEST_F(RegistroFormTest, ARecordChosenElsewhereLoadsWithItsNumberAndOnlyIntoItsOwnRegister)
{
    TRecMini r{};
    r.Nome = QStringLiteral(" Ugo ");
    r.Citta = QStringLiteral("Asti");
    r.Attivo = QStringLiteral("Sì");
    // The array index counts from 0 and the labels from 01, so this text belongs in lblFile02.
    r.File[1] = QStringLiteral("b.pdf");
    // The number is taken as given: the archive is empty here, and position 4 is shown all the
    // same.
    form->CaricaScheda(r, 4);
    EXPECT_EQ(form->txtNome->text(), QStringLiteral("Ugo"));
    EXPECT_EQ(form->txtCitta->text(), QStringLiteral("Asti"));
    EXPECT_TRUE(form->chkAttivo->isChecked());
    EXPECT_EQ(form->lblFile02->text(), QStringLiteral("b.pdf"));
    EXPECT_EQ(posizione(), QStringLiteral("4"));

    // A record of another type is refused before anything is written.
    TRecAltro altro{};
    altro.Cognome = QStringLiteral("Rossi");
    // The type is checked before the first control is written, so the card shown before stays
    // whole, number included.
    EXPECT_THROW(form->CaricaScheda(altro, 9), std::logic_error);
    EXPECT_EQ(form->txtNome->text(), QStringLiteral("Ugo"));
    EXPECT_EQ(posizione(), QStringLiteral("4"));
}

TEST_F(RegistroFormTest, AHandBackWritesTheCallersOwnControlsInOrderAsALoadDoes)
{
    // Starts unticked, so that the tick found below can come only from the write.
    form->chkAttivo->setChecked(false);
    // One call serves edits, labels and check boxes; a check box takes its state from the stored
    // text of the flag. The city is written twice and the later text remains, which shows the
    // writes keep their order.
    Scrivi({{form->txtNome, QStringLiteral("Ugo")},
            {form->lblFile01, QStringLiteral("Bra")},
            {form->chkAttivo, QStringLiteral("Sì")},
            {form->txtCitta, QStringLiteral("prima")},
            {form->txtCitta, QStringLiteral("Asti")}});
    EXPECT_EQ(form->txtNome->text(), QStringLiteral("Ugo"));
    // The cursor goes back to the start, so a text longer than the edit shows its beginning.
    EXPECT_EQ(form->txtNome->cursorPosition(), 0);
    EXPECT_EQ(form->lblFile01->text(), QStringLiteral("Bra"));
    EXPECT_TRUE(form->chkAttivo->isChecked());
    EXPECT_EQ(form->txtCitta->text(), QStringLiteral("Asti"));
}

TEST_F(RegistroFormTest, ThrowingHandlerEndsInTheErrorBoxAndTheFormStaysUsable)
{
    // A second form beside the one of the fixture; both work on the same archive, which is still
    // empty.
    TfrmGuasto guasto;
    guasto.Show();
    // The click goes through the button, where the exception is turned into a message. A direct
    // call of cmdTrovaClick would throw into the test.
    guasto.cmdTrova->click();
    ASSERT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui().last().text.startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_TRUE(ui().last().text.contains(QStringLiteral("archivio illeggibile")));
    // The same form then saves a card through the same kind of click, so the exception left it in
    // working order.
    guasto.txtNome->setText(QStringLiteral("Anna"));
    guasto.txtCitta->setText(QStringLiteral("Roma"));
    guasto.cmdSalva->click();
    EXPECT_EQ(guasto.lblPosizione->text(), QStringLiteral("1"));
    EXPECT_TRUE(guasto.isVisible());
}

// Members declared from the field list: a shared block in a base form, the
// form's own block in the derived form, one field declared by hand.
#define TRECDICHIARATO_COMUNI(FIELD, FLAG, ARRAY) \
    FIELD(Nome, 6, txtNome, QLineEdit)           \
    FIELD(Prov, 2, txtProv, QComboBox)           \
    FLAG(Attivo, chkAttivo, QCheckBox)           \
    FIELD(Nota, 4, "txtNota")
#define TRECDICHIARATO_PROPRI(FIELD, FLAG, ARRAY) \
    FIELD(Extra, 3, txtExtra, QLineEdit)         \
    FIELD(Anno, 4, lblAnno, QLabel)
// The order of the blocks here is the order of the fields in the record and in its table; moving
// one would change the layout of stored cards.
#define TRECDICHIARATO_FIELDS(FIELD, FLAG, ARRAY) \
    TRECDICHIARATO_COMUNI(FIELD, FLAG, ARRAY)    \
    TRECDICHIARATO_PROPRI(FIELD, FLAG, ARRAY)    \
    ARRAY(File, 3, 5, "lblFile%1")
// With the length bytes: 7 for Nome, 3 for Prov, 3 for the flag, 5 for Nota, 4 for Extra, 5 for
// Anno and 18 for the three files, 45 in all.
DECLARE_RECORD(TRecDichiarato, TRECDICHIARATO_FIELDS, 45, ARCHIVIO("Dichiarato.pro"))
DEFINE_RECORD_FIELDS(TRecDichiarato, TRECDICHIARATO_FIELDS)

namespace {

// The shared base form: its constructor makes the controls of the whole record, those of the
// derived form included, since the record type already lists them.
class TfrmComune : public TRegistroForm {
public:
    // The province combo is made by the form unless told otherwise (then the
    // plain edit CreaCampi makes does not fit the member).
    explicit TfrmComune(bool combo = true)
        : TRegistroForm(nullptr, {.record = TipoRecord::Di<TRecDichiarato>(), .titolo = QStringLiteral(" Dich.")})
    {
        Named<QCheckBox>(Contenitore(), QStringLiteral("chkAttivo"), QStringLiteral("Attivo"));
        if (combo)
            Named<QComboBox>(Contenitore(), QStringLiteral("txtProv"));
        CreaCampi();
        FineCampi();
    }
    // The members of this class are set up before the constructor body makes the controls, so they
    // cannot be bound at that point and have to be bound later.
    CONTROLLI_SCHEDA(TRECDICHIARATO_COMUNI)
};

// Has no constructor of its own. The base constructor is finished before these members are set up,
// so unlike in the base form their controls already exist by then.
class TfrmDichiarato : public TfrmComune {
public:
    CONTROLLI_SCHEDA(TRECDICHIARATO_PROPRI)
};

} // namespace

TEST_F(RegistroFormTest, MembersDeclaredFromTheFieldListAreBoundToTheirControls)
{
    TfrmDichiarato f;
    const std::pair<QWidget *, const char *> membri[] = {
        {f.txtNome, "QLineEdit"}, {f.txtProv, "QComboBox"}, {f.chkAttivo, "QCheckBox"},
        {f.txtExtra, "QLineEdit"}, {f.lblAnno, "QLabel"}};
    for (const auto &[membro, tipo] : membri) {
        ASSERT_TRUE(membro) << tipo;
        // The class name is compared exactly, so a control of a derived class would not pass for
        // the declared one.
        EXPECT_STREQ(membro->metaObject()->className(), tipo);
        // Finding the same object by its name rules out a second control made under that name
        // beside the one the member holds.
        EXPECT_EQ(f.findChild<QWidget *>(membro->objectName()), membro);
    }
    EXPECT_EQ(f.txtNome->objectName(), QStringLiteral("txtNome"));
    EXPECT_EQ(f.lblAnno->objectName(), QStringLiteral("lblAnno"));
    EXPECT_EQ(LunghezzaMassima(f.txtExtra), 3);

    // Both ways of naming a control give the same field table.
    const char *controlli[] = {"txtNome", "txtProv", "chkAttivo", "txtNota", "txtExtra", "lblAnno",
                               "lblFile01", "lblFile02", "lblFile03"};
    const FieldList &campi = TRecDichiarato::Fields();
    // Nine entries: the six single fields and three for the array, which the table lists one
    // element at a time.
    ASSERT_EQ(campi.size(), std::size(controlli));
    for (std::size_t i = 0; i < campi.size(); ++i)
        EXPECT_EQ(campi[i].control, QString::fromLatin1(controlli[i])) << i;
    EXPECT_EQ(campi[2].kind, FieldKind::Flag);

    // The record reaches the members: a stored record shows in them.
    TRecDichiarato r{};
    r.Nome = QStringLiteral("Anna");
    r.Extra = QStringLiteral("xy");
    r.Attivo = FlagSiNo(true);
    f.CaricaScheda(r, 1);
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("Anna"));
    EXPECT_EQ(f.txtExtra->text(), QStringLiteral("xy"));
    EXPECT_TRUE(f.chkAttivo->isChecked());
}

TEST_F(RegistroFormTest, MemberOfAnotherKindThanItsControlStopsTheForm)
{
    // Without the combo, CreaCampi makes a line edit for txtProv, which the QComboBox member
    // cannot hold. The constructor throws, so no form is left with a wrong or null member.
    EXPECT_THROW(TfrmComune(false), std::logic_error);
}

TEST(Record, FieldFromItsMember)
{
    // The fields cover a control named as a member, a flag, a control named by a string, one from
    // the second block and one of another record.
    const std::pair<const FieldInfo *, const char *> casi[] = {
        {&CampoDi(&TRecDichiarato::Nome), "Nome"},   {&CampoDi(&TRecDichiarato::Attivo), "Attivo"},
        {&CampoDi(&TRecDichiarato::Nota), "Nota"},   {&CampoDi(&TRecDichiarato::Anno), "Anno"},
        {&CampoDi(&TRecAltro::Cognome), "Cognome"}};
    for (const auto &[campo, nome] : casi)
        EXPECT_EQ(campo->name, QString::fromLatin1(nome));
}

TEST_F(RegistroFormTest, ACardChangedElsewhereSinceItWasShownIsNotWrittenOverWithoutAQuestion)
{
    scheda(QStringLiteral("Anna"), QStringLiteral("Roma"));
    form->cmdSalvaClick();
    const Archive<TRecMini> a(TRecMini::Archivio());
    // Another workstation changes the stored card while this one shows it.
    TRecMini altra = a.Read(1);
    altra.Citta = QStringLiteral("Bari");
    // Written directly to the archive, behind the form's back: the form still shows Roma and
    // remembers the card as it loaded it.
    a.Overwrite(1, altra);
    // The question names the field changed elsewhere, with its stored and shown texts.
    const QString domanda = QStringLiteral("Attenzione: dopo che è stata aperta, la scheda corrente è stata modificata "
                                           "in archivio da un'altra postazione di lavoro.\n\r\n\r"
                                           "Citta: in archivio \"Bari\", mostrato \"Roma\"\n\r\n\r"
                                           "Salvarla comunque e sostituire quelle modifiche?");
    // The name is changed here and not in the archive, so the question does not mention it.
    form->txtNome->setText(QStringLiteral("Anna M"));
    // No must come first: it leaves the stored card as it was, so the second save meets the same
    // difference and asks the same question. After Yes there would be nothing left to ask about.
    for (const int risposta : {int(mrNo), int(mrYes)}) {
        ui().clear();
        ui().messageAnswers.push_back(risposta);
        form->cmdSalvaClick();
        ASSERT_FALSE(ui().shown.empty());
        EXPECT_EQ(ui().shown[0].text, domanda);
        EXPECT_EQ(ui().shown[0].buttons, unsigned(mbYes | mbNo | mbDefaultNo));
        // After No the stored name is still Anna; after Yes the whole card is replaced by what the
        // form shows.
        EXPECT_EQ(a.Read(1).Nome.get(), risposta == mrYes ? QStringLiteral("Anna M") : QStringLiteral("Anna"));
    }
    // Stored from this card, it is its own again: no question.
    ui().clear();
    form->txtCitta->setText(QStringLiteral("Asti"));
    form->cmdSalvaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")).size(), 0);
    EXPECT_EQ(a.Read(1).Citta.get(), QStringLiteral("Asti"));
    // Shown again after the other change: no question either.
    altra = a.Read(1);
    altra.Nome = QStringLiteral("Bice");
    a.Overwrite(1, altra);
    // Loading the card again takes the other workstation's change into the form, so saving
    // afterwards keeps Bice instead of bringing the old name back.
    form->cmdPrimoClick();
    form->txtCitta->setText(QStringLiteral("Como"));
    ui().clear();
    form->cmdSalvaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")).size(), 0);
    EXPECT_EQ(a.Read(1).Nome.get(), QStringLiteral("Bice"));
    EXPECT_EQ(a.Read(1).Citta.get(), QStringLiteral("Como"));
}

TEST(CampiCambiati, FieldsWhoseStoredTextDiffersFromTheShownOne)
{
    TRecMini base{};
    base.Nome = QStringLiteral("Anna");
    base.Citta = QStringLiteral("Roma");
    const QByteArray mostrati = BytesOf(base).toByteArray();
    // Gives the bytes of the base record with one field changed. The member pointer is generic
    // because fields of different capacity may have different types.
    const auto con = [&](auto campo, const char *testo) {
        TRecMini r = base;
        (r.*campo) = QString::fromLatin1(testo);
        return BytesOf(r).toByteArray();
    };
    QByteArray sporco = mostrati;
    // Byte 0 is the length and bytes 1 to 4 hold Anna, so byte 6 is the last spare one of the
    // field. Comparing raw bytes would report a change here that no user could see.
    sporco[1 + 5] = 'x'; // past the text of Nome: not part of it
    const FieldInfo &citta = CampoDi(&TRecMini::Citta);
    // The nine bytes of the cut record are the 7 of Nome, the length of Citta and its first
    // letter, hence R. With no bytes at all the flag and the arrays are not reported, as they are
    // empty on the shown side too.
    struct Caso {
        const char *nome;
        QByteArray archiviati;
        std::vector<const FieldInfo *> esclusi;
        QStringList attesi; // field, stored, shown
    } casi[] = {
        {"uguale", mostrati, {}, {}},
        {"byte oltre il testo", sporco, {}, {}},
        {"una città", con(&TRecMini::Citta, "Bari"), {}, {"Citta", "Bari", "Roma"}},
        {"città esclusa", con(&TRecMini::Citta, "Bari"), {&citta}, {}},
        {"nome vuoto", con(&TRecMini::Nome, ""), {}, {"Nome", "", "Anna"}},
        // A record cut inside Citta: the part read is what is stored.
        {"tagliato", mostrati.left(9), {}, {"Citta", "R", "Roma"}},
        {"nessun byte", QByteArray(), {}, {"Nome", "", "Anna", "Citta", "", "Roma"}},
    };
    for (const Caso &c : casi) {
        QStringList trovati;
        // Each change adds three texts, so one comparison checks the fields, their order and that
        // there are no further ones.
        for (const CampoCambiato &cc : CampiCambiati(TRecMini::Fields(), mostrati, c.archiviati, c.esclusi))
            trovati << cc.campo->name << cc.archiviato << cc.mostrato;
        EXPECT_EQ(trovati, c.attesi) << c.nome;
    }
}

namespace {

// The customer in a captioned row beside a button, the items in a grid whose
// columns have captions above and whose rows have numbers at their start.
class TfrmRighe : public TRegistroForm {
public:
    TfrmRighe()
        : TRegistroForm(nullptr, {.record = TipoRecord::Di<TRecRighe>(),
                                  .titolo = QStringLiteral(" Righe"),
                                  .comandi = {{Cmd::Nuovo}, {Cmd::Salva}}})
    {
        // The controls must exist before the layout below can fetch them by name.
        CreaCampi();
        auto *lay = new QVBoxLayout(Contenitore());
        auto *cliente = new QWidget(Contenitore());
        auto *cl = new QHBoxLayout(cliente);
        cl->addWidget(Control(this, QStringLiteral("txtCliente")));
        cl->addWidget(new QPushButton(QStringLiteral("..."), cliente));
        // The edit is not a direct child of the captioned row but sits in a box with a button, so
        // its caption has to be found through that box.
        lay->addWidget(FieldRow(QStringLiteral("Ragione sociale:"), cliente));
        auto *righe = new QWidget(Contenitore());
        auto *g = new QGridLayout(righe);
        // Row 0 of the grid holds the captions and column 0 the row numbers; the fields begin at
        // row 1 and column 1.
        g->addWidget(new QLabel(QStringLiteral("Descrizione:"), righe), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Prezzo unitario:"), righe), 0, 2);
        for (int r = 1; r <= 2; ++r) {
            g->addWidget(new QLabel(QStringLiteral("%1.").arg(r), righe), r, 0);
            // The item in a box of its own, as an edit in its frame.
            auto *voce = new QWidget(righe);
            (new QHBoxLayout(voce))->addWidget(Control(this, QStringLiteral("txtVoce%1").arg(r, 2, 10, QLatin1Char('0'))));
            g->addWidget(voce, r, 1);
            // The price goes into the grid directly while the item is one level deeper, so the
            // search for captions has to cope with both.
            g->addWidget(Control(this, QStringLiteral("txtPrezzo%1").arg(r, 2, 10, QLatin1Char('0'))), r, 2);
        }
        lay->addWidget(righe);
        lay->addWidget(BarraStato());
        lay->addWidget(ColonnaComandi({cmdNuovo, cmdSalva}));
        FineCampi();
    }
    // Gives null when no edit has this name; the tests pass names made from the field list.
    QLineEdit *edit(const QString &nome) { return findChild<QLineEdit *>(nome); }
};

} // namespace

// The question about a card changed elsewhere names each field as the form
// shows it (the caption beside it; in a grid of rows its column's caption and
// its row's number) and gives, beside the stored text, the one the user sees
// now and is about to store. A field the user set to what is stored is not asked about.
TEST_F(RegistroFormTest, ACardChangedElsewhereIsAskedAboutByCaptionsWithTheTextsShownNow)
{
    TfrmRighe f;
    f.Show();
    f.cmdNuovoClick();
    const std::pair<const char *, const char *> testi[] = {{"txtCliente", "Rossi"}, {"txtVoce01", "a"},
                                                           {"txtVoce02", "b"},      {"txtPrezzo01", "1"},
                                                           {"txtPrezzo02", "2"}};
    for (const auto &[nome, testo] : testi)
        f.edit(QString::fromLatin1(nome))->setText(QString::fromLatin1(testo));
    f.cmdSalvaClick();
    const Archive<TRecRighe> a(TRecRighe::Archivio());
    ASSERT_EQ(a.Count(), 1);
    TRecRighe altra = a.Read(1);
    altra.Cliente = QStringLiteral("Bianchi");
    // Index 1 is the second row, shown in txtVoce02 and named as row 2 in the question.
    altra.Voce[1] = QStringLiteral("bb");
    altra.Prezzo[0] = QStringLiteral("5");
    a.Overwrite(1, altra);

    // Typed after the change elsewhere: the question must give this text and not Rossi, which was
    // the text when the card was stored.
    f.edit(QStringLiteral("txtCliente"))->setText(QStringLiteral("Rossi Srl"));
    // The stored price became 5 as well, so saving would lose nothing and the question leaves the
    // field out.
    f.edit(QStringLiteral("txtPrezzo01"))->setText(QStringLiteral("5"));
    ui().clear();
    ui().messageAnswers.push_back(mrNo);
    f.cmdSalvaClick();
    // The captions lose their colon, and the item takes its row number. Two lines for three
    // changed fields: the price is missing because both sides agree.
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
              QStringList{QStringLiteral("Attenzione: dopo che è stata aperta, la scheda corrente è stata modificata "
                                         "in archivio da un'altra postazione di lavoro.\n\r\n\r"
                                         "Ragione sociale: in archivio \"Bianchi\", mostrato \"Rossi Srl\"\n\r"
                                         "Descrizione della riga 2: in archivio \"bb\", mostrato \"b\"\n\r\n\r"
                                         "Salvarla comunque e sostituire quelle modifiche?")});
    // The answer was No, so the other workstation's card is still in place.
    EXPECT_EQ(a.Read(1).Cliente.get(), QStringLiteral("Bianchi"));
}

// A text holding characters that no stored text can hold is refused by the
// register's save, new card or stored one, naming its field: nothing is written.
TEST_F(RegistroFormTest, SaveRefusesTextsWindows1252CannotHold)
{
    const Archive<TRecMini> a(TRecMini::Archivio());
    // The new card comes first, while there is no archive yet; the second round then starts a card
    // of its own, which also clears the refused text.
    for (const bool nuova : {true, false}) {
        SCOPED_TRACE(nuova ? "new card" : "stored card");
        if (nuova) {
            scheda(QStringLiteral("Łu"), QStringLiteral("Roma"));
        } else {
            scheda(QStringLiteral("Anna"), QStringLiteral("Roma"));
            form->cmdSalvaClick();
            // Two characters that cannot be stored in one field: the warning names both, separated
            // by a space, and leaves out the B.
            form->txtCitta->setText(QStringLiteral("Bř✓"));
        }
        // A missing file counts as empty, so the comparison below also catches an archive created
        // by a refused save.
        const QByteArray prima = QFile::exists(a.Path()) ? ReadBytes(a.Path()) : QByteArray();
        ui().clear();
        form->cmdSalvaClick();
        EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                  QStringList{nuova ? AvvisoNonRegistrabile(QStringLiteral("Nome"), QStringLiteral("Ł"))
                                    : AvvisoNonRegistrabile(QStringLiteral("Citta"), QStringLiteral("ř ✓"))});
        EXPECT_EQ(QFile::exists(a.Path()) ? ReadBytes(a.Path()) : QByteArray(), prima);
        // The refusal leaves the position alone: the new card still has none, and the stored one
        // keeps its number for the next try.
        EXPECT_EQ(posizione(), nuova ? QString() : QStringLiteral("1"));
    }
}
