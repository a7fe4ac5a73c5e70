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
#include "platform/system/FileIo.h"
#include "support/TestEnv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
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
        for (const QString &f : {file(), blocco(), giornale()})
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
    // Books the days and saves: nothing is asked and nothing said.
    void salvaSenzaDomande(const Giorni &giorni)
    {
        prenota(giorni);
        ui().clear();
        rispondiGiorni(Qt::Key_Return);
        frmPlanning->cmdSalvaClick();
        EXPECT_EQ(ui().modalScripts.size(), 1u) << "asked";
        ui().modalScripts.clear();
        EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
    }
    QString m_perche; // the words of the last question's days that cannot be told
    QString blocco() const { return file() + QStringLiteral(".blocco"); }
    QString giornale() const { return file() + QStringLiteral(".giornale"); }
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
        // No store was blind, a new year's first one included.
        EXPECT_FALSE(ReadBytes(giornale()).split(' ').value(5).toLongLong()) << ReadBytes(giornale()).toStdString();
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
        RegistraTenuto(file(), [](QByteArray &b) {
            MettiCampo(b, OffsetSlot(65), "Verdi A");
            MettiCampo(b, OffsetSlot(5), "");
        });
    }
    EXPECT_TRUE(attesa) << "this store never waited for the hold";
    EXPECT_EQ(WaitChildWithin(questa, 60000), 0);
    EXPECT_EQ(archiviati(), (Giorni{{"mar_01", "Rossi"}, {"mar_02", "Bianchi B"}, {"mar_05", "Verdi A"}}));
}

// The year as A showed it, then what happened before A stores (A books 3
// March): every store's change is kept, and a day only the files cannot
// vouch for is asked, set to put back. Each question is answered with Esc
// first, which stores nothing, then with Enter; the next store asks nothing.
TEST_F(SalvaPlanningTest, EveryStoreIsKeptAndOnlyWhatTheFilesCannotVouchForIsAsked)
{
    const std::map<int, QByteArray> anno = {
        {1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}, {200, "Verdi luglio"}, {366, "Fine anno"}};
    // Another workstation opens the year now, changes days and saves,
    // putting back whatever it is asked about: its errors.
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
    // Another workstation that opened the year when A did changes days and
    // saves, putting back whatever it is asked about: its errors.
    const auto salvaDaAllora = [&](const Giorni &giorni) {
        return RunInChild([&] {
            ui().clear();
            prenota(giorni);
            rispondiGiorni(Qt::Key_Return);
            frmPlanning->cmdSalvaClick();
            return int(ui().texts(QStringLiteral("error")).size());
        });
    };
    const auto taglia = [&](qsizetype byte) { WriteBytes(file(), ReadBytes(file()).left(byte)); };
    std::map<QString, std::optional<QByteArray>> copia;
    const auto copiaFile = [&] {
        for (const QString &f : {file(), blocco(), giornale()})
            copia[f] = QFile::exists(f) ? std::optional(ReadBytes(f)) : std::nullopt;
    };
    const auto rimetti = [&](const QStringList &quali, qsizetype tagliaAnno = -1) {
        for (const QString &f : quali) {
            if (!copia[f])
                QFile::remove(f);
            else
                WriteBytes(f, f == file() && tagliaAnno >= 0 ? copia[f]->left(tagliaAnno) : *copia[f]);
        }
    };
    // The journal's line n (from 0) with one byte changed.
    const auto cambiaRiga = [&](int n) {
        QByteArray g = ReadBytes(giornale());
        qsizetype i = 0;
        for (int k = 0; k < n; ++k)
            i = g.indexOf('\n', i) + 1;
        g[i + 5] = char(g[i + 5] ^ 0x01);
        WriteBytes(giornale(), g);
    };
    const auto daVersione = [&](Versione v, int slot, const QByteArray &testo) {
        SalvaDaVersione(v, file(), [&](QByteArray &b) { MettiCampo(b, OffsetSlot(slot), testo); }, slot);
    };
    // C frees 31 December, then danno.
    const auto libera31 = [&](std::function<void()> danno) {
        return std::function<void()>([&, danno] {
            EXPECT_EQ(apreESalva({{"dic_31", ""}}), 0);
            danno();
        });
    };
    // Other stores, the year cut in place at taglio, then B, which read with A, books 2 January.
    const auto taglioPoiB = [&](std::vector<Giorni> altri, qsizetype taglio) {
        return std::function<void()>([&, altri, taglio] {
            for (const Giorni &g : altri)
                EXPECT_EQ(apreESalva(g), 0);
            taglia(taglio);
            EXPECT_EQ(salvaDaAllora({{"gen_02", "B"}}), 0);
        });
    };
    // C frees 1 March; a copy; C books 1 March "T10"; the copy put back cut at taglio.
    const auto t10 = [&](qsizetype taglio) {
        return std::function<void()>([&, taglio] {
            EXPECT_EQ(apreESalva({{"mar_01", ""}}), 0);
            copiaFile();
            EXPECT_EQ(apreESalva({{"mar_01", "T10"}}), 0);
            rimetti({file()}, taglio);
        });
    };
    const QString perAnno = QStringLiteral("è stato cambiato al di fuori del programma");
    const QString perGiornale = QStringLiteral("il giornale che accompagna la scheda");
    const QString riparato = QStringLiteral("è stato ricostruito dal giornale");
    const QString cambiato = QStringLiteral("Le prenotazioni cambiate così sono state mantenute");
    struct Caso {
        const char *nome;
        std::function<void()> dopo;   // after A opened the year
        Giorni archiviati;            // what differs from what A showed, once A stored with Enter
        QStringList persi = {}, incerti = {}; // the days asked: lost by a blind store, or that cannot be told
        QString perche = {};          // words the days that cannot be told are asked with
        QString avviso = {};          // words of A's one warning
        std::function<void()> prima = {}; // before A opens the year
        Giorni mie = {};              // changed by A too, besides 3 March
    };
    const Caso casi[] = {
        // A store over a year cut in place, by a workstation that read it whole.
        {"C books 15 November; the year cut at 11,214; B, which read with A, books 2 January",
         taglioPoiB({{{"nov_15", "C Blu"}}}, 11214), {{"nov_15", "C Blu"}, {"gen_02", "B"}}},
        {"C frees 31 December; the year cut at 11,214; B books 2 January", taglioPoiB({{{"dic_31", ""}}}, 11214),
         {{"dic_31", ""}, {"gen_02", "B"}}},
        {"C books 15 November, D frees 18 July and rebooks 1 January; cut at 1,302; B books 2 January",
         taglioPoiB({{{"nov_15", "C Blu"}}, {{"lug_18", ""}, {"gen_01", "Gialli D"}}}, 1302),
         {{"nov_15", "C Blu"}, {"lug_18", ""}, {"gen_01", "Gialli D"}, {"gen_02", "B"}}},
        {"the year cut at 11,214, nobody stores since", [&] { taglia(11214); }, {}, {}, {}, {}, riparato},
        {"the year emptied", [&] { taglia(0); }, {}, {}, {}, {}, riparato},
        {"the year deleted", [&] { QFile::remove(file()); }, {}, {}, {}, {}, riparato},
        // A copy put back cut short.
        {"C frees 1 March; copy; C books 1 March \"T10\"; the copy put back cut at 3,250", t10(3250),
         {{"mar_01", "T10"}}, {}, {}, {}, riparato},
        {"the same, cut at 3,300", t10(3300), {{"mar_01", "T10"}}, {}, {}, {}, riparato},
        // The year and the hold file put back to what a store found.
        {"copy; C frees 1 January and books 5 March; the year and .blocco put back",
         [&] {
             copiaFile();
             EXPECT_EQ(apreESalva({{"gen_01", ""}, {"mar_05", "Gialli A"}}), 0);
             rimetti({file(), blocco()});
         },
         {{"gen_01", ""}, {"mar_05", "Gialli A"}}, {}, {}, {}, riparato},
        {"copy; C books 5 March; the year put back whole, then stored by B",
         [&] {
             copiaFile();
             EXPECT_EQ(apreESalva({{"mar_05", "Gialli A"}}), 0);
             rimetti({file()});
             EXPECT_EQ(salvaDaAllora({{"gen_02", "B"}}), 0);
         },
         {{"mar_05", "Gialli A"}, {"gen_02", "B"}}},
        // A change made on purpose, where the journal is damaged, deleted or another's.
        {"C frees 31 December; one byte changed in the journal's first line",
         libera31([&] { cambiaRiga(0); }),
         {{"dic_31", ""}}},
        {"C frees 31 December; one byte changed in its last line",
         libera31([&] { cambiaRiga(1); }),
         {{"dic_31", ""}}},
        {"C frees 31 December; the journal deleted",
         libera31([&] { QFile::remove(giornale()); }),
         {{"dic_31", ""}}},
        {"C frees 31 December; the journal emptied",
         libera31([&] { WriteBytes(giornale(), ""); }),
         {{"dic_31", ""}}},
        {"C frees 31 December; the journal cut inside its first line",
         libera31([&] { WriteBytes(giornale(), ReadBytes(giornale()).left(40)); }),
         {{"dic_31", ""}}},
        {"C frees 31 December; the journal replaced by another folder's",
         libera31([&] {
             const QString altra = path(QStringLiteral("altra"));
             QDir().mkpath(altra);
             const QString f = altra + QStringLiteral("/Prenotazioni veicolo targa AB123CD anno 2024.pln");
             WriteBytes(f, RecordPlanning({{200, "Altro"}}));
             ArchiviaAltrove(f, [](QByteArray &b) { MettiCampo(b, OffsetSlot(5), "Altro"); });
             WriteBytes(giornale(), ReadBytes(f + QStringLiteral(".giornale")));
         }),
         {{"dic_31", ""}}},
        {"C frees 31 December; the hold file deleted", libera31([&] { QFile::remove(blocco()); }),
         {{"dic_31", ""}}},
        // What nothing vouches for.
        {"C frees 31 December; the journal and the hold file deleted",
         libera31([&] {
             QFile::remove(giornale());
             QFile::remove(blocco());
         }),
         {}, {}, {Riga("31 dicembre", "", "Fine anno")}, perGiornale},
        // A day changed here is this workstation's, even where it may have been lost.
        {"C frees 31 December; the journal and the hold file deleted; A books 31 December",
         libera31([&] {
             QFile::remove(giornale());
             QFile::remove(blocco());
         }),
         {{"dic_31", "Neri dicembre"}}, {}, {}, {}, {}, {}, {{"dic_31", "Neri dicembre"}}},
        {"copy; C books 5 March; every file put back",
         [&] {
             copiaFile();
             EXPECT_EQ(apreESalva({{"mar_05", "Gialli A"}, {"dic_31", ""}}), 0);
             rimetti({file(), blocco(), giornale()});
         },
         {}},
        {"an earlier version books 5 March and frees 18 July",
         [&] {
             daVersione(Versione::v2581799, 65, "Verdi V");
             daVersione(Versione::v2581799, 200, "");
         },
         {{"mar_05", "Verdi V"}}, {}, {Riga("18 luglio", "", "Verdi luglio")}, perAnno, cambiato},
        {"the year changed outside: 18 July rebooked", [&] {
             QByteArray b = ReadBytes(file());
             MettiCampo(b, OffsetSlot(200), "Neri luglio");
             WriteBytes(file(), b);
         },
         {{"lug_18", "Neri luglio"}}, {}, {}, {}, cambiato},
        {"cut, stored blind by an earlier version with 5 March, its note emptied",
         [&] {
             taglia(3250);
             daVersione(Versione::v04dd146, 65, "Verdi C");
             WriteBytes(file() + QStringLiteral(".parziali"), "");
         },
         {{"mar_05", "Verdi C"}}, {},
         {Riga("1 marzo", "Bianc", "Bianchi marzo"), Riga("18 luglio", "", "Verdi luglio"),
          Riga("31 dicembre", "", "Fine anno")},
         perAnno, cambiato},
        // A reading of a year an earlier version changed, then every file put
        // back to before that change: what it showed is asked.
        {"copy; an earlier version books 5 March; A reads; every file put back",
         [&] { rimetti({file(), blocco(), giornale()}); }, {}, {}, {Riga("5 marzo", "", "Verdi V")}, perGiornale, {},
         [&] {
             copiaFile();
             daVersione(Versione::v2581799, 65, "Verdi V");
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ricomincia();
        archivia(RecordPlanning(anno));
        if (c.prima)
            c.prima();
        apri();
        Giorni atteso = mostrati();
        c.dopo();
        prenota({{"mar_03", "Neri"}});
        prenota(c.mie);
        for (const auto &[giorno, testo] : c.archiviati)
            if (testo.isEmpty())
                atteso.erase(giorno);
            else
                atteso[giorno] = testo;
        atteso[QStringLiteral("mar_03")] = QStringLiteral("Neri");
        const bool chiede = !c.persi.isEmpty() || !c.incerti.isEmpty();
        if (chiede) {
            const Giorni mostratoPrima = mostrati();
            std::map<QString, std::optional<QByteArray>> file;
            for (const QString &f : {this->file(), blocco(), giornale()})
                file[f] = QFile::exists(f) ? std::optional(ReadBytes(f)) : std::nullopt;
            ui().clear();
            GiorniChiesti chiesti;
            rispondiGiorni(Qt::Key_Escape, &chiesti);
            frmPlanning->cmdSalvaClick();
            EXPECT_EQ(chiesti, (GiorniChiesti{c.persi, c.incerti}));
            // The hold file, where it was deleted, is left empty: the hold was taken on it.
            for (const auto &[f, b] : file)
                EXPECT_EQ(QFile::exists(f) ? std::optional(ReadBytes(f)) : std::nullopt,
                          !b && f == blocco() ? std::optional(QByteArray()) : b)
                    << f.toStdString();
            EXPECT_EQ(mostrati(), mostratoPrima);
        }
        ui().clear();
        GiorniChiesti chiesti;
        m_perche.clear();
        rispondiGiorni(Qt::Key_Return, &chiesti);
        frmPlanning->cmdSalvaClick();
        EXPECT_EQ(ui().modalScripts.empty(), chiede) << "asked: " << !ui().modalScripts.empty();
        ui().modalScripts.clear();
        if (chiede) {
            EXPECT_EQ(chiesti, (GiorniChiesti{c.persi, c.incerti}));
            EXPECT_TRUE(m_perche.contains(c.perche)) << m_perche.toStdString();
        }
        const QStringList avvisi = ui().texts(QStringLiteral("warning")) + ui().texts(QStringLiteral("error"));
        if (c.avviso.isEmpty())
            EXPECT_TRUE(avvisi.isEmpty()) << avvisi.join(u'|').toStdString();
        else
            EXPECT_TRUE(avvisi.size() == 1 && avvisi[0].contains(c.avviso)) << avvisi.join(u'|').toStdString();
        EXPECT_EQ(archiviati(), atteso);
        EXPECT_EQ(mostrati(), atteso);
        // The next store neither warns nor asks.
        ui().clear();
        frmPlanning->cmdSalvaClick();
        EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
        EXPECT_EQ(archiviati(), atteso);
        // Read anew, the year shows what is stored.
        apri();
        EXPECT_EQ(mostrati(), atteso);
    }
}

// A store stopped at any of its writes, cut short or failing: what the files
// hold after it is a whole store or none, and the next store, made from an
// older reading, loses nothing and asks nothing.
TEST_F(SalvaPlanningTest, AStoreStoppedAtAnyWriteLosesNothing)
{
    const std::map<int, QByteArray> anno = {{1, "Rossi Mario 333 1"}, {366, "Fine anno"}};
    bool riuscito = false, fallito = false;
    for (int scritture = 0; scritture < 5; ++scritture)
        for (const qint64 parziale : {0, 20, 50}) {
            SCOPED_TRACE(QStringLiteral("%1 writes, then %2 bytes").arg(scritture).arg(parziale).toStdString());
            ricomincia();
            archivia(RecordPlanning(anno));
            apri();
            Giorni atteso = mostrati();
            const int errori = RunInChild([&] {
                ui().clear();
                apri();
                prenota({{"nov_15", "C Blu"}, {"dic_31", ""}});
                FailWrites(scritture, parziale, EIO);
                frmPlanning->cmdSalvaClick();
                FailWrites(-1, 0);
                return int(ui().texts(QStringLiteral("error")).size());
            });
            if (errori == 0) {
                riuscito = true;
                atteso[QStringLiteral("nov_15")] = QStringLiteral("C Blu");
                atteso.erase(QStringLiteral("dic_31"));
            } else {
                fallito = true;
            }
            atteso[QStringLiteral("mar_03")] = QStringLiteral("Neri");
            salvaSenzaDomande({{"mar_03", "Neri"}});
            EXPECT_EQ(archiviati(), atteso);
        }
    EXPECT_TRUE(riuscito && fallito);

    // Stopped once its journal line is on disk, before its year: the line is
    // the store, and the next store gives the year back with it.
    ricomincia();
    archivia(RecordPlanning(anno));
    apri();
    Giorni atteso = mostrati();
    EXPECT_EQ(RunInChild([&] {
                  const BloccoAccanto tenuto(file());
                  QByteArray b = ReadBytes(file());
                  MettiCampo(b, OffsetSlot(320), "C Blu");
                  GiornaleAnno g = GiornaleAnno::Leggi(file(), 18850, false);
                  g.Registra(g.Valuta(ReadBytes(file())), b, std::nullopt);
                  return 0;
              }),
              0);
    prenota({{"mar_03", "Neri"}});
    atteso[QStringLiteral("mar_03")] = QStringLiteral("Neri");
    atteso[QStringLiteral("nov_15")] = QStringLiteral("C Blu");
    ui().clear();
    frmPlanning->cmdSalvaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("warning")).size(), 1u) << ui().texts().join(u'|').toStdString();
    EXPECT_EQ(archiviati(), atteso);
}

// A journal that cannot be read or written stores nothing, and the message
// names it; once it can be, the store goes through.
TEST_F(SalvaPlanningTest, AJournalThatCannotBeWrittenIsNamedAndNothingIsStored)
{
    const QString errore = QStringLiteral("Attenzione: impossibile aggiornare il file ") + giornale()
                           + QStringLiteral(", il giornale in cui sono annotati i salvataggi del planner: le "
                                            "prenotazioni non sono state salvate.\n\r\n\r"
                                            "Accertarsi che il file possa essere letto e scritto e riprovare.");
    struct Caso {
        const char *nome;
        std::function<void()> guasta, ripara;
        QString messaggio;
    };
    const Caso casi[] = {
        {"a folder in its place", [&] { QFile::remove(giornale()); QDir().mkdir(giornale()); },
         [&] { QDir().rmdir(giornale()); }, errore},
        {"a write that fails", [] { FailWrites(0, 0, EIO); }, [] { FailWrites(-1, 0); }, errore},
        // Its line is on disk before the year is written.
        {"a sync that fails", [] { FailSyncs(EIO); }, [] { FailSyncs(0); }, errore},
        {"a full disk", [] { FailWrites(0, 0, ENOSPC); }, [] { FailWrites(-1, 0); },
         QStringLiteral("Attenzione: il disco è pieno: impossibile scrivere il file ") + giornale()
             + QStringLiteral(". Liberare spazio sul disco e riprovare.")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        apriDa({{1, "Rossi"}, {61, "Bianchi marzo"}});
        prenota({{"mar_03", "Neri"}});
        const QByteArray anno = ReadBytes(file()), prima = ReadBytes(giornale());
        ui().clear();
        c.guasta();
        frmPlanning->cmdSalvaClick();
        c.ripara();
        EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{c.messaggio});
        EXPECT_EQ(ReadBytes(file()), anno);
        if (QFileInfo(giornale()).isFile()) {
            EXPECT_EQ(ReadBytes(giornale()), prima);
        }
        ui().clear();
        frmPlanning->cmdSalvaClick();
        EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
        EXPECT_EQ(archiviati(), (Giorni{{"gen_01", "Rossi"}, {"mar_01", "Bianchi marzo"}, {"mar_03", "Neri"}}));
    }
}

// A journal a later version wrote: this version stores nothing and says so;
// the year file is read as it is.
TEST_F(SalvaPlanningTest, ALaterVersionsJournalIsNotWrittenOver)
{
    apriDa({{1, "Rossi"}});
    QByteArray riga = "K2 0123456789abcdef 1 futuro";
    riga += ' ' + QCryptographicHash::hash(riga, QCryptographicHash::Sha1).toHex().left(8) + '\n';
    WriteBytes(giornale(), riga);
    apri();
    EXPECT_EQ(mostrati(), (Giorni{{"gen_01", "Rossi"}}));
    prenota({{"mar_03", "Neri"}});
    const QByteArray anno = ReadBytes(file());
    ui().clear();
    frmPlanning->cmdSalvaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")),
              QStringList{QStringLiteral("Attenzione: il file ") + giornale()
                          + QStringLiteral(" è stato scritto da una versione successiva del programma: le prenotazioni "
                                           "non sono state salvate.\n\r\n\rAggiornare il programma su questa "
                                           "postazione di lavoro.")});
    EXPECT_EQ(ReadBytes(file()), anno);
    EXPECT_EQ(ReadBytes(giornale()), riga);
}

// The journal is written anew as a checkpoint once it passes its size: a save
// never reads more than that, a reading older than the checkpoint still
// merges, and a copy of the year from many stores ago is still known.
TEST_F(SalvaPlanningTest, TheJournalStaysBoundedAndAnOlderReadingStillMerges)
{
    constexpr qsizetype kMassimo = 34000;
    GiornaleAnno::SetDimensioneMassima(kMassimo);
    apriDa({{1, "Rossi"}});
    Giorni atteso = mostrati();
    QByteArray vecchio;
    qsizetype piuLungo = 0;
    for (int i = 0; i < 300; ++i) {
        const int slot = 2 + i % 300;
        ArchiviaAltrove(file(), [&](QByteArray &b) { MettiCampo(b, OffsetSlot(slot), "N" + QByteArray::number(i)); });
        piuLungo = std::max(piuLungo, ReadBytes(giornale()).size());
        if (i == 20)
            vecchio = ReadBytes(file());
    }
    GiornaleAnno::SetDimensioneMassima(0);
    EXPECT_LT(piuLungo, kMassimo + 200);
    EXPECT_GT(piuLungo, kMassimo - 1000);
    WriteBytes(file(), vecchio);
    prenota({{"gen_01", "Bianchi"}});
    ui().clear();
    frmPlanning->cmdSalvaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("warning")).size(), 1u) << ui().texts().join(u'|').toStdString();
    const QByteArray b = ReadBytes(file());
    EXPECT_EQ(LeggiCampo(b, OffsetSlot(1)), QByteArray("Bianchi"));
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(LeggiCampo(b, OffsetSlot(2 + i)), "N" + QByteArray::number(i)) << i;
}

// A year an earlier version left, with a booking, a cancellation and a blind
// store nobody answered: this version reads it as it is, and two workstations
// that opened it store without a question and without a loss.
TEST_F(SalvaPlanningTest, AYearAnEarlierVersionLeftIsReadAsItIsAndNothingIsLost)
{
    for (const Versione v : {Versione::cb7228e, Versione::v04dd146, Versione::v2581799}) {
        SCOPED_TRACE(NomeVersione(v));
        ricomincia();
        WriteBytes(file(), RecordPlanning({{1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}, {200, "Verdi luglio"},
                                           {366, "Fine anno"}}));
        const auto cambia = [&](int slot, const QByteArray &testo) {
            SalvaDaVersione(v, file(), [&](QByteArray &b) { MettiCampo(b, OffsetSlot(slot), testo); }, slot);
        };
        cambia(33, "Prenotato");
        cambia(200, "");
        WriteBytes(file(), ReadBytes(file()).left(3250));
        cambia(65, "Cieco");
        WriteBytes(file() + QStringLiteral(".storia"), "S1 una storia di una versione precedente\n");
        apri();
        const Giorni visti = mostrati();
        EXPECT_EQ(visti, (Giorni{{"gen_01", "Rossi Mario 333 1"}, {"feb_02", "Prenotato"}, {"mar_01", "Bianc"},
                                 {"mar_05", "Cieco"}}));
        ASSERT_EQ(altraPostazione({{"ott_10", "Nuova versione"}}), 0);
        prenota({{"mar_03", "Neri"}});
        ui().clear();
        frmPlanning->cmdSalvaClick();
        EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
        Giorni atteso = visti;
        atteso[QStringLiteral("ott_10")] = QStringLiteral("Nuova versione");
        atteso[QStringLiteral("mar_03")] = QStringLiteral("Neri");
        EXPECT_EQ(archiviati(), atteso);
        EXPECT_TRUE(QFile::exists(file() + QStringLiteral(".parziali")));
        EXPECT_EQ(ReadBytes(file() + QStringLiteral(".storia")), QByteArray("S1 una storia di una versione precedente\n"));
    }
}

// This workstation read the year cut, and shows what it could read of a day:
// another that read it whole puts the day back after a blind store, and this
// one's store never offers the cut text as its own.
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

// This workstation read 1 March cut, with no journal; another stores blind, and a third, which
// read the year whole since, frees 1 March: the cut text is never offered
// back as this workstation's own.
TEST_F(SalvaPlanningTest, ADayReadCutHereAndFreedElsewhereAfterABlindStoreStaysFree)
{
    apriDa({{1, "Rossi Mario 333 1"}, {61, "Bianchi marzo"}, {200, "Verdi luglio"}});
    // Nothing beside it gives the year back.
    QFile::remove(giornale());
    QFile::remove(blocco());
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
    salvaSenzaDomande({{"mar_03", "Neri"}});
    const Giorni atteso = {{"gen_01", "Rossi Mario 333 1"}, {"mar_03", "Neri"}, {"mar_05", "Verdi C"}};
    EXPECT_EQ(archiviati(), atteso);
    EXPECT_EQ(mostrati(), atteso);
}


// Two workstations on one folder save through the planner, each booking a
// day of its own at every save, at once, with and without slow writes: every
// day a save confirmed is stored, and no question is asked.
TEST_F(SalvaPlanningTest, TwoWorkstationsSavingAtOnceKeepEveryConfirmedDay)
{
    for (const int latenza : {0, 3000}) {
        SCOPED_TRACE(latenza);
        apriDa({{1, "Rossi Mario 333 1"}});
        const auto postazione = [&](int w) {
            return StartChild([&, w] {
                SetLockWait(20000);
                SetWriteLatency(latenza);
                QStringList confermati;
                for (int i = 1; i <= 12; ++i) {
                    const QString giorno = QStringLiteral("%1_%2").arg(w ? QStringLiteral("ago") : QStringLiteral("set"))
                                               .arg(i, 2, 10, QLatin1Char('0'));
                    apri();
                    prenota({{giorno, QStringLiteral("P%1 %2").arg(w).arg(i)}});
                    ui().clear();
                    frmPlanning->cmdSalvaClick();
                    if (ui().shown.empty())
                        confermati << giorno;
                }
                WriteBytes(file() + QStringLiteral(".confermati%1").arg(w), confermati.join(u' ').toLatin1());
                return 0;
            });
        };
        const qint64 a = postazione(0), b = postazione(1);
        EXPECT_EQ(WaitChildWithin(a, 120000), 0);
        EXPECT_EQ(WaitChildWithin(b, 120000), 0);
        const Giorni stored = archiviati();
        int confermati = 0;
        for (int w = 0; w < 2; ++w)
            for (const QByteArray &g : ReadBytes(file() + QStringLiteral(".confermati%1").arg(w)).split(' ')) {
                ++confermati;
                const auto it = stored.find(QString::fromLatin1(g));
                EXPECT_TRUE(it != stored.end() && it->second.startsWith(QStringLiteral("P%1 ").arg(w))) << g.toStdString();
            }
        EXPECT_EQ(confermati, 24);
        EXPECT_EQ(stored.at(QStringLiteral("gen_01")), QStringLiteral("Rossi Mario 333 1"));
    }
}
