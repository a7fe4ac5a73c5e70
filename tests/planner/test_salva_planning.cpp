// Two workstations storing the same vehicle's year: each stores only the days
// it changed, a day both changed is asked about, and a year found cut is
// warned about and never taken as freed.
#include "common/storage/Blocco.h"
#include "common/storage/FileIntero.h"
#include "common/text/Testo.h"
#include "planner/ArchivioPlanning.h"
#include "planner/GiorniPersi.h"
#include "planner/GiorniPlanner.h"
#include "planner/Giorno.h"
#include "planner/Planner.h"
#include "planner/VersioniPrecedenti.h"
#include "platform/FileIo.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLayout>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <functional>
#include <map>
#include <memory>

namespace {

using Giorni = std::map<QString, QString>; // day key -> booking text

class SalvaPlanningTest : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        ArchiviaVeicoli({{{"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Modello", "Panda"}, {"Targa", "AB123CD"}}});
    }
    QString file() const { return path(QStringLiteral("Prenotazioni veicolo targa AB123CD anno 2024.pln")); }
    // The planner of 2024 from the entry screen, loaded afresh.
    void apri()
    {
        frmPlanning->Hide();
        frmMenuDisponibili->Show();
        frmMenuDisponibili->txtAnnoFatture->setText(QStringLiteral("2024"));
        frmMenuDisponibili->lstRecords->SetItemIndex(0);
        frmMenuDisponibili->btnApriFattureClick();
        ASSERT_TRUE(frmPlanning->isVisible());
    }
    // No year, and no file beside it.
    void ricomincia()
    {
        for (const QString &f : {file(), nota(), blocco(), storia()})
            QFile::remove(f);
    }
    // The year written as given, then stored once by the program as it reads
    // it: the files beside it as a store leaves them.
    void archivia(const QByteArray &anno)
    {
        WriteBytes(file(), anno);
        TRecPlanning r;
        LetturaPlanning letto;
        LeggiPlanning(file(), r, &letto);
        ASSERT_EQ(UnisciPlanning(file(), r, letto, {}, {}).esito, EsitoUnione::Scritto);
    }
    // The planner opened over a year stored holding these days (none: no year).
    void apriDa(const std::map<int, QByteArray> &prima)
    {
        ricomincia();
        if (!prima.empty())
            archivia(RecordPlanning(prima));
        apri();
    }
    // Books (or frees, with an empty text) days through the day dialog.
    void prenota(const Giorni &giorni)
    {
        for (const auto &[chiave, testo] : giorni) {
            ui().modalScripts.push_back([testo](TForm *f) {
                auto *g = static_cast<TfrmGiorno *>(f);
                g->txtPrenotazione->setText(testo);
                g->btnChiudiClick();
            });
            frmPlanning->occGiornoClick(IndiceGiorno(chiave));
        }
    }
    // Another workstation, which opened the year when this one did, books
    // days and stores them through its own planner, in a process of its own.
    // Its code: the messages its store showed, 99 when it failed.
    int altraPostazione(const Giorni &giorni)
    {
        return RunInChild([&] {
            prenota(giorni);
            ui().clear();
            frmPlanning->cmdSalvaClick();
            return int(ui().shown.size());
        });
    }
    // Another workstation stores a day's text in the file, as a store does.
    int scriviAltrove(const QString &chiave, const QByteArray &testo)
    {
        return RunInChild([&] {
            SetLockWait(500);
            ArchiviaAltrove(file(), [&](QByteArray &b) {
                MettiCampo(b, OffsetSlot(GiorniPlanner()[std::size_t(IndiceGiorno(chiave))].slot), testo);
            });
            return 0;
        });
    }
    // Another workstation reads the year and stores a day's text (empty:
    // frees it) through the planner's own store, in a process of its own.
    int salvaAltrove(const QString &chiave, const QString &testo)
    {
        return RunInChild([&] {
            BloccoAccanto::SetPrimaDiTenere({});
            SetLockWait(500);
            TRecPlanning r;
            LetturaPlanning letto;
            LeggiPlanning(file(), r, &letto);
            r.Giorni[GiorniPlanner()[std::size_t(IndiceGiorno(chiave))].slot - 1] = testo;
            return UnisciPlanning(file(), r, letto, {}, {}).esito == EsitoUnione::Scritto ? 0 : 1;
        });
    }
    // What the question about days that may have been lost showed: each
    // group's days, in order.
    struct GiorniChiesti {
        QStringList persi, incerti;
        bool operator==(const GiorniChiesti &) const = default;
        friend void PrintTo(const GiorniChiesti &g, std::ostream *os)
        {
            *os << "persi {" << g.persi.join(u'|').toStdString() << "} incerti {" << g.incerti.join(u'|').toStdString()
                << '}';
        }
    };
    // Queues the answer to that question: the key pressed on it (Enter takes
    // the choices as set, Esc cancels), after the days of togli are unticked;
    // what it showed goes into chiesti.
    void rispondiGiorni(int tasto, GiorniChiesti *chiesti = nullptr, QStringList togli = {})
    {
        ui().modalScripts.push_back([=, this](TForm *f) {
            auto *d = dynamic_cast<TfrmGiorniPersi *>(f);
            ASSERT_NE(d, nullptr) << f->Caption().toStdString();
            GiorniChiesti visti;
            for (QCheckBox *c : d->chkGiorni) {
                EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
                const QLayout *l = c->parentWidget()->layout();
                (l->indexOf(c) < l->indexOf(d->lblIncerti) ? visti.persi : visti.incerti) << c->text();
                for (const QString &giorno : togli)
                    if (c->text().startsWith(giorno))
                        c->setChecked(false);
            }
            EXPECT_EQ(d->lblPersi->isVisibleTo(d), !visti.persi.isEmpty());
            EXPECT_EQ(d->lblIncerti->isVisibleTo(d), !visti.incerti.isEmpty());
            if (chiesti)
                *chiesti = visti;
            m_perche = d->lblIncerti->text();
            QWidget *fuoco = d->focusWidget() ? d->focusWidget() : d;
            QTest::keyClick(fuoco, Qt::Key(tasto));
            EXPECT_FALSE(d->isVisible()) << "the key did not close the question";
        });
    }
    QString m_perche; // the words of the last question's days that cannot be told
    QString nota() const { return file() + QStringLiteral(".parziali"); }
    QString blocco() const { return file() + QStringLiteral(".blocco"); }
    QString storia() const { return file() + QStringLiteral(".storia"); }
    // A blind store of long ago, by a program that keeps no history: another
    // workstation reads the year, stored before, as given and stores it as read.
    void salvaCieco(const QByteArray &anno)
    {
        const auto salva = [&] {
            return RunInChild([&] {
                SetLockWait(500);
                TRecPlanning r;
                LetturaPlanning letto;
                LeggiPlanning(file(), r, &letto);
                return UnisciPlanning(file(), r, letto, {}, {}).esito == EsitoUnione::Scritto ? 0 : 1;
            });
        };
        WriteBytes(file(), RecordPlanning({}));
        ASSERT_EQ(salva(), 0);
        WriteBytes(file(), anno);
        ASSERT_EQ(salva(), 0);
        QFile::remove(storia());
    }
    // The booked days of the file, each trimmed as a load shows it.
    Giorni archiviati() const
    {
        const QByteArray b = ReadBytes(file());
        if (b.size() != 18850)
            return {{QStringLiteral("size"), QString::number(b.size())}};
        const auto r = RecordFrom<TRecPlanning>(b);
        Giorni g;
        for (const GiornoPlanner &d : GiorniPlanner())
            if (const QString t = Trim(r.Giorni[d.slot - 1]); !t.isEmpty())
                g[d.chiave] = t;
        return g;
    }
    // The booked days the planner shows.
    static Giorni mostrati()
    {
        Giorni g;
        for (std::size_t i = 0; i < GiorniPlanner().size(); ++i)
            if (!frmPlanning->occ[i]->isHidden() || !frmPlanning->mem[i]->text().isEmpty())
                g[GiorniPlanner()[i].chiave] = frmPlanning->mem[i]->text();
        return g;
    }
    // The days the file holds, and those the planner shows: both exactly these.
    void confronta(const Giorni &attesi)
    {
        const QByteArray b = ReadBytes(file());
        ASSERT_EQ(b.size(), 18850);
        EXPECT_EQ(LeggiCampo(b, 51), QByteArray("Fiat"));
        for (const GiornoPlanner &g : GiorniPlanner()) {
            const auto it = attesi.find(g.chiave);
            const QString atteso = it == attesi.end() ? QString() : it->second;
            EXPECT_EQ(QString::fromLatin1(LeggiCampo(b, OffsetSlot(g.slot))), atteso) << "stored " << g.chiave.toStdString();
            const auto i = std::size_t(IndiceGiorno(g.chiave));
            EXPECT_EQ(frmPlanning->mem[i]->text(), atteso) << "shown " << g.chiave.toStdString();
            EXPECT_EQ(frmPlanning->occ[i]->isHidden(), atteso.isEmpty()) << g.chiave.toStdString();
            EXPECT_NE(frmPlanning->lib[i]->isHidden(), frmPlanning->occ[i]->isHidden()) << g.chiave.toStdString();
        }
    }
};

// Whether a file appears within ms.
bool Comparso(const QString &file, int ms)
{
    QElapsedTimer tempo;
    tempo.start();
    while (!QFile::exists(file)) {
        if (tempo.elapsed() > ms)
            return false;
        QThread::msleep(2);
    }
    return true;
}

QString Domanda(const QStringList &righe)
{
    return QStringLiteral("Attenzione: dopo che è stata aperta, la scheda corrente è stata modificata in archivio "
                          "da un'altra postazione di lavoro.\n\r\n\r")
           + righe.join(QStringLiteral("\n\r"))
           + QStringLiteral("\n\r\n\rSostituire quelle modifiche con quanto è mostrato?\n\r\n\r"
                            "Sì: sostituisce quelle modifiche e salva la scheda corrente.\n\r"
                            "No: lascia quelle modifiche in archivio e salva le altre della scheda corrente.\n\r"
                            "Annulla: non salva nulla.");
}

// The warning of a store that finds the year other than the last store left it.
QString AvvisoAnno(const QString &file)
{
    return QStringLiteral("Attenzione: il file ") + file
           + QStringLiteral(" non è più come l'ha lasciato l'ultimo salvataggio: è stato rimesso da una copia, "
                            "cambiato al di fuori del programma o salvato da una versione precedente del programma. "
                            "Le prenotazioni salvate nel frattempo potrebbero mancare: controllare il planner.");
}

// A day of 2024 in a question: its stored and shown texts.
QString Riga(const char *giorno, const char *archiviato, const char *mostrato)
{
    return QStringLiteral("Prenotazione del %1 2024: in archivio \"%2\", mostrato \"%3\"")
        .arg(QLatin1String(giorno), QLatin1String(archiviato), QLatin1String(mostrato));
}

} // namespace

// A opens the year with B; A books and stores, then B books and stores.
TEST_F(SalvaPlanningTest, EachWorkstationStoresTheDaysItChangedAndADayBothChangedIsAsked)
{
    struct Caso {
        const char *nome;
        std::map<int, QByteArray> prima; // slot -> text, before both opened
        Giorni a, b;
        std::vector<int> risposte;
        QStringList domanda; // the days asked about, in one question
        Giorni archiviati;
    };
    const QString conflitto = QStringLiteral("Prenotazione del 1 marzo 2024: in archivio \"Rossi A\", mostrato \"Bianchi B\"");
    const Caso casi[] = {
        {"different days", {}, {{"mar_01", "Rossi A"}}, {{"mar_02", "Bianchi B"}}, {}, {},
         {{"mar_01", "Rossi A"}, {"mar_02", "Bianchi B"}}},
        {"the same day, Sì", {}, {{"mar_01", "Rossi A"}, {"mar_03", "Verdi A"}}, {{"mar_01", "Bianchi B"}, {"mar_02", "Neri B"}},
         {mrYes}, {conflitto}, {{"mar_01", "Bianchi B"}, {"mar_02", "Neri B"}, {"mar_03", "Verdi A"}}},
        {"the same day, No", {}, {{"mar_01", "Rossi A"}, {"mar_03", "Verdi A"}}, {{"mar_01", "Bianchi B"}, {"mar_02", "Neri B"}},
         {mrNo}, {conflitto}, {{"mar_01", "Rossi A"}, {"mar_02", "Neri B"}, {"mar_03", "Verdi A"}}},
        {"the same text typed by both", {}, {{"mar_01", "Rossi A"}}, {{"mar_01", "Rossi A"}, {"mar_02", "Neri B"}}, {}, {},
         {{"mar_01", "Rossi A"}, {"mar_02", "Neri B"}}},
        {"freed by B", {{61, "Rossi"}, {5, "Gialli"}}, {{"mar_03", "Verdi A"}}, {{"mar_01", ""}}, {}, {},
         {{"gen_05", "Gialli"}, {"mar_03", "Verdi A"}}},
        {"freed by A", {{61, "Rossi"}, {5, "Gialli"}}, {{"mar_01", ""}}, {{"mar_02", "Neri B"}}, {}, {},
         {{"gen_05", "Gialli"}, {"mar_02", "Neri B"}}},
        {"freed by A, changed by B", {{61, "Rossi"}}, {{"mar_01", ""}}, {{"mar_01", "Bianchi B"}}, {mrYes},
         {QStringLiteral("Prenotazione del 1 marzo 2024: in archivio \"\", mostrato \"Bianchi B\"")},
         {{"mar_01", "Bianchi B"}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        apriDa(c.prima);
        ASSERT_EQ(altraPostazione(c.a), 0);
        prenota(c.b);
        if (!c.domanda.isEmpty()) {
            // Esc (Annulla) stores nothing, and the planner stays as it was,
            // also when it is being closed.
            const QByteArray prima = ReadBytes(file());
            const Giorni mostratiPrima = mostrati();
            ui().clear();
            ui().messageAnswers = {mrCancel};
            bool chiude = true;
            frmPlanning->FormCloseQuery(chiude);
            EXPECT_FALSE(chiude);
            EXPECT_EQ(ui().texts(), QStringList{Domanda(c.domanda)});
            EXPECT_EQ(ReadBytes(file()), prima);
            EXPECT_EQ(mostrati(), mostratiPrima);
        }
        ui().clear();
        ui().messageAnswers.assign(c.risposte.begin(), c.risposte.end());
        frmPlanning->cmdSalvaClick();
        if (c.domanda.isEmpty()) {
            EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
        } else {
            ASSERT_EQ(ui().shown.size(), 1u) << ui().texts().join(u'|').toStdString();
            EXPECT_EQ(ui().shown[0].text, Domanda(c.domanda));
            EXPECT_EQ(ui().shown[0].buttons, unsigned(mbYes | mbNo | mbCancel | mbDefaultNo));
        }
        confronta(c.archiviati);

        // What was stored is the new starting point: A frees a day B now
        // shows, and B's next store neither asks nor books it again.
        const QString primo = c.archiviati.begin()->first;
        ASSERT_EQ(altraPostazione({{primo, ""}}), 0);
        ui().clear();
        frmPlanning->cmdSalvaClick();
        EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
        Giorni dopo = c.archiviati;
        dopo.erase(primo);
        confronta(dopo);
    }
}

// The question is asked with the file free: another workstation stores while
// it is shown, and only what that store made new is asked again.
TEST_F(SalvaPlanningTest, TheQuestionLeavesTheFileFreeAndWhatChangedMeanwhileIsAskedAgain)
{
    apri();
    ASSERT_EQ(altraPostazione({{"mar_01", "Rossi A"}, {"mar_03", "Verdi A"}}), 0);
    prenota({{"mar_01", "Bianchi B"}, {"mar_02", "Neri B"}, {"mar_03", "Gialli B"}, {"mar_04", "Bruni B"}});
    int domande = 0;
    ui().onMessage = [&](const ShownItem &) {
        if (++domande == 1) {
            EXPECT_EQ(scriviAltrove(QStringLiteral("mar_01"), "Rossi C"), 0);
            EXPECT_EQ(scriviAltrove(QStringLiteral("mar_02"), "Bruni C"), 0);
        }
    };
    ui().clear();
    ui().messageAnswers = {mrNo, mrYes};
    frmPlanning->cmdSalvaClick();
    const auto riga = [](const char *giorno, const char *archiviato, const char *mostrato) {
        return QStringLiteral("Prenotazione del %1 marzo 2024: in archivio \"%2\", mostrato \"%3\"")
            .arg(QLatin1String(giorno), QLatin1String(archiviato), QLatin1String(mostrato));
    };
    EXPECT_EQ(ui().texts(), (QStringList{Domanda({riga("1", "Rossi A", "Bianchi B"), riga("3", "Verdi A", "Gialli B")}),
                                         Domanda({riga("1", "Rossi C", "Bianchi B"), riga("2", "Bruni C", "Neri B")})}));
    // No kept 3 March as stored; Sì put this one's 1 and 2 March over the new texts.
    confronta({{"mar_01", "Bianchi B"}, {"mar_02", "Neri B"}, {"mar_03", "Verdi A"}, {"mar_04", "Bruni B"}});
}

// Another workstation stores the year just before each hold this one's store
// takes of the file: what it stored is read under the hold the write is made
// in, so it is neither lost nor undone.
TEST_F(SalvaPlanningTest, AStoreMadeElsewhereJustBeforeTheHoldIsKept)
{
    struct Caso {
        const char *nome;
        std::map<int, QByteArray> prima; // slot -> text, before the planner opened
        const char *giorno, *testo;      // stored elsewhere
        Giorni archiviati;
    };
    const Caso casi[] = {
        {"a day booked in a new year", {}, "mar_01", "Rossi A", {{"mar_01", "Rossi A"}, {"mar_02", "Bianchi B"}}},
        {"a day freed", {{61, "Rossi"}, {5, "Gialli"}}, "gen_05", "", {{"mar_01", "Rossi"}, {"mar_02", "Bianchi B"}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        apriDa(c.prima);
        prenota({{"mar_02", "Bianchi B"}});
        // The first hold: the case's day; any later one: a day of its own.
        Giorni attesi = c.archiviati;
        int tenute = 0;
        BloccoAccanto::SetPrimaDiTenere([&](const QString &p) {
            if (p != file())
                return;
            QString giorno = QString::fromLatin1(c.giorno), testo = QString::fromLatin1(c.testo);
            if (tenute++ > 0) {
                giorno = QStringLiteral("apr_%1").arg(tenute, 2, 10, QLatin1Char('0'));
                testo = attesi[giorno] = QStringLiteral("Altrove %1").arg(tenute);
            }
            EXPECT_EQ(salvaAltrove(giorno, testo), 0);
        });
        ui().clear();
        frmPlanning->cmdSalvaClick();
        BloccoAccanto::SetPrimaDiTenere({});
        EXPECT_GE(tenute, 1);
        EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
        confronta(attesi);
        // No store was blind, a new year's first one included: no note.
        EXPECT_FALSE(QFile::exists(nota())) << ReadBytes(nota()).toStdString();
    }
}

// Another workstation holds the year and stores it while this one's store
// waits for the hold: whatever this one read before it held the file, the
// other's days would be lost.
TEST_F(SalvaPlanningTest, AStoreMadeElsewhereWhileThisOneWaitsForTheHoldIsKept)
{
    apriDa({{61, "Rossi"}, {5, "Gialli"}});
    prenota({{"mar_02", "Bianchi B"}});
    const QString tenuto = file() + QStringLiteral(".tenuto"), inAttesa = file() + QStringLiteral(".attesa");
    // This workstation stores once the other holds the year, in a process of
    // its own: the messages it showed, 98 when the other never held it.
    const qint64 questa = StartChild([&] {
        if (!Comparso(tenuto, 60000))
            return 98;
        SetAttesaBlocco([&]() -> std::shared_ptr<void> {
            WriteBytes(inAttesa, "1");
            return nullptr;
        });
        ui().clear();
        frmPlanning->cmdSalvaClick();
        return int(ui().shown.size());
    });
    bool attesa = false;
    {
        // The other's store: it holds the year, reads it, books 5 March,
        // frees 5 January and replaces it, as a store does.
        const BloccoAccanto blocco(file());
        WriteBytes(tenuto, "1");
        attesa = Comparso(inAttesa, 60000);
        const QByteArray prima = ReadBytes(file());
        QByteArray b = prima;
        MettiCampo(b, OffsetSlot(65), "Verdi A");
        MettiCampo(b, OffsetSlot(5), "");
        GiornaleAnno giornale = GiornaleAnno::Leggi(file(), 18850, false);
        giornale.Registra(file(), giornale.Valuta(prima), b, std::nullopt);
        EXPECT_TRUE(WriteFileAtomic(file(), b));
        giornale.Sigilla(file());
    }
    EXPECT_TRUE(attesa) << "this store never waited for the hold";
    EXPECT_EQ(WaitChildWithin(questa, 60000), 0);
    EXPECT_EQ(archiviati(), (Giorni{{"mar_01", "Rossi"}, {"mar_02", "Bianchi B"}, {"mar_05", "Verdi A"}}));
}

// The year is cut, outside the program, while the planner shows it: the store
// warns as the load does and keeps a copy, and a day it could not read is
// stored as shown, never taken as freed elsewhere. Stored first by another
// workstation that opened it damaged, or opened it anew once deleted, the days
// it could not read are asked about, never taken as freed by it, and Sì, the
// default, puts them back. Where the note is gone, cut or made again since,
// whether a store was blind cannot be told: the question says so, and No,
// the default, keeps what is stored.
TEST_F(SalvaPlanningTest, AYearCutWhileShownIsWarnedKeptAndItsUnreadDaysStoredAsShown)
{
    const std::map<int, QByteArray> anno = {
        {1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}, {200, "Verdi luglio"}, {366, "Fine anno"}};
    const Giorni mostrato = {{"gen_01", "Rossi Mario 333 1"}, {"mar_01", "Bianchi marzo"}, {"mar_03", "Neri"},
                             {"lug_18", "Verdi luglio"}, {"dic_31", "Fine anno"}};
    const QString copia = file() + QStringLiteral(".danneggiato");
    const QString avviso = QStringLiteral("Attenzione: il file ") + file()
                           + QStringLiteral(" è danneggiato: per i giorni che non è stato possibile leggere sono "
                                            "salvate le prenotazioni mostrate nel planner.\n\r\n\r");
    const auto conservata = [&](const QString &dove) {
        return avviso + QStringLiteral("Una copia del file com'era è stata conservata in ") + dove + u'.';
    };
    const auto riga = Riga;
    const QStringList dopoMarzo = {riga("1 marzo", "Bianc", "Bianchi marzo"), riga("18 luglio", "", "Verdi luglio"),
                                   riga("31 dicembre", "", "Fine anno")};
    const QStringList dopoLuglio = {riga("18 luglio", "Verdi", "Verdi luglio"), riga("31 dicembre", "", "Fine anno")};
    const QStringList tutti = {riga("1 gennaio", "", "Rossi Mario 333 1"), riga("1 marzo", "", "Bianchi marzo"),
                               riga("18 luglio", "", "Verdi luglio"), riga("31 dicembre", "", "Fine anno")};
    const auto a3250 = [](QByteArray b) { return b.left(3250); };
    const auto a10340 = [](QByteArray b) { return b.left(10340); };
    const auto svuotato = [](QByteArray) { return QByteArray(); };
    // Who stores the damaged year before this workstation: nobody, or another
    // that opens it damaged and books 5 March and saves, or only closes it.
    enum class Prima { Nessuno, Salva, Chiude };
    // The year's note: none, or one there when this workstation read it and
    // deleted after the other's store; or the note of a blind store alike
    // made before this workstation read the year, deleted before the other's
    // store, which makes one as long again, or left with a line cut short.
    enum class Nota { Nessuna, CancellataDopo, RifattaUguale, RigaTroncata };
    struct Caso {
        const char *nome;
        // The damage; none: the year deleted with its hold file.
        std::function<QByteArray(QByteArray)> danneggia;
        bool avvisa; // the reading or the store that finds it warns, and keeps a copy
        Prima prima;
        QStringList persi; // stored first elsewhere: the days this store asks about
        Nota nota = Nota::Nessuna;
        bool maiTenuto = false; // the year was never held for a write when this workstation read it
        bool incerti = false;   // asked as days of which a loss cannot be told from a change
        bool annoCambiato = false; // the year, whole, is said to be other than the last store left it
    };
    const Caso casi[] = {
        {"cut inside 1 March", a3250, true, Prima::Nessuno, {}},
        {"cut inside 18 July", a10340, true, Prima::Nessuno, {}},
        {"cut after a length byte", [](QByteArray b) { return b.left(OffsetSlot(366) + 1); }, true, Prima::Nessuno, {}},
        {"emptied", svuotato, false, Prima::Nessuno, {}},
        // The format holds no check of a length byte: one past the field's
        // capacity reads the text and the zeros after it, which trimming removes.
        {"a length byte past its capacity", [](QByteArray b) { b[OffsetSlot(200)] = char(0xFF); return b; }, false,
         Prima::Nessuno, {}, Nota::Nessuna, false, false, true},
        {"cut inside 1 March, stored elsewhere with 5 March", a3250, true, Prima::Salva, dopoMarzo},
        {"cut inside 1 March, closed elsewhere", a3250, true, Prima::Chiude, dopoMarzo},
        {"cut inside 18 July, stored elsewhere with 5 March", a10340, true, Prima::Salva, dopoLuglio},
        {"cut inside 18 July, closed elsewhere", a10340, true, Prima::Chiude, dopoLuglio},
        {"emptied, stored elsewhere with 5 March", svuotato, false, Prima::Salva, tutti},
        {"emptied, closed elsewhere", svuotato, false, Prima::Chiude, tutti},
        {"cut inside 1 March, stored elsewhere, its note deleted", a3250, true, Prima::Salva, dopoMarzo,
         Nota::CancellataDopo, false, false},
        {"emptied, closed elsewhere, its note deleted", svuotato, false, Prima::Chiude, tutti, Nota::CancellataDopo,
         false, false},
        {"cut inside 18 July, its note deleted and made again as long", a10340, true, Prima::Salva, dopoLuglio,
         Nota::RifattaUguale, false, false},
        {"emptied, its note deleted and made again as long", svuotato, false, Prima::Salva, tutti, Nota::RifattaUguale,
         false, false},
        {"cut inside 1 March, after a note line cut short", a3250, true, Prima::Salva, dopoMarzo, Nota::RigaTroncata},
        {"deleted with its hold file, opened anew elsewhere", nullptr, false, Prima::Salva, tutti},
        {"never held, deleted, opened anew elsewhere", nullptr, false, Prima::Salva, tutti, Nota::Nessuna, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QFile::remove(copia);
        ricomincia();
        // A blind store of long ago, of no field.
        if (c.nota == Nota::CancellataDopo)
            WriteBytes(nota(), QByteArray::number(18850) + '\n');
        if (c.nota == Nota::RifattaUguale || c.nota == Nota::RigaTroncata)
            salvaCieco(c.danneggia(RecordPlanning(anno)));
        if (c.maiTenuto)
            WriteBytes(file(), RecordPlanning(anno));
        else
            archivia(RecordPlanning(anno));
        apri();
        if (c.nota == Nota::RifattaUguale)
            QFile::remove(nota());
        if (c.nota == Nota::RigaTroncata) {
            // A store elsewhere that failed while it wrote its line.
            QFile f(nota());
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write("32");
        }
        QByteArray danneggiato;
        if (c.danneggia) {
            danneggiato = c.danneggia(ReadBytes(file()));
            WriteBytes(file(), danneggiato);
        } else {
            QFile::remove(file());
            QFile::remove(blocco());
        }
        Giorni atteso = mostrato;
        if (c.prima != Prima::Nessuno) {
            // The other workstation's warnings, and ten for each error.
            EXPECT_EQ(RunInChild([&] {
                          ui().clear();
                          apri();
                          bool chiude = true;
                          if (c.prima == Prima::Salva) {
                              prenota({{"mar_05", "Verdi C"}});
                              frmPlanning->cmdSalvaClick();
                          } else {
                              frmPlanning->FormCloseQuery(chiude);
                          }
                          return int(ui().texts(QStringLiteral("warning")).size()
                                     + 10 * ui().texts(QStringLiteral("error")).size());
                      }),
                      c.avvisa ? 1 : 0);
            EXPECT_EQ(ReadBytes(file()).size(), 18850);
            if (c.prima == Prima::Salva)
                atteso[QStringLiteral("mar_05")] = QStringLiteral("Verdi C");
            if (c.nota == Nota::CancellataDopo)
                QFile::remove(nota());
        }
        prenota({{"mar_03", "Neri"}});
        // Each question and warning answered with Esc first: nothing is
        // stored, and the planner shows what it showed; then with Enter.
        const Giorni mostratoPrima = mostrati();
        const QByteArray annoPrima = ReadBytes(file());
        if (!c.persi.isEmpty()) {
            ui().clear();
            GiorniChiesti chiesti;
            rispondiGiorni(Qt::Key_Escape, &chiesti);
            frmPlanning->cmdSalvaClick();
            EXPECT_EQ(ReadBytes(file()), annoPrima);
            EXPECT_EQ(mostrati(), mostratoPrima);
            EXPECT_EQ(chiesti, (c.incerti ? GiorniChiesti{{}, c.persi} : GiorniChiesti{c.persi, {}}));
        }
        ui().clear();
        GiorniChiesti chiesti;
        rispondiGiorni(Qt::Key_Return, &chiesti);
        frmPlanning->cmdSalvaClick();
        if (!c.persi.isEmpty()) {
            ui().modalScripts.clear();
            EXPECT_EQ(ui().texts(QStringLiteral("warning")).size(), 0) << ui().texts().join(u'|').toStdString();
            EXPECT_EQ(chiesti, (c.incerti ? GiorniChiesti{{}, c.persi} : GiorniChiesti{c.persi, {}}));
        } else if (c.avvisa) {
            ui().modalScripts.clear();
            EXPECT_EQ(ui().texts(), QStringList{conservata(copia)});
        } else {
            ui().modalScripts.clear();
            EXPECT_EQ(ui().texts(), c.annoCambiato ? QStringList{AvvisoAnno(file())} : QStringList{});
        }
        if (c.avvisa)
            EXPECT_EQ(ReadBytes(copia), danneggiato);
        else
            EXPECT_FALSE(QFile::exists(copia));
        EXPECT_EQ(archiviati(), atteso);
        EXPECT_EQ(mostrati(), atteso);
        // The year is whole again: the next store neither warns, asks nor copies.
        QFile::remove(copia);
        ui().clear();
        frmPlanning->cmdSalvaClick();
        EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
        EXPECT_FALSE(QFile::exists(copia));
        EXPECT_EQ(archiviati(), atteso);
    }

    // No copy can be kept: the user is told, and the cut year is not stored over.
    apriDa(anno);
    const QByteArray intero = ReadBytes(file());
    WriteBytes(file(), intero.left(3250));
    prenota({{"mar_03", "Neri"}});
    ui().clear();
    LimitFileSize(1000);
    frmPlanning->cmdSalvaClick();
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(), QStringList{avviso + QStringLiteral("Non è stato possibile conservarne una copia: il file "
                                                                "non sarà sovrascritto.")});
    EXPECT_EQ(ReadBytes(file()), intero.left(3250));
    EXPECT_FALSE(QFile::exists(copia));
    EXPECT_EQ(mostrati(), mostrato);

    // Cut again, differently, while the warning is shown: the retry warns
    // again and keeps that copy too before it stores over it.
    int avvisi = 0;
    ui().onMessage = [&](const ShownItem &) {
        if (++avvisi == 1)
            WriteBytes(file(), intero.left(10340));
    };
    ui().clear();
    frmPlanning->cmdSalvaClick();
    ui().onMessage = {};
    EXPECT_EQ(ui().texts(), (QStringList{conservata(copia), conservata(copia + u'2')}));
    EXPECT_EQ(ReadBytes(copia), intero.left(3250));
    EXPECT_EQ(ReadBytes(copia + u'2'), intero.left(10340));
    EXPECT_EQ(archiviati(), mostrato);
    EXPECT_EQ(mostrati(), mostrato);
}

// This workstation read the year cut, and shows what it could read of a day:
// another that read it whole puts the day back after a blind store, and this
// one's store never offers the cut text as its own.
// The year put back cut from a copy older than the year read: the store
// warns that it is damaged, and that it is not what the last store left,
// in the part it could read.
TEST_F(SalvaPlanningTest, AYearPutBackCutFromAnOlderCopyIsSaidAsAPutBack)
{
    archivia(RecordPlanning({{1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}}));
    apri();
    const QByteArray copia = ReadBytes(file());
    ASSERT_EQ(altraPostazione({{"gen_03", "Rossi C gennaio"}}), 0);
    WriteBytes(file(), copia.left(3250));
    prenota({{"mar_03", "Neri"}});
    ui().clear();
    frmPlanning->cmdSalvaClick();
    const QStringList avvisi = ui().texts(QStringLiteral("warning"));
    ASSERT_EQ(avvisi.size(), 2) << avvisi.join(u'|').toStdString();
    EXPECT_TRUE(avvisi[0].contains(QStringLiteral(" è danneggiato"))) << avvisi[0].toStdString();
    EXPECT_EQ(avvisi[1], AvvisoAnno(file()));
    EXPECT_EQ(archiviati(), (Giorni{{"gen_01", "Rossi Mario 333 1"}, {"mar_01", "Bianchi marzo"}, {"mar_03", "Neri"}}));
    // Cut in place instead, the year holds what the last store left where it
    // can be read: only the damage is said.
    apri();
    ASSERT_EQ(altraPostazione({{"gen_03", "Rossi C gennaio"}}), 0);
    WriteBytes(file(), ReadBytes(file()).left(3250));
    prenota({{"mar_04", "Neri"}});
    ui().clear();
    frmPlanning->cmdSalvaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("warning")).size(), 1) << ui().texts().join(u'|').toStdString();
    EXPECT_EQ(archiviati(), (Giorni{{"gen_01", "Rossi Mario 333 1"},
                                    {"gen_03", "Rossi C gennaio"},
                                    {"mar_01", "Bianchi marzo"},
                                    {"mar_03", "Neri"},
                                    {"mar_04", "Neri"}}));
}

TEST_F(SalvaPlanningTest, ATextReadCutHereIsNeverOfferedAsThisWorkstationsOwn)
{
    const std::map<int, QByteArray> anno = {
        {1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}, {200, "Verdi luglio"}, {366, "Fine anno"}};
    QFile::remove(file());
    WriteBytes(file(), RecordPlanning(anno));
    // B reads the year whole, here through the store itself.
    TRecPlanning b;
    LetturaPlanning lettoB;
    ASSERT_EQ(LeggiPlanning(file(), b, &lettoB), EsitoPlanning::Intero);
    WriteBytes(file(), RecordPlanning(anno).left(3250));
    apri();
    ASSERT_EQ(mostrati(), (Giorni{{"gen_01", "Rossi Mario 333 1"}, {"mar_01", "Bianc"}}));
    // C, which read it cut as this one did, books 5 March and saves.
    ASSERT_EQ(altraPostazione({{"mar_05", "Verdi C"}}), 0);
    // B is asked about the days C could not read, and puts them back.
    SetLockWait(500);
    UnionePlanning u = UnisciPlanning(file(), b, lettoB, {}, {});
    ASSERT_EQ(u.esito, EsitoUnione::Contese);
    EXPECT_TRUE(u.contese.empty());
    ASSERT_EQ(u.persi.size(), 3u);
    SceltePlanning scelte;
    for (const CampoCambiato &c : u.persi)
        scelte[c.campo->offset] = {c.archiviato, true};
    ASSERT_EQ(UnisciPlanning(file(), b, lettoB, scelte, {}).esito, EsitoUnione::Scritto);

    prenota({{"mar_03", "Neri"}});
    ui().clear();
    frmPlanning->cmdSalvaClick();
    EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
    const Giorni atteso = {{"gen_01", "Rossi Mario 333 1"}, {"mar_01", "Bianchi marzo"}, {"mar_03", "Neri"},
                           {"mar_05", "Verdi C"}, {"lug_18", "Verdi luglio"}, {"dic_31", "Fine anno"}};
    EXPECT_EQ(archiviati(), atteso);
    EXPECT_EQ(mostrati(), atteso);
}

// This workstation read 1 March cut; another stores blind, and a third, which
// read the year whole since, frees 1 March: the cut text is never offered
// back as this workstation's own.
TEST_F(SalvaPlanningTest, ADayReadCutHereAndFreedElsewhereAfterABlindStoreStaysFree)
{
    apriDa({{1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}, {200, "Verdi luglio"}});
    WriteBytes(file(), ReadBytes(file()).left(3250));
    apri();
    ASSERT_EQ(mostrati(), (Giorni{{"gen_01", "Rossi Mario 333 1"}, {"mar_01", "Bianc"}}));
    ASSERT_EQ(altraPostazione({{"mar_05", "Verdi C"}}), 0);
    EXPECT_EQ(RunInChild([&] {
                  apri();
                  prenota({{"mar_01", ""}});
                  ui().clear();
                  frmPlanning->cmdSalvaClick();
                  return int(ui().shown.size());
              }),
              0);
    prenota({{"mar_03", "Neri"}});
    ui().clear();
    rispondiGiorni(Qt::Key_Return);
    frmPlanning->cmdSalvaClick();
    EXPECT_EQ(ui().modalScripts.size(), 1u) << "asked";
    ui().modalScripts.clear();
    EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
    const Giorni atteso = {{"gen_01", "Rossi Mario 333 1"}, {"mar_03", "Neri"}, {"mar_05", "Verdi C"}};
    EXPECT_EQ(archiviati(), atteso);
    EXPECT_EQ(mostrati(), atteso);
}

// A blind store that fails, whole or part way, at any of its writes: it says
// so, and this workstation, which read the year whole, loses no day; where
// the store went through, the days it could not read are asked about.
TEST_F(SalvaPlanningTest, ABlindStoreThatFailsAtAnyOfItsWritesLosesNothingElsewhere)
{
    const std::map<int, QByteArray> anno = {
        {1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}, {200, "Verdi luglio"}, {366, "Fine anno"}};
    const QStringList dopoMarzo = {Riga("1 marzo", "Bianc", "Bianchi marzo"), Riga("18 luglio", "", "Verdi luglio"),
                                   Riga("31 dicembre", "", "Fine anno")};
    bool riuscito = false;
    for (int scritture = 0; scritture < 6; ++scritture)
        for (const qint64 parziale : {0, 50}) {
            SCOPED_TRACE(QStringLiteral("%1 writes, then %2 bytes").arg(scritture).arg(parziale).toStdString());
            QFile::remove(file() + QStringLiteral(".danneggiato"));
            apriDa(anno);
            Giorni atteso = mostrati();
            WriteBytes(file(), ReadBytes(file()).left(3250));
            const int errori = RunInChild([&] {
                ui().clear();
                apri();
                prenota({{"mar_05", "Verdi C"}});
                rispondiGiorni(Qt::Key_Return);
                FailWrites(scritture, parziale, EIO);
                frmPlanning->cmdSalvaClick();
                FailWrites(-1, 0);
                return int(ui().texts(QStringLiteral("error")).size());
            });
            const bool cieco = errori == 0;
            riuscito = riuscito || cieco;
            prenota({{"mar_03", "Neri"}});
            atteso[QStringLiteral("mar_03")] = QStringLiteral("Neri");
            if (cieco)
                atteso[QStringLiteral("mar_05")] = QStringLiteral("Verdi C");
            ui().clear();
            GiorniChiesti chiesti;
            rispondiGiorni(Qt::Key_Return, &chiesti);
            frmPlanning->cmdSalvaClick();
            if (cieco) {
                EXPECT_EQ(chiesti, (GiorniChiesti{dopoMarzo, {}}));
            } else {
                EXPECT_EQ(ui().modalScripts.size(), 1u) << "asked";
            }
            ui().modalScripts.clear();
            EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty()) << ui().texts().join(u'|').toStdString();
            EXPECT_EQ(archiviati(), atteso);
            EXPECT_EQ(mostrati(), atteso);
            ui().clear();
            frmPlanning->cmdSalvaClick();
            EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
        }
    EXPECT_TRUE(riuscito) << "no store went through";
}

// A blind store whose note cannot be read or written stores nothing, and the
// message names the note; once it can be, the store goes through.
TEST_F(SalvaPlanningTest, ANoteThatCannotBeWrittenIsNamedAndNothingIsStored)
{
    const QString errore = QStringLiteral("Attenzione: impossibile aggiornare il file ") + nota()
                           + QStringLiteral(", in cui sono annotati i salvataggi fatti senza poter leggere tutte le "
                                            "prenotazioni: le prenotazioni non sono state salvate.\n\r\n\r"
                                            "Accertarsi che il file possa essere letto e scritto e riprovare.");
    struct Caso {
        const char *nome;
        std::function<void()> guasta, ripara;
        QString messaggio;
    };
    const Caso casi[] = {
        {"a folder in its place", [&] { QDir().mkdir(nota()); }, [&] { QDir().rmdir(nota()); }, errore},
        {"a write that fails", [] { FailWrites(1, 0, EIO); }, [] { FailWrites(-1, 0); }, errore},
        {"a full disk", [] { FailWrites(1, 0, ENOSPC); }, [] { FailWrites(-1, 0); },
         QStringLiteral("Attenzione: il disco è pieno: impossibile scrivere il file ") + nota()
             + QStringLiteral(". Liberare spazio sul disco e riprovare.")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The year stored once whole, then cut, and opened cut.
        QFile::remove(nota());
        apriDa({{1, "Rossi"}, {61, "Bianchi marzo"}});
        ui().clear();
        frmPlanning->cmdSalvaClick();
        const QByteArray tagliato = ReadBytes(file()).left(3250);
        WriteBytes(file(), tagliato);
        apri();
        prenota({{"mar_03", "Neri"}});
        ui().clear();
        c.guasta();
        frmPlanning->cmdSalvaClick();
        c.ripara();
        EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{c.messaggio});
        EXPECT_EQ(ReadBytes(file()), tagliato);
        ui().clear();
        frmPlanning->cmdSalvaClick();
        EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
        EXPECT_EQ(archiviati(), (Giorni{{"gen_01", "Rossi"}, {"mar_01", "Bianc"}, {"mar_03", "Neri"}}));
        EXPECT_TRUE(ReadBytes(nota()).endsWith("\n3244\n"));
    }
}

// A stores the year it opened whole after other workstations, programs that
// keep no second line in the hold file, and outside tools changed it and the
// files beside it. Only a day stored empty or cut since (what a blind store
// can leave of it) is asked about, each with a choice of its own set to put
// it back: after a store that could not read it, or where what A's reading
// remembered is gone and a loss cannot be told from a change. A day stored
// since with another text is another workstation's change, kept. A year
// other than the last store left is said. Each question is answered with Esc
// first, which stores nothing, then with Enter.
TEST_F(SalvaPlanningTest, ADayChangedSinceItWasShownIsAskedAboutOnlyWhereItMayHaveBeenLost)
{
    const std::map<int, QByteArray> anno = {
        {1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}, {200, "Verdi luglio"}, {366, "Fine anno"}};
    const Giorni mostrato = {{"gen_01", "Rossi Mario 333 1"}, {"mar_01", "Bianchi marzo"},
                             {"lug_18", "Verdi luglio"}, {"dic_31", "Fine anno"}};
    // Another workstation opens the year now, books and saves, putting back
    // whatever it is asked about: its errors.
    const auto apreESalva = [&](const Giorni &giorni) {
        return RunInChild([&] {
            ui().clear();
            apri();
            prenota(giorni);
            rispondiGiorni(Qt::Key_Return);
            frmPlanning->cmdSalvaClick();
            return int(ui().texts(QStringLiteral("error")).size());
        });
    };
    // A store of a program that keeps no second line in the hold file: the
    // year written under the hold, with a blind store's note line (da).
    const auto salvaSenzaSeconda = [&](const std::map<int, QByteArray> &giorni, std::optional<qsizetype> da) {
        const BloccoAccanto blocco(file());
        if (da) {
            QByteArray n = ReadBytes(nota());
            if (n.isEmpty())
                n = "#0123456789abcdef0123456789abcdef\n";
            WriteBytes(nota(), n + QByteArray::number(*da) + '\n');
        }
        EXPECT_TRUE(WriteFileAtomic(file(), RecordPlanning(giorni)));
    };
    // Another workstation that opened the year when A did saves, putting back
    // whatever it is asked about: its errors.
    const auto rimette = [&] {
        return RunInChild([&] {
            ui().clear();
            rispondiGiorni(Qt::Key_Return);
            frmPlanning->cmdSalvaClick();
            return int(ui().texts(QStringLiteral("error")).size());
        });
    };
    const auto taglia = [&](qsizetype byte) { WriteBytes(file(), ReadBytes(file()).left(byte)); };
    // The hold file's second line changed as given.
    const auto secondaRiga = [&](const std::function<QByteArray(QByteArray)> &cambia) {
        const QByteArray b = ReadBytes(blocco());
        const qsizetype fine = b.indexOf('\n') + 1;
        ASSERT_GT(b.size(), fine);
        WriteBytes(blocco(), b.left(fine) + cambia(b.mid(fine)));
    };
    const auto cieco = [&] {
        taglia(3250);
        EXPECT_EQ(apreESalva({{"mar_05", "Verdi C"}}), 0);
    };
    QByteArray copia, copiaBlocco;
    // copia: the year stored before the one A reads, holding 1 January and 1 March.
    const auto copiaPiuVecchia = [&] {
        ricomincia();
        archivia(RecordPlanning({{1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}}));
        copia = ReadBytes(file());
        archivia(RecordPlanning(anno));
    };
    // A blind store, its note deleted, the hold file cut to its first line
    // and danno done, then a store by one that opened the year since; copia
    // holds the history as A read it.
    const auto traPerditaESalvataggio = [&](std::function<void()> danno) -> std::function<void()> {
        return [&, danno] {
            copia = ReadBytes(storia());
            cieco();
            QFile::remove(nota());
            danno();
            secondaRiga([](QByteArray) { return QByteArray(); });
            EXPECT_EQ(apreESalva({}), 0);
        };
    };
    // Another workstation opens the year, frees 1 January and saves, its
    // writes failing from the one given, cut after the bytes given: its errors.
    const auto fermato = [&](int scritture, qint64 byte, bool unaSola = false) {
        return RunInChild([&] {
            ui().clear();
            apri();
            prenota({{"gen_01", ""}});
            FailWrites(scritture, byte, EIO, unaSola);
            frmPlanning->cmdSalvaClick();
            FailWrites(-1, 0);
            return int(ui().texts(QStringLiteral("error")).size());
        });
    };
    // Another workstation frees 31 December; then a store stopped as fermato says, with its errors.
    const auto liberatoEFermato = [&](int scritture, qint64 byte, int errori, bool unaSola = false) {
        return std::function<void()>([&, scritture, byte, errori, unaSola] {
            EXPECT_EQ(apreESalva({{"dic_31", ""}}), 0);
            EXPECT_EQ(fermato(scritture, byte, unaSola), errori);
        });
    };
    // A store of an earlier program of the year read now, with one day changed.
    const auto daVersione = [&](Versione v, int slot, const QByteArray &testo) {
        SalvaDaVersione(v, file(), [&](QByteArray &b) { MettiCampo(b, OffsetSlot(slot), testo); }, slot);
    };
    // The year cut inside 1 March, and stored blind by an earlier program with 5 March.
    const auto ciecoDa = [&](Versione v) {
        return std::function<void()>([&, v] {
            taglia(3250);
            daVersione(v, 65, "Verdi C");
        });
    };
    const auto nessunFile = [&] {
        for (const QString &f : {nota(), blocco(), storia()})
            QFile::remove(f);
    };
    const QStringList dopoMarzo = {Riga("1 marzo", "Bianc", "Bianchi marzo"), Riga("18 luglio", "", "Verdi luglio"),
                                   Riga("31 dicembre", "", "Fine anno")};
    const QStringList e2 = {Riga("1 marzo", "Bianc", "Bianchi marzo"), Riga("31 dicembre", "", "Fine anno")};
    const Giorni soloC = {{"mar_05", "Verdi C"}};
    struct Caso {
        const char *nome;
        bool notaPrima;             // a note of a blind store of long ago when A reads the year
        std::function<void()> dopo; // after A opened the year
        QStringList persi, incerti; // the question's days: after a blind store, and where it cannot tell
        Giorni archiviati;          // the days whose stored text differs from what A showed, after Enter
        bool annoCambiato = false;  // the year is said to be other than the last store left it
        std::function<void()> prima = {}; // before A opens the year
        QStringList togli = {};     // the days unticked before Enter
        const char *perche = nullptr; // words the days that cannot be told are asked with
        Giorni mie = {};              // changed here too, besides 3 March
    };
    const Caso casi[] = {
        {"cut, stored blind, 18 July booked by one that read it whole", false,
         [&] {
             cieco();
             EXPECT_EQ(apreESalva({{"lug_18", "Rossi D luglio"}}), 0);
         },
         e2, {}, {{"mar_05", "Verdi C"}, {"lug_18", "Rossi D luglio"}}},
        {"the same, 31 December unticked", false,
         [&] {
             cieco();
             EXPECT_EQ(apreESalva({{"lug_18", "Rossi D luglio"}}), 0);
         },
         e2, {}, {{"mar_05", "Verdi C"}, {"lug_18", "Rossi D luglio"}, {"dic_31", ""}}, false, {},
         {QStringLiteral("Prenotazione del 31 dicembre")}},
        {"cut, stored blind, 18 July booked by one that read it whole, then the note deleted", false,
         [&] {
             cieco();
             EXPECT_EQ(apreESalva({{"lug_18", "Rossi D luglio"}}), 0);
             QFile::remove(nota());
         },
         e2, {}, {{"mar_05", "Verdi C"}, {"lug_18", "Rossi D luglio"}}},
        {"cut, stored blind, put back by another, then 18 July booked again", false,
         [&] {
             cieco();
             EXPECT_EQ(rimette(), 0);
             EXPECT_EQ(apreESalva({{"lug_18", "Rossi D luglio"}}), 0);
         },
         {}, {}, {{"mar_05", "Verdi C"}, {"lug_18", "Rossi D luglio"}}},
        // A freeing after a blind store cannot be told from its loss: asked, in
        // the words of the blind store, each day on its own.
        {"cut, stored blind, put back by another, then 18 July freed", false,
         [&] {
             cieco();
             EXPECT_EQ(rimette(), 0);
             EXPECT_EQ(apreESalva({{"lug_18", ""}}), 0);
         },
         {Riga("18 luglio", "", "Verdi luglio")}, {}, soloC},
        {"hold file deleted, 18 July booked again elsewhere", false,
         [&] {
             QFile::remove(blocco());
             EXPECT_EQ(apreESalva({{"lug_18", "Rossi C luglio"}}), 0);
         },
         {}, {}, {{"lug_18", "Rossi C luglio"}}},
        // The history says what the hold file said.
        {"hold file deleted, 18 July freed elsewhere", false,
         [&] {
             QFile::remove(blocco());
             EXPECT_EQ(apreESalva({{"lug_18", ""}}), 0);
         },
         {}, {}, {{"lug_18", ""}}},
        {"the note read deleted, 18 July booked again elsewhere", true,
         [&] {
             QFile::remove(nota());
             EXPECT_EQ(apreESalva({{"lug_18", "Rossi C luglio"}}), 0);
         },
         {}, {}, {{"lug_18", "Rossi C luglio"}}},
        {"cut, stored blind, its new note deleted", false,
         [&] {
             cieco();
             QFile::remove(nota());
         },
         dopoMarzo, {}, soloC},
        {"cut, stored blind, its new note deleted, then stored by one that read it since", false,
         [&] {
             cieco();
             QFile::remove(nota());
             EXPECT_EQ(apreESalva({}), 0);
         },
         dopoMarzo, {}, soloC},
        {"read with no line of stores; cut, stored blind, its new note deleted, then stored by another", false,
         [&] {
             cieco();
             QFile::remove(nota());
             EXPECT_EQ(apreESalva({}), 0);
         },
         dopoMarzo, {}, soloC, false, [&] { QFile::remove(blocco()); }},
        {"cut, stored blind, its new note emptied", false,
         [&] {
             cieco();
             WriteBytes(nota(), "");
         },
         dopoMarzo, {}, soloC},
        {"cut, stored blind, its new note's last newline cut", false,
         [&] {
             cieco();
             WriteBytes(nota(), ReadBytes(nota()).chopped(1));
         },
         dopoMarzo, {}, soloC},
        {"cut, stored blind, its new note replaced by another year's", false,
         [&] {
             cieco();
             WriteBytes(nota(), "#0123456789abcdef0123456789abcdef\n3244\n");
         },
         dopoMarzo, {}, soloC},
        {"cut, stored blind, the note put back as it was read", true,
         [&] {
             copia = ReadBytes(nota());
             cieco();
             WriteBytes(nota(), copia);
         },
         dopoMarzo, {}, soloC},
        {"cut inside 18 July, stored blind, its new note deleted", false,
         [&] {
             taglia(10340);
             EXPECT_EQ(apreESalva({{"mar_05", "Verdi C"}}), 0);
             QFile::remove(nota());
         },
         {Riga("18 luglio", "Verdi", "Verdi luglio"), Riga("31 dicembre", "", "Fine anno")}, {}, soloC},
        {"emptied, stored blind, its new note deleted", false,
         [&] {
             taglia(0);
             EXPECT_EQ(apreESalva({{"mar_05", "Verdi C"}}), 0);
             QFile::remove(nota());
         },
         {Riga("1 gennaio", "", "Rossi Mario 333 1"), Riga("1 marzo", "", "Bianchi marzo"),
          Riga("18 luglio", "", "Verdi luglio"), Riga("31 dicembre", "", "Fine anno")},
         {}, soloC},
        // The hold file that does not say what the last store left.
        {"cut, stored blind, its note deleted and the hold file cut to its first line", false,
         [&] {
             cieco();
             QFile::remove(nota());
             secondaRiga([](QByteArray) { return QByteArray(); });
         },
         dopoMarzo, {}, soloC},
        {"the same, read with no line of stores", false,
         [&] {
             cieco();
             QFile::remove(nota());
             secondaRiga([](QByteArray) { return QByteArray(); });
         },
         dopoMarzo, {}, soloC, false, [&] { QFile::remove(blocco()); }},
        {"cut, stored blind, its note deleted, the second line cut short of its newline", false,
         [&] {
             cieco();
             QFile::remove(nota());
             secondaRiga([](QByteArray r) { return r.chopped(1); });
         },
         dopoMarzo, {}, soloC},
        {"cut, stored blind, its note deleted, the second line torn 50 bytes into a write", false,
         [&] {
             copiaBlocco = ReadBytes(blocco());
             cieco();
             QFile::remove(nota());
             const QByteArray vecchia = copiaBlocco.mid(copiaBlocco.indexOf('\n') + 1);
             secondaRiga([&](QByteArray r) { return r.left(50) + vecchia.mid(50); });
         },
         dopoMarzo, {}, soloC},
        // A line mixed from two writes: the length of an older one, with the
        // note cut to it.
        {"cut, stored blind, its note's last line cut and the second line's length with it", false,
         [&] {
             cieco();
             const QByteArray n = ReadBytes(nota());
             const QByteArray corta = n.left(n.indexOf('\n') + 1);
             WriteBytes(nota(), corta);
             secondaRiga([&](QByteArray r) {
                 QList<QByteArray> parti = r.split(' ');
                 parti[2] = QByteArray::number(corta.size());
                 return parti.join(' ');
             });
         },
         dopoMarzo, {}, soloC},
        // Another version's stores, which keep no second line and no
        // history: a year they store reads as one changed outside the
        // program, and a day they freed cannot be told from one lost.
        {"18 July booked by a program that keeps no second line", false,
         [&] {
             std::map<int, QByteArray> g = anno;
             g[200] = "Rossi O luglio";
             salvaSenzaSeconda(g, std::nullopt);
         },
         {}, {}, {{"lug_18", "Rossi O luglio"}}, true},
        {"31 December freed by a program that keeps no second line", false,
         [&] {
             std::map<int, QByteArray> g = anno;
             g.erase(366);
             salvaSenzaSeconda(g, std::nullopt);
         },
         {}, {Riga("31 dicembre", "", "Fine anno")}, {}, true},
        {"cut, stored blind by a program that keeps no second line", false,
         [&] { salvaSenzaSeconda({{1, "Rossi Mario 333 1"}, {61, "Bianc"}, {65, "Verdi C"}}, 3244); }, dopoMarzo, {},
         soloC, true},
        // The year put back from the copy taken when A read it: C's store is gone.
        {"cut, stored blind, the year put back", false,
         [&] {
             copia = ReadBytes(file());
             cieco();
             WriteBytes(file(), copia);
         },
         {}, {}, {}, true},
        {"cut, stored blind, the year put back with its hold file", false,
         [&] {
             copia = ReadBytes(file());
             copiaBlocco = ReadBytes(blocco());
             cieco();
             WriteBytes(file(), copia);
             WriteBytes(blocco(), copiaBlocco);
         },
         {}, {}, {}, true},
        {"the year put back with its hold file from a copy older than the year read", false,
         [&] {
             WriteBytes(file(), copia);
             WriteBytes(blocco(), copiaBlocco);
         },
         {}, {}, {{"lug_18", "Verdi luglio"}}, true,
         [&] {
             copia = ReadBytes(file());
             copiaBlocco = ReadBytes(blocco());
             EXPECT_EQ(apreESalva({{"lug_18", "Rossi C luglio"}}), 0);
         }},
        {"put back from a copy older than the year read", false, [&] { WriteBytes(file(), copia); }, {}, {},
         {{"mar_01", "Bianchi marzo"}, {"lug_18", "Verdi luglio"}}, true,
         [&] {
             copia = ReadBytes(file());
             EXPECT_EQ(apreESalva({{"mar_01", "Bianchi B"}, {"lug_18", "Rossi C luglio"}}), 0);
         }},
        // A store between the loss of what was left and this one, by a
        // workstation that opened the year after it.
        {"cut, stored blind, its note deleted and the hold file cut to its first line, then stored by one that "
         "opened it since",
         false, traPerditaESalvataggio([] {}), dopoMarzo, {}, soloC},
        {"the same, with the history deleted too", false, traPerditaESalvataggio([&] { QFile::remove(storia()); }), {},
         dopoMarzo, soloC, false, {}, {}, "che accompagna la scheda, è stato cancellato"},
        {"the same, with the history cut to the line read", false,
         traPerditaESalvataggio([&] { WriteBytes(storia(), copia); }), {}, dopoMarzo, soloC, true, {}, {},
         "è stato rimesso da una copia, cambiato al di fuori del programma"},
        {"the same, with the blind store's statement cut 50 bytes into its line", false,
         traPerditaESalvataggio([&] { WriteBytes(storia(), ReadBytes(storia()).left(copia.size() + 50)); }), {},
         dopoMarzo, soloC, true, {}, {}, "è stato rimesso da una copia, cambiato al di fuori del programma"},
        // The year put back from a copy older than the one read, another
        // workstation saving first: warned, it stores the copy's year.
        {"put back from a copy holding 1 January and 1 March, another saving first", false,
         [&] {
             WriteBytes(file(), copia);
             EXPECT_EQ(apreESalva({{"mar_05", "Verdi C"}}), 0);
         },
         {}, {Riga("18 luglio", "", "Verdi luglio"), Riga("31 dicembre", "", "Fine anno")}, soloC, true,
         copiaPiuVecchia,
         {}, "è stato rimesso da una copia, cambiato al di fuori del programma"},
        {"the same, one that read it with this one saving first", false,
         [&] {
             WriteBytes(file(), copia);
             EXPECT_EQ(rimette(), 0);
         },
         {}, {}, {}, true,
         copiaPiuVecchia},
        // Opened after the year was put back: the store that says so finds
        // the files as this one read them, and 18 July it freed is kept.
        {"put back before it was opened, 18 July freed by the first to store since", false,
         [&] { EXPECT_EQ(apreESalva({{"lug_18", ""}}), 0); }, {}, {}, {{"lug_18", ""}}, false,
         [&] {
             copia = ReadBytes(file());
             archivia(RecordPlanning({{1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}, {200, "Verdi luglio"}}));
             WriteBytes(file(), copia);
         }},
        // What a blind store by an earlier program says only in the note,
        // the note gone: the note is as the last statement left it no more.
        {"cut inside 18 July, stored blind; cut inside 1 March, stored blind by 04dd146; the note deleted", false,
         [&] {
             taglia(10340);
             EXPECT_EQ(apreESalva({{"mar_05", "Verdi C"}}), 0);
             taglia(3250);
             daVersione(Versione::v04dd146, 62, "Gialli V");
             QFile::remove(nota());
         },
         {Riga("18 luglio", "", "Verdi luglio"), Riga("31 dicembre", "", "Fine anno")},
         {Riga("1 marzo", "Bianc", "Bianchi marzo")}, {{"mar_02", "Gialli V"}}, false, {}, {},
         "che accompagna la scheda, è stato cancellato"},
        // A history with a line damaged is begun anew by the next store: a
        // reading made since is not told of it again.
        {"the history damaged and stored since; 31 December freed by 04dd146, then 5 March booked", false,
         [&] {
             daVersione(Versione::v04dd146, 366, "");
             EXPECT_EQ(apreESalva({{"mar_05", "Verdi D"}}), 0);
         },
         {}, {}, {{"dic_31", ""}, {"mar_05", "Verdi D"}}, false,
         [&] {
             QByteArray s = ReadBytes(storia());
             s[20] = char(s[20] ^ 1);
             WriteBytes(storia(), s);
             EXPECT_EQ(apreESalva({}), 0);
         }},
        // Read with the history damaged: the year must be as read.
        {"the history damaged, then the year put back from a copy holding 1 January and 1 March", false,
         [&] { WriteBytes(file(), copia); }, {}, {Riga("18 luglio", "", "Verdi luglio"), Riga("31 dicembre", "", "Fine anno")},
         {}, true,
         [&] {
             copiaPiuVecchia();
             QByteArray s = ReadBytes(storia());
             s[20] = char(s[20] ^ 1);
             WriteBytes(storia(), s);
         },
         {}, "è stato rimesso da una copia, cambiato al di fuori del programma"},
        // A line of stores begun anew by an earlier program: it could not
        // check the year against what this program left.
        {"the hold file deleted, the year put back from a copy, 5 March booked by 04dd146", false,
         [&] {
             QFile::remove(blocco());
             WriteBytes(file(), copia);
             daVersione(Versione::v04dd146, 65, "Verdi C");
         },
         {}, {Riga("18 luglio", "", "Verdi luglio"), Riga("31 dicembre", "", "Fine anno")}, soloC, false,
         copiaPiuVecchia,
         {}, "che accompagna la scheda, è stato cancellato"},
        // An earlier program's store, then the year put back as it was before it.
        {"5 March booked by 04dd146, the year put back as this program left it", false,
         [&] { WriteBytes(file(), copia); }, {}, {Riga("5 marzo", "", "Verdi V")}, {}, true,
         [&] {
             copia = ReadBytes(file());
             daVersione(Versione::v04dd146, 65, "Verdi V");
         },
         {}, "è stato rimesso da una copia, cambiato al di fuori del programma"},
        // A cut the year holds as left in every part it holds whole: the
        // store is blind from there, and what it changed before is its own.
        {"cut inside 18 July, 1 March freed by the one that stores it blind", false,
         [&] {
             taglia(10340);
             EXPECT_EQ(apreESalva({{"mar_01", ""}}), 0);
         },
         {Riga("18 luglio", "Verdi", "Verdi luglio"), Riga("31 dicembre", "", "Fine anno")}, {}, {{"mar_01", ""}}},
        // A day changed here that a blind store left cut: stored as changed here, unasked.
        {"cut, stored blind, 1 March freed here", false, cieco,
         {Riga("18 luglio", "", "Verdi luglio"), Riga("31 dicembre", "", "Fine anno")}, {}, soloC, false, {}, {},
         nullptr, {{"mar_01", ""}}},
        // Read with a note and no history: an earlier program's blind store
        // known only to the note, the note deleted, stored since by another.
        {"read with no history, stored blind by 04dd146, the note deleted, 2 March booked by 2581799", false,
         [&] {
             taglia(3250);
             daVersione(Versione::v04dd146, 65, "Verdi C");
             QFile::remove(nota());
             daVersione(Versione::v2581799, 62, "Gialli V");
         },
         {}, dopoMarzo, {{"mar_05", "Verdi C"}, {"mar_02", "Gialli V"}}, false,
         [&] {
             nessunFile();
             WriteBytes(nota(), "#00112233445566778899aabbccddeeff\n18850\n");
         },
         {}, "che accompagna la scheda, è stato cancellato"},
        // A statement changed in place does not pass its check.
        {"cut, stored blind, its statement's offset changed in place and the note deleted", false,
         [&] {
             cieco();
             QFile::remove(nota());
             WriteBytes(storia(), ReadBytes(storia()).replace(" 3244 ", " 9244 "));
         },
         {}, dopoMarzo, soloC, false, {}, {}, "che accompagna la scheda, è stato cancellato"},
        // The note as the last statement left it: a store stopped before its
        // year after an earlier program's blind store, then the note deleted.
        {"cut inside 18 July, stored blind by 2581799, a store stopped before its year, the note deleted", false,
         [&] {
             taglia(10340);
             daVersione(Versione::v2581799, 65, "Verdi C");
             EXPECT_EQ(fermato(1, 20), 1);
             QFile::remove(nota());
         },
         {}, {Riga("18 luglio", "Verdi ", "Verdi luglio"), Riga("31 dicembre", "", "Fine anno")}, soloC, false, {}, {},
         "che accompagna la scheda, è stato cancellato"},
        // A store stopped inside a write leaves the statement before it.
        {"31 December freed, then a store stopped 50 bytes into its statement", false,
         liberatoEFermato(0, 50, 1),
         {}, {}, {{"dic_31", ""}}},
        {"a store stopped 50 bytes into its statement, then 31 December freed", false,
         [&] {
             EXPECT_EQ(fermato(0, 50), 1);
             EXPECT_EQ(apreESalva({{"dic_31", ""}}), 0);
         },
         {}, {}, {{"dic_31", ""}}},
        {"31 December freed, then a store stopped 20 bytes into its year", false,
         liberatoEFermato(1, 20, 1),
         {}, {}, {{"dic_31", ""}}},
        {"31 December freed, then a store that frees 1 January stopped 20 bytes into its second line", false,
         liberatoEFermato(3, 20, 0),
         {}, {}, {{"dic_31", ""}, {"gen_01", ""}}},
        // One write failing alone, the line that says its year is in place:
        // the store went through, and the next one finds the files as it left them.
        {"31 December freed, then a store that frees 1 January whose line saying its year is in place fails alone",
         false,
         liberatoEFermato(2, 0, 0, true),
         {}, {}, {{"dic_31", ""}, {"gen_01", ""}}},
        {"the same, its second line failing alone", false,
         liberatoEFermato(3, 0, 0, true),
         {}, {}, {{"dic_31", ""}, {"gen_01", ""}}},
        // Read with no history; a store of this program since, then every
        // file put back as it was when read but the year's last change: no
        // store that says what it left was made since the reading.
        {"read with no history after cb7228e's store, everything put back as before it", false,
         [&] {
             EXPECT_EQ(apreESalva({}), 0);
             WriteBytes(file(), copia);
             WriteBytes(blocco(), copiaBlocco);
             QFile::remove(storia());
         },
         {}, {Riga("5 marzo", "", "Verdi V")}, {}, true,
         [&] {
             nessunFile();
             daVersione(Versione::v2581799, 2, "Gialli");
             copia = ReadBytes(file());
             copiaBlocco = ReadBytes(blocco());
             daVersione(Versione::cb7228e, 65, "Verdi V");
         },
         {}, "è stato rimesso da una copia, cambiato al di fuori del programma"},
        // The files each earlier program's store leaves.
        {"18 July booked by 04dd146", false, [&] { daVersione(Versione::v04dd146, 200, "Rossi O luglio"); }, {}, {},
         {{"lug_18", "Rossi O luglio"}}},
        {"31 December freed by 04dd146", false, [&] { daVersione(Versione::v04dd146, 366, ""); }, {}, {},
         {{"dic_31", ""}}},
        {"cut, stored blind by 04dd146", false,
         ciecoDa(Versione::v04dd146), dopoMarzo, {}, soloC},
        {"31 December freed by 2581799", false, [&] { daVersione(Versione::v2581799, 366, ""); }, {}, {},
         {{"dic_31", ""}}},
        {"cut, stored blind by 2581799", false,
         ciecoDa(Versione::v2581799), dopoMarzo, {}, soloC},
        {"18 July freed by cb7228e", false, [&] { daVersione(Versione::cb7228e, 200, ""); }, {},
         {Riga("18 luglio", "", "Verdi luglio")}, {}, true, {}, {},
         "è stato rimesso da una copia, cambiato al di fuori del programma o salvato da una versione precedente"},
        {"04dd146 finds the files disagreeing and begins them anew", false,
         [&] {
             secondaRiga([](QByteArray r) { return r.replace(0, 1, "y"); });
             daVersione(Versione::v04dd146, 366, "");
         },
         {}, {Riga("31 dicembre", "", "Fine anno")}, {}, false, {}, {}, "ha trovato in disaccordo i file"},
        // A year with no file beside it: an earlier program begins the line
        // of stores where there was none, having read the year.
        {"no file beside the year, 31 December freed by cb7228e", false,
         [&] { daVersione(Versione::cb7228e, 366, ""); }, {}, {}, {{"dic_31", ""}}, false, nessunFile},
        {"no file beside the year, 31 December freed by 04dd146", false,
         [&] { daVersione(Versione::v04dd146, 366, ""); }, {}, {}, {{"dic_31", ""}}, false, nessunFile},
        {"no file beside the year, 31 December freed by 2581799", false,
         [&] { daVersione(Versione::v2581799, 366, ""); }, {}, {}, {{"dic_31", ""}}, false, nessunFile},
    };
    const QString avvisoAnno = AvvisoAnno(file());
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ricomincia();
        QFile::remove(file() + QStringLiteral(".danneggiato"));
        if (c.notaPrima)
            WriteBytes(nota(), "#00112233445566778899aabbccddeeff\n18850\n");
        archivia(RecordPlanning(anno));
        if (c.prima)
            c.prima();
        apri();
        Giorni atteso = mostrati();
        c.dopo();
        const QByteArray stirpe = ReadBytes(blocco()).left(ReadBytes(blocco()).indexOf('\n') + 1);
        prenota({{"mar_03", "Neri"}});
        atteso[QStringLiteral("mar_03")] = QStringLiteral("Neri");
        prenota(c.mie);
        for (const auto &[giorno, testo] : c.mie)
            if (testo.isEmpty())
                atteso.erase(giorno);
            else
                atteso[giorno] = testo;
        const bool domanda = !c.persi.isEmpty() || !c.incerti.isEmpty();
        const QStringList avvisi = c.annoCambiato ? QStringList{avvisoAnno} : QStringList{};
        if (domanda) {
            // Esc stores nothing and leaves the planner as it was.
            const Giorni prima = mostrati();
            const QByteArray annoPrima = ReadBytes(file()), bloccoPrima = ReadBytes(blocco()),
                             notaPrima = ReadBytes(nota()), storiaPrima = ReadBytes(storia());
            ui().clear();
            GiorniChiesti chiesti;
            rispondiGiorni(Qt::Key_Escape, &chiesti);
            frmPlanning->cmdSalvaClick();
            EXPECT_EQ(chiesti, (GiorniChiesti{c.persi, c.incerti}));
            if (c.perche) {
                EXPECT_TRUE(m_perche.contains(QString::fromUtf8(c.perche))) << m_perche.toStdString();
            }
            EXPECT_EQ(ui().texts(QStringLiteral("warning")), avvisi);
            EXPECT_EQ(ReadBytes(file()), annoPrima);
            EXPECT_EQ(ReadBytes(blocco()), bloccoPrima);
            EXPECT_EQ(ReadBytes(nota()), notaPrima);
            EXPECT_EQ(ReadBytes(storia()), storiaPrima);
            EXPECT_EQ(mostrati(), prima);
        }
        for (const auto &[giorno, testo] : c.archiviati)
            if (testo.isEmpty())
                atteso.erase(giorno);
            else
                atteso[giorno] = testo;
        ui().clear();
        GiorniChiesti chiesti;
        rispondiGiorni(Qt::Key_Return, &chiesti, c.togli);
        frmPlanning->cmdSalvaClick();
        if (domanda) {
            EXPECT_EQ(chiesti, (GiorniChiesti{c.persi, c.incerti}));
        } else {
            EXPECT_EQ(ui().modalScripts.size(), 1u) << "asked";
        }
        ui().modalScripts.clear();
        EXPECT_EQ(ui().texts(QStringLiteral("warning")), avvisi);
        EXPECT_TRUE(ui().texts(QStringLiteral("confirmation")).isEmpty()) << ui().texts().join(u'|').toStdString();
        EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty()) << ui().texts().join(u'|').toStdString();
        EXPECT_EQ(archiviati(), atteso);
        EXPECT_EQ(mostrati(), atteso);
        // A store never begins a line of stores where there is one: a program
        // that reads the first line alone sees no new one.
        if (!stirpe.isEmpty()) {
            EXPECT_EQ(ReadBytes(blocco()).left(stirpe.size()), stirpe);
        }
        // What is stored is the new starting point: the next store asks nothing.
        ui().clear();
        frmPlanning->cmdSalvaClick();
        EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
        EXPECT_EQ(archiviati(), atteso);
    }
}

// Two safeties of the files beside the year, through the store itself: a
// store after a new year's first one, and a note's line read before its
// newline arrived.
TEST_F(SalvaPlanningTest, AStoreAfterANewYearsFirstAndANoteLineReadWithoutItsNewlineAreNotLostUnseen)
{
    SetLockWait(500);
    const int luglio = OffsetSlot(200);
    const auto giorno = [](TRecPlanning &r, const QString &testo) { r.Giorni[199] = testo; };
    {
        SCOPED_TRACE("a new year: another stores a day, the year is emptied, this one stores");
        ricomincia();
        TRecPlanning a, b;
        LetturaPlanning lettoA, lettoB;
        ASSERT_EQ(LeggiPlanning(file(), a, &lettoA), EsitoPlanning::Vuoto);
        ASSERT_EQ(LeggiPlanning(file(), b, &lettoB), EsitoPlanning::Vuoto);
        giorno(b, QStringLiteral("Rossi B"));
        UnionePlanning u = UnisciPlanning(file(), b, lettoB, {}, {});
        ASSERT_EQ(u.esito, EsitoUnione::Scritto);
        lettoB = u.letto;
        WriteBytes(file(), "");
        a.Giorni[62] = QStringLiteral("Neri");
        ASSERT_EQ(UnisciPlanning(file(), a, lettoA, {}, {}).esito, EsitoUnione::Scritto);
        // B is asked about its day, never finds it freed without a word.
        u = UnisciPlanning(file(), b, lettoB, {}, {});
        ASSERT_EQ(u.esito, EsitoUnione::Contese);
        ASSERT_EQ(u.persi.size(), 1u);
        EXPECT_EQ(int(u.persi[0].campo->offset), luglio);
        EXPECT_EQ(u.persi[0].archiviato, QString());
    }
    {
        SCOPED_TRACE("a note line read before its newline, then a store that freed the day");
        ricomincia();
        archivia(RecordPlanning({{200, "Verdi luglio"}}));
        WriteBytes(nota(), "#00112233445566778899aabbccddeeff\n3244");
        TRecPlanning a, e;
        LetturaPlanning lettoA, lettoE;
        ASSERT_EQ(LeggiPlanning(file(), a, &lettoA), EsitoPlanning::Intero);
        WriteBytes(nota(), ReadBytes(nota()) + '\n');
        ASSERT_EQ(LeggiPlanning(file(), e, &lettoE), EsitoPlanning::Intero);
        giorno(e, QString());
        ASSERT_EQ(UnisciPlanning(file(), e, lettoE, {}, {}).esito, EsitoUnione::Scritto);
        const UnionePlanning u = UnisciPlanning(file(), a, lettoA, {}, {});
        ASSERT_EQ(u.esito, EsitoUnione::Contese);
        ASSERT_EQ(u.persi.size(), 1u);
        EXPECT_EQ(int(u.persi[0].campo->offset), luglio);
    }
}
