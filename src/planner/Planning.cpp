/*
 * Shows one vehicle's year as a grid of clickable days and merges the bookings edited there into
 * the year's file. FormShow reads the file named by the menu form, puts each day's text into a
 * hidden label and keeps what was read in m_letto. Archivia later uses that as the base for
 * telling which days were changed here. lib, occ, mem and GiorniPlanner() share one index per day.
 * An empty lblPosizione blocks storing, and closing the form is what normally starts a store.
 */
#include "planner/Planning.h"
#include "platform/Collega.h"
#include "common/controls/Moduli.h"
#include "common/storage/Archive.h"
#include "common/controls/Artwork.h"
#include "common/forms/CambiataAltrove.h"
#include "common/text/Date.h"
#include "common/messages/ErroriFile.h"
#include "common/messages/FileDanneggiato.h"
#include "common/forms/SchedaForm.h"
#include "common/forms/Registro.h"
#include "common/text/Testo.h"
#include "planner/AnteprimaPlanning.h"
#include "planner/ArchivioPlanning.h"
#include "planner/GiorniPersi.h"
#include "planner/GiorniPlanner.h"
#include "planner/Giorno.h"
#include "planner/Intervallo.h"
#include "planner/MenuDisponibili.h"
#include "planner/RiepPrenotazioni.h"
#include "planner/StampaPlanning.h"
#include "common/forms/Navigazione.h"
#include "common/forms/Passi.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <memory>

// The menu form writes the year, caption and vehicle through this pointer before it opens the
// planner, so the form must exist by then.
TfrmPlanning *frmPlanning = nullptr;

namespace {

const QColor kBlu(0x1F, 0x4E, 0x9A);

// The day number on a lavender tile (free) or a red one (booked), 24 x 33.
QPixmap Cella(int giorno, bool prenotato)
{
    // One picture per state and day number, drawn at first use and then shared: the free tile 5 is
    // drawn once for all twelve months. The day must lie between 1 and 31, as it indexes the array
    // directly.
    static QPixmap cache[2][31];
    QPixmap &pm = cache[prenotato][giorno - 1];
    if (pm.isNull()) {
        pm = QPixmap(24, 33);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(prenotato ? QColor(0xFF, 0x9A, 0x9E) : QColor(Qt::white), 1.5));
        p.setBrush(prenotato ? QColor(0xFE, 0x05, 0x10) : QColor(0xD9, 0xD2, 0xF0));
        p.drawRoundedRect(QRectF(1, 1, 22, 31), 3, 3);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(12);
        p.setFont(f);
        p.setPen(prenotato ? QColor(Qt::white) : QColor(0x3A, 0x24, 0x8C));
        p.drawText(QRectF(0, 0, 24, 33), Qt::AlignCenter, QString::number(giorno));
    }
    return pm;
}

// A command picture: its name in white capitals on a blue rounded tile.
QPixmap Pulsante(const QString &testo, const QColor &colore, int larghezza)
{
    QPixmap pm(larghezza, 43);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    // The tile is drawn one pixel inside the picture, so its smoothed edge is not cut off.
    p.drawRoundedRect(QRectF(1, 1, larghezza - 2, 41), 8, 8);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, larghezza, 43), Qt::AlignCenter, testo);
    return pm;
}

QLineEdit *CampoVeicolo(QWidget *parent, const QString &nome, int lunghezza)
{
    auto *e = MakeEdit(parent, nome);
    e->setReadOnly(true);
    // The limit also cuts text set by code, not only typed text.
    e->setMaxLength(lunghezza);
    SetFontOf(e, QStringLiteral("Verdana"), 12, true);
    // Read-only: always the alice-blue field with a sky-blue border, focused or not.
    e->setStyleSheet(QStringLiteral("QLineEdit { background: #F0F8FF; border: 1px solid #87CEEB; }"));
    return e;
}

// What a store does with a year found cut while the planner showed it.
const QString kDanneggiatoAlSalvataggio =
    QStringLiteral("per i giorni che non è stato possibile leggere sono salvate le prenotazioni mostrate nel planner.");

// The warning of a store that found the year in a state no store left.
QString AvvisoAnnoCambiato(const QString &file)
{
    return QStringLiteral("Attenzione: il file ") + file
           + QStringLiteral(" è stato cambiato al di fuori del programma o da una versione precedente del programma. "
                            "Le prenotazioni cambiate così sono state mantenute: controllare il planner.");
}

// What a store says of a year it gave back whole from the journal.
QString AvvisoAnnoRiparato(const QString &file, const std::optional<QString> &copia)
{
    // The copy has three cases: no value adds nothing, an empty string says that no copy could be
    // kept, and a path tells where the copy is.
    return QStringLiteral("Attenzione: il file ") + file
           + QStringLiteral(" era danneggiato o era stato rimesso da una copia: è stato ricostruito dal giornale "
                            "delle prenotazioni, senza perdere alcuna prenotazione salvata.")
           + (!copia ? QString()
              : copia->isEmpty()
                  ? QStringLiteral("\n\r\n\rNon è stato possibile conservare una copia del file come era.")
                  : QStringLiteral("\n\r\n\rUna copia del file come era è conservata in ") + *copia
                        + QStringLiteral("."));
}

// The error of a store that could not read or write the year's journal.
QString ErroreGiornale(const EGiornalePlanning &e)
{
    // A full disk gets the general write error, which names the real cause; other causes get the
    // journal's own message.
    if (const auto *pieno = std::get_if<EDiscoPieno>(&e.causa))
        return ErroreScrittura(e.file, *pieno);
    return QStringLiteral("Attenzione: impossibile aggiornare il file ") + e.file
           + QStringLiteral(", il giornale in cui sono annotati i salvataggi del planner: le prenotazioni non sono "
                            "state salvate.\n\r\n\r"
                            "Accertarsi che il file possa essere letto e scritto e riprovare.");
}

// The error of a store that found the journal of a later version of the program.
QString ErroreVersione(const EVersionePlanning &e)
{
    return QStringLiteral("Attenzione: il file ") + e.file
           + QStringLiteral(" è stato scritto da una versione successiva del programma: le prenotazioni non sono "
                            "state salvate.\n\r\n\rAggiornare il programma su questa postazione di lavoro.");
}

const QString kSuggerimento =
    QStringLiteral("Fai clic sul numero del giorno per inserire o cancellare una prenotazione.");

// The grid's section, blue fading to white in a white border. Painted here: a
// style sheet on it would style each of the day cells it holds.
class SezioneGriglia : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient sfondo(0, 0, 0, height());
        sfondo.setColorAt(0, QColor(0x42, 0x7A, 0xA8));
        sfondo.setColorAt(1, Qt::white);
        p.fillRect(rect(), sfondo);
        p.setPen(Qt::white);
        // An outline one pixel wide reaches one pixel beyond its rectangle at the right and
        // bottom, so the rectangle is shrunk to keep those sides visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

// Builds the whole form in one go by running all the queued steps. A form made with APassi has no
// day cells and no click handlers until its steps have run.
TfrmPlanning::TfrmPlanning(QWidget *owner) : TfrmPlanning(owner, APassi{}) { m_passi.Completa(); }

// Only the frame is built here: commands, header and month captions. The day cells and the final
// wiring are queued in m_passi, so that the long part can be spread out.
TfrmPlanning::TfrmPlanning(QWidget *owner, APassi) : TForm(owner)
{
    SetCaption(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Planner prenotazioni"));
    SetMaximised(true);
    SetGradient(QColor(0x42, 0x7A, 0xA8), Qt::white);
    resize(1016, 713);
    panContainer = CentredPanel(this, 995, 692);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    auto *lay = new QVBoxLayout(panContainer);
    lay->setContentsMargins(16, 8, 16, 8);
    lay->setSpacing(6);

    panInfo = MakeLabel(panContainer, QStringLiteral("panInfo"),
                        QStringLiteral("Pronto per archiviare una nuova scheda..."));
    TestoDiStato(panContainer, panInfo, QString());

    // Commands.
    auto comando = [this](const char *nome, const QPixmap &pm, const char *stato) {
        auto *c = MakePicture(panContainer, QString::fromLatin1(nome), pm);
        TestoDiStato(c, panInfo, QString::fromUtf8(stato));
        return c;
    };
    auto *icoTitolo = MakePicture(panContainer, QStringLiteral("icoTitolo"), TitlePixmap(QStringLiteral("PLANNER"), 200, 43));
    icoTitolo->setCursor(Qt::ArrowCursor);
    cmdIntervallo = comando("cmdIntervallo", Pulsante(QStringLiteral("INTERVALLO"), kBlu, 135),
                            "Prenota intervallo di tempo.");
    cmdRiepilogo = comando("cmdRiepilogo", Pulsante(QStringLiteral("RIEPILOGO"), kBlu, 135),
                           "Visualizza il riepilogo delle prenotazioni registrate.");
    cmdAnteprima = comando("cmdAnteprima", Pulsante(QStringLiteral("ANTEPRIMA"), kBlu, 135),
                           "Visualizza l'anteprima di stampa del planning corrente.");
    cmdStampa = comando("cmdStampa", Pulsante(QStringLiteral("STAMPA"), kBlu, 135),
                        "Stampa il planning corrente.");
    cmdGuida = comando("cmdGuida", Pulsante(QStringLiteral("?"), kBlu, 43), "Visualizza la guida in linea.");
    cmdEsci = comando("cmdEsci", Pulsante(QStringLiteral("ESCI"), QColor(0xC0, 0x30, 0x30), 80),
                      "Esci da questa schermata di lavoro.");
    cmdNuovo = comando("cmdNuovo", QPixmap(), "Prepara la schermata per la registrazione di una nuova scheda.");
    cmdSalva = comando("cmdSalva", QPixmap(), "Salva la scheda corrente in archivio.");
    // These two commands stay hidden and outside the layout. Their work is still used: FormShow
    // calls cmdNuovoClick itself, and closing stores through Archivia.
    cmdNuovo->hide();
    cmdSalva->hide();
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(icoTitolo);
    comandi->addSpacing(12);
    comandi->addWidget(GruppoComandi(panContainer, {cmdIntervallo, cmdRiepilogo, cmdAnteprima, cmdStampa}, panInfo));
    comandi->addStretch();
    comandi->addWidget(cmdGuida);
    comandi->addWidget(cmdEsci);
    lay->addLayout(comandi);

    // Year and vehicle.
    auto *testata = new QHBoxLayout;
    auto *icoAnno = Named<QWidget>(panContainer, QStringLiteral("icoAnno"));
    icoAnno->setAttribute(Qt::WA_StyledBackground);
    icoAnno->setStyleSheet(QStringLiteral("#icoAnno { background: #1F4E9A; border-radius: 6px; }"));
    icoAnno->setFixedSize(210, 56);
    auto *al = new QHBoxLayout(icoAnno);
    auto *lblAnno = MakeLabel(icoAnno, QStringLiteral("lblAnno"), QStringLiteral("ANNO:"));
    lblAnno->setStyleSheet(QStringLiteral("color: white;"));
    SetFontOf(lblAnno, QStringLiteral("Verdana"), 14, true);
    txtAnno = MakeLabel(icoAnno, QStringLiteral("txtAnno"), QStringLiteral("ANNO"));
    txtAnno->setStyleSheet(QStringLiteral("color: yellow;"));
    SetFontOf(txtAnno, QStringLiteral("Verdana"), 23, true);
    al->addWidget(lblAnno);
    al->addWidget(txtAnno, 1);
    testata->addWidget(icoAnno);
    txtVeicolo = CampoVeicolo(panContainer, QStringLiteral("txtVeicolo"), 50);
    txtMarca = CampoVeicolo(panContainer, QStringLiteral("txtMarca"), 50);
    txtModello = CampoVeicolo(panContainer, QStringLiteral("txtModello"), 50);
    txtTarga = CampoVeicolo(panContainer, QStringLiteral("txtTarga"), 30);
    const std::pair<QLineEdit *, const char *> campi[] = {
        {txtVeicolo, "Tipo veicolo:"}, {txtMarca, "Marca:"}, {txtModello, "Modello:"}, {txtTarga, "Targa:"}};
    int n = 0;
    for (const auto &[edit, didascalia] : campi) {
        auto *col = new QVBoxLayout;
        col->setSpacing(2);
        // The captions are named by a counter padded to three digits, from lblCampo001 for the
        // vehicle type to lblCampo004 for the plate.
        auto *l = MakeLabel(panContainer, QStringLiteral("lblCampo%1").arg(++n, 3, 10, QLatin1Char('0')),
                            QString::fromUtf8(didascalia));
        l->setStyleSheet(QStringLiteral("color: white;"));
        SetFontOf(l, QStringLiteral("Verdana"), 10, true);
        l->setBuddy(edit);
        col->addWidget(l);
        col->addWidget(edit);
        testata->addLayout(col, 1);
    }
    lay->addLayout(testata);

    // The grid: a row per month, a column per day.
    auto *shpSezione01 = Named<SezioneGriglia>(panContainer, QStringLiteral("shpSezione01"));
    m_sezione = shpSezione01;
    // The size follows from the grid: 140 for the captions, 31 days of 24, 31 gaps of 2 and
    // margins of 16 make 962. In height, 12 rows of 33, 11 gaps of 7 and 16 of margins make 489,
    // within the 490 set. Change cells, gaps or margins and this size must change too.
    shpSezione01->setFixedSize(962, 490);
    auto *griglia = new QGridLayout(shpSezione01);
    m_griglia = griglia;
    griglia->setContentsMargins(8, 8, 8, 8);
    griglia->setHorizontalSpacing(2);
    griglia->setVerticalSpacing(7);
    griglia->setColumnMinimumWidth(0, 140);
    for (int m = 1; m <= 12; ++m) {
        const QString codice = NomeMese(m).left(3);
        auto *tit = MakePicture(shpSezione01, QStringLiteral("tit") + codice.left(1).toUpper() + codice.mid(1),
                                CaptionPixmap(UpperAZ(NomeMese(m)) + u':', kBlu, 136, 33));
        tit->setCursor(Qt::ArrowCursor);
        // Column 0 holds the month, which leaves columns 1 to 31 for creaGiorni to use the day
        // number itself as the column.
        griglia->addWidget(tit, m - 1, 0, Qt::AlignLeft);
    }
    panMemGiorni = Named<QWidget>(panContainer, QStringLiteral("panMemGiorni"));
    panMemGiorni->hide();
    const auto &giorni = GiorniPlanner();
    // The three lists grow together, month by month, and creaGiorni takes their present size as
    // the place to go on from.
    lib.reserve(giorni.size());
    occ.reserve(giorni.size());
    mem.reserve(giorni.size());
    // The days a month per step.
    for (int m = 1; m <= 12; ++m)
        m_passi.Aggiungi([this, m] { creaGiorni(m); });
    // Queued last, so the section joins the page only when its cells are there. lblPosizione is
    // also made here, and FormShow and Archivia use it, so the form must not be shown or closed
    // before this step has run.
    m_passi.Aggiungi([this, lay] {
        lay->addWidget(m_sezione, 0, Qt::AlignHCenter);
        lay->addStretch();
        lay->addWidget(BarraStato(panContainer, panInfo));
        lblPosizione = HiddenLabel(panContainer, QStringLiteral("lblPosizione"), QStringLiteral("1"));

        const std::pair<ClickLabel *, void (TfrmPlanning::*)()> handlers[] = {
            {cmdIntervallo, &TfrmPlanning::cmdIntervalloClick}, {cmdRiepilogo, &TfrmPlanning::cmdRiepilogoClick},
            {cmdAnteprima, &TfrmPlanning::cmdAnteprimaClick},   {cmdStampa, &TfrmPlanning::cmdStampaClick},
            {cmdGuida, &TfrmPlanning::cmdGuidaClick},           {cmdEsci, &TfrmPlanning::cmdEsciClick},
            {cmdNuovo, &TfrmPlanning::cmdNuovoClick},           {cmdSalva, &TfrmPlanning::cmdSalvaClick},
        };
        for (const auto &[picture, handler] : handlers)
            Collega(picture, &ClickLabel::clicked, this, handler);
    });
}

// Moves a form built with APassi one step on: twelve months and the closing step, thirteen in all.
bool TfrmPlanning::ProssimoPasso() { return m_passi.Prossimo(); }

// Starts at the first day not yet made and stops at the first day of another month. Months must
// therefore be asked for in order: with only January made, a call for March meets a February day
// at once and adds nothing.
void TfrmPlanning::creaGiorni(int mese)
{
    const auto &giorni = GiorniPlanner();
    for (int i = int(lib.size()); i < int(giorni.size()) && giorni[std::size_t(i)].mese == mese; ++i) {
        const GiornoPlanner &g = giorni[std::size_t(i)];
        // Both pictures of a day sit in the same grid cell and exactly one is shown at a time; a
        // new day starts as free.
        auto *l = MakePicture(m_sezione, QStringLiteral("lib") + g.suffisso, Cella(g.giorno, false));
        auto *o = MakePicture(m_sezione, QStringLiteral("occ") + g.suffisso, Cella(g.giorno, true));
        o->hide();
        for (ClickLabel *c : {l, o}) {
            c->setFixedSize(24, 33);
            m_griglia->addWidget(c, g.mese - 1, g.giorno);
            TestoDiStato(c, panInfo, kSuggerimento);
            // The handler captures the index by value. It is the position in the shared lists, not
            // the day of the month.
            Collega(c, &ClickLabel::clicked, this, [this, i] { occGiornoClick(i); });
        }
        lib.push_back(l);
        occ.push_back(o);
        // The starting text is only a filler, replaced by the booking or by an empty text when
        // FormShow sets the days.
        mem.push_back(HiddenLabel(panMemGiorni, QStringLiteral("mem") + g.suffisso,
                                  QStringLiteral("mem") + g.suffisso.left(3)));
    }
}

// Read from the menu form at each call, so the path is that of the last vehicle and year opened
// there.
QString TfrmPlanning::Percorso() const { return Trim(frmMenuDisponibili->lblFile->text()); }

// An empty or blank text means a free day; there is no separate flag for it.
void TfrmPlanning::ImpostaGiorno(int giorno, const QString &testo)
{
    const QString t = Trim(testo);
    const bool libero = t.isEmpty();
    const auto i = std::size_t(giorno);
    // Only a change of state touches the pictures.
    if (lib[i]->isHidden() == libero) {
        // The test uses isHidden(), which also holds before the form is on screen, when
        // isVisible() would be false for both pictures. A booked day has lib hidden, so an empty
        // text shows lib and hides occ, while another booking text leaves both alone.
        lib[i]->setVisible(libero);
        occ[i]->setVisible(!libero);
    }
    // This label is the day's real content: Archivia stores from it, not from the pictures.
    mem[i]->setText(t);
}

// A null record frees every day.
void TfrmPlanning::ImpostaGiorni(const TRecPlanning *r)
{
    // A picture shown in a laid-out grid lays the whole grid out again: the
    // grid and its painting are held while the days change, then laid out once.
    const bool aggiorna = m_sezione->updatesEnabled();
    m_sezione->setUpdatesEnabled(false);
    m_griglia->setEnabled(false);
    const auto &giorni = GiorniPlanner();
    // The slot counts from 1 and the record's array from 0, so slot 1 is read from Giorni[0].
    for (int i = 0; i < int(giorni.size()); ++i)
        ImpostaGiorno(i, r ? QString(r->Giorni[giorni[std::size_t(i)].slot - 1]) : QString());
    m_griglia->setEnabled(true);
    // Lays the grid out now, while painting is still held, instead of at a later event.
    m_griglia->activate();
    // Puts back the earlier state rather than switching painting on, so a caller that had already
    // stopped it keeps it stopped.
    m_sezione->setUpdatesEnabled(aggiorna);
}

void TfrmPlanning::cmdNuovoClick()
{
    ImpostaGiorni(nullptr);
    // With the position empty Archivia returns at once, so the emptied grid cannot be written over
    // a year on disk.
    lblPosizione->clear();
    txtVeicolo->setFocus();
}

void TfrmPlanning::FormShow()
{
    txtVeicolo->setText(Trim(frmMenuDisponibili->lblVeicolo->text()));
    txtMarca->setText(Trim(frmMenuDisponibili->lblMarca->text()));
    txtModello->setText(Trim(frmMenuDisponibili->lblModello->text()));
    txtTarga->setText(Trim(frmMenuDisponibili->lblTarga->text()));
    TRecPlanning r;
    EsitoPlanning esito;
    try {
        // Fills r for display and m_letto as the base of the next store; the two must come from
        // the same reading.
        esito = LeggiPlanning(Percorso(), r, &m_letto);
    } catch (const EInOutError &e) {
        // A year that could not be read is never stored over what it holds.
        cmdNuovoClick();
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
        return;
    }
    // The days are set once, from the year read or free.
    ImpostaGiorni(esito == EsitoPlanning::Vuoto ? nullptr : &r);
    txtVeicolo->setFocus();
    // Allows storing again, also after an earlier showing that had blocked it. It comes before the
    // test for a cut year, which clears it once more if the file could not be kept; the days can
    // then be viewed but are not stored.
    lblPosizione->setText(QStringLiteral("1"));
    // A cut year is stored only once its file is kept as it was.
    if (esito == EsitoPlanning::Troncato
        && !AvvisaFileDanneggiato(Percorso(),
                                  QStringLiteral("sono mostrate le prenotazioni che è stato possibile leggere."),
                                  m_letto.record))
        lblPosizione->clear();
}

QString TfrmPlanning::NomeGiorno(const FieldInfo &campo) const
{
    // A day by its booking title and the year, the header fields by their captions.
    constexpr std::size_t giorni = offsetof(TRecPlanning, Giorni), passo = sizeof(TRecPlanning::Giorni[0]);
    // Turns a field's offset back into a day: two day lengths past the start of Giorni gives index
    // 2, the third day. The index is used directly on GiorniPlanner(), so this relies on the days
    // being listed in slot order.
    if (campo.offset >= giorni)
        return GiorniPlanner()[(campo.offset - giorni) / passo].titolo + Trim(txtAnno->text());
    return NomeCampo(findChild<QWidget *>(campo.control), campo);
}

// Gathers the form into a record, then tries to merge it into the stored year until the merge is
// written, the user cancels or an error ends it. The three results matter to FormCloseQuery, which
// treats cancelling and failing differently.
TfrmPlanning::Archiviazione TfrmPlanning::Archivia()
{
    // Nothing may be stored for this year, and that counts as stored, so closing goes on without a
    // question.
    if (Trim(lblPosizione->text()).isEmpty())
        return Archiviazione::Salvata;
    TRecPlanning r;
    const auto &giorni = GiorniPlanner();
    try {
        // A text the file cannot hold is refused by name before the record takes it.
        for (const FieldInfo &f : TRecPlanning::Fields())
            if (!f.control.isEmpty())
                ControllaRegistrabile(f.name, TestoControllo(this, f.control));
        // Each day is checked under its title, so the refusal can name the day whose text does not
        // fit.
        for (std::size_t i = 0; i < giorni.size(); ++i)
            ControllaRegistrabile(Trim(giorni[i].titolo), Trim(mem[i]->text()));
        FormToRecord(this, r);
        // The days are not taken from visible fields but from the hidden labels, each put into its
        // own slot.
        for (std::size_t i = 0; i < giorni.size(); ++i)
            r.Giorni[giorni[i].slot - 1] = Trim(mem[i]->text());
        // Only what was changed here since the year was read goes onto the year
        // stored now. A day changed elsewhere too is asked about, and a year
        // found cut warned about, never under the file's hold; a change made
        // there meanwhile is asked, or warned about, again. Days a store made
        // elsewhere may have lost are asked about apart, each on its own.
        // Annulla (Esc) on a question stores nothing.
        SceltePlanning scelte;
        // Holds the bytes of the cut file the user was last warned about; empty until the first
        // warning.
        QByteArray avvisato;
        UnionePlanning u;
        // Each turn is a full attempt to store. An outcome other than Scritto brings back
        // questions; the answers go into scelte, which is declared outside the loop so that those
        // of earlier turns stay in force.
        while ((u = UnisciPlanning(Percorso(), r, m_letto, scelte, avvisato)).esito != EsitoUnione::Scritto) {
            // The cut year kept as the user was told of it, the next try
            // stores over it if it still holds those bytes.
            if (u.esito == EsitoUnione::Danneggiato) {
                // If the cut file cannot be kept as it was, the store ends here and the file is
                // left alone.
                if (!AvvisaFileDanneggiato(Percorso(), kDanneggiatoAlSalvataggio, u.danneggiato))
                    return Archiviazione::Fallita;
                avvisato = u.danneggiato;
                // A cut year is tried again at once; contested and lost days are looked at only in
                // an outcome without that damage.
                continue;
            }
            const auto nome = [this](const FieldInfo &f) { return NomeGiorno(f); };
            if (!u.contese.empty()) {
                // One answer covers all the days contested in this turn: true takes the text of
                // this form, false the stored one, and no value means that the user cancelled.
                const std::optional<bool> proprio = SostituireCambiateAltroveOAnnulla(u.contese, nome);
                if (!proprio)
                    return Archiviazione::Annullata;
                // The answer is kept together with the stored value it was given for. If that
                // value changes before the next attempt, the old answer can be told apart and the
                // day asked about again.
                for (const CampoCambiato &c : u.contese)
                    scelte[c.campo->offset] = {c.archiviato, *proprio};
            }
            // Asked in the same turn as the contested days, so a single new attempt carries the
            // answers to both.
            if ((!u.persi.empty() || !u.incerti.empty())
                && !ScegliGiorniPersi(this, u.persi, u.incerti, nome, scelte, m_spunteGiorni, u.incerto))
                return Archiviazione::Annullata;
        }
        // Reached only once the year is written: these notices inform the user and do not change
        // the result.
        if (u.annoCambiato)
            MessageDlg(AvvisoAnnoCambiato(Percorso()), TMsgDlgType::mtWarning, mbOK);
        if (u.riparato)
            MessageDlg(AvvisoAnnoRiparato(Percorso(), u.copia), TMsgDlgType::mtWarning, mbOK);
        // The form shows what is stored, other workstations' days included.
        ImpostaGiorni(&u.scritto);
        // What was just stored becomes the new base. With the old one, the next store would take
        // the days already saved for fresh changes.
        m_letto = u.letto;
    } catch (const ETestoNonRegistrabile &e) {
        // This and the failures below report and return without touching the days shown or
        // m_letto, so the user can correct the cause and store again from the same base.
        MessageDlg(AvvisoNonRegistrabile(e), TMsgDlgType::mtWarning, mbOK);
        return Archiviazione::Fallita;
    } catch (const EGiornalePlanning &e) {
        MessageDlg(ErroreGiornale(e), TMsgDlgType::mtError, mbOK);
        return Archiviazione::Fallita;
    } catch (const EVersionePlanning &e) {
        MessageDlg(ErroreVersione(e), TMsgDlgType::mtError, mbOK);
        return Archiviazione::Fallita;
    } catch (const EInOutError &e) {
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
        return Archiviazione::Fallita;
    }
    lblPosizione->setText(QStringLiteral("1"));
    return Archiviazione::Salvata;
}

// The result can be dropped, since Archivia has already told the user of any failure.
void TfrmPlanning::cmdSalvaClick() { Archivia(); }

// Closing stores without asking first. A successful store leaves CanClose as it came in, which
// closeEvent sets to true.
void TfrmPlanning::FormCloseQuery(bool &CanClose)
{
    switch (Archivia()) {
    case Archiviazione::Salvata:
        return;
    case Archiviazione::Annullata:
        // The user stopped the store: the planner stays open as it was.
        CanClose = false;
        return;
    case Archiviazione::Fallita:
        // Only a failed store offers to leave without saving. Yes closes and gives up the unsaved
        // bookings, while any other answer keeps the planner open with them.
        CanClose = MessageDlg(QStringLiteral("Attenzione: le prenotazioni non sono state salvate nel planner.\n\r\n\r"
                                             "Uscire comunque senza salvarle?"),
                              TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
    }
}

void TfrmPlanning::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    Protect([&] { FormCloseQuery(canClose); });
    if (!canClose) {
        // Ignoring the event is what keeps a Qt window open; the base class sees the event only
        // when closing is allowed.
        event->ignore();
        return;
    }
    TForm::closeEvent(event);
}

void TfrmPlanning::FormClose() { TornaAlMenu(this); }

// Leaves through Close(), so the command goes the same way as the window's own close button, store
// included.
void TfrmPlanning::cmdEsciClick() { Close(); }

// Free and booked pictures both lead here; giorno is the index shared by the lists, not the day of
// the month.
void TfrmPlanning::occGiornoClick(int giorno)
{
    const GiornoPlanner &g = GiorniPlanner()[std::size_t(giorno)];
    const QString anno = Trim(txtAnno->text());
    // The grid has the same cells in every year, so this day alone needs checking against the
    // year: 29/02/2024 opens the booking, 29/02/2023 is refused.
    if (g.giorno == 29 && g.mese == 2) {
        const QString data = QStringLiteral("29/02/") + anno;
        if (!DataValida(data)) {
            Avviso(QStringLiteral("Attenzione: la data ") + Trim(data) + QStringLiteral(" non esiste.\n\r\n\r"
                   "Per poter effettuare la prenotazione è necessario indicare una data valida."),
                   TMsgDlgType::mtWarning);
            return;
        }
    }
    // The dialog has this form as its owner, yet the pointer destroys it on return; otherwise each
    // click would leave one more dialog alive until the planner goes.
    auto dlg = std::make_unique<TfrmGiorno>(this);
    dlg->lblMemory->setText(g.chiave);
    dlg->infGiorno->setText(g.titolo + anno);
    dlg->infCamera->setText(Trim(txtMarca->text()) + u' ' + Trim(txtModello->text()));
    dlg->txtPrenotazione->setText(Trim(mem[std::size_t(giorno)]->text()));
    dlg->ShowModal();
}

void TfrmPlanning::cmdIntervalloClick()
{
    auto dlg = std::make_unique<TfrmIntervallo>(this);
    const QString anno = Trim(txtAnno->text());
    // Both ends get the planner's year, as the form and its file hold a single year.
    dlg->lblAnnoInizio->setText(anno);
    dlg->lblAnnoFine->setText(anno);
    dlg->infCamera->setText(Trim(txtMarca->text()) + u' ' + Trim(txtModello->text()));
    // Day and month start out empty, so no date is offered that the user has not chosen.
    for (QComboBox *c : {dlg->txtGiornoInizio, dlg->txtMeseInizio, dlg->txtGiornoFine, dlg->txtMeseFine})
        SvuotaCombo(c);
    dlg->ShowModal();
}

// Neither this command nor the two below it stores first: bookings changed since the last store
// are still only in the form when these windows open.
void TfrmPlanning::cmdRiepilogoClick() { ApriModale<TfrmRiepPrenotazioni>(this); }

void TfrmPlanning::cmdAnteprimaClick() { ApriModale<TfrmAnteprimaPlanning>(this); }

void TfrmPlanning::cmdStampaClick() { ApriModale<TfrmStampaPlanning>(this); }

void TfrmPlanning::cmdGuidaClick()
{
    // Uses the same title and text as the entry screen's help, so the two have to be changed
    // together.
    MostraGuida(this, QStringLiteral("App Planner Prenotazioni"), TestoGuidaPlanner());
}
