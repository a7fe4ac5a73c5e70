/*
 * Builds the common part of a record card: a window with its command buttons, navigation arrows,
 * status text and bound fields, driven by a DefinizioneRegistro. The constructor makes the buttons
 * and a Registro; the derived constructor then makes its special controls, calls CreaCampi, lays
 * things out and calls FineCampi, in that order. After that a click runs a virtual slot, which
 * mostly hands the work to Registro. Registro asks PercorsoArchivio for the file and uses
 * lblPosizione, which this form clears for a new card. With yearly archives, lblFile holds the
 * open year's path and panAvvio takes turns with panContainer.
 */
#include "common/forms/RegistroForm.h"
#include "common/text/Date.h"
#include "common/controls/Moduli.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace {

// What the constructor needs to build one command without code of its own: the member that
// receives the button, the slot for its click, and the default name, caption and status text. The
// member pointers are relative to the class, so one description fits whatever form is being built.
struct Standard {
    QPushButton *TRegistroForm::*membro;
    void (TRegistroForm::*gestore)();
    const char *nome, *testo, *stato;
};

// Looks up the defaults of a command. A new Cmd value needs a case here, otherwise building a form
// that lists it ends in the logic_error below the switch.
Standard standard(Cmd c)
{
    using F = TRegistroForm;
    switch (c) {
    case Cmd::Nuovo:
        return {&F::cmdNuovo, &F::cmdNuovoClick, "cmdNuovo", "Nuovo",
                "Prepara la schermata per la registrazione di una nuova scheda."};
    case Cmd::Duplica:
        return {&F::cmdDuplica, &F::cmdDuplicaClick, "cmdDuplica", "Duplica",
                "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."};
    case Cmd::Allega:
        return {&F::cmdFile, &F::cmdFileClick, "cmdFile", "Allega file", "Allega file alla scheda corrente."};
    case Cmd::Salva:
        return {&F::cmdSalva, &F::cmdSalvaClick, "cmdSalva", "Salva", "Salva la scheda corrente in archivio."};
    case Cmd::Trova:
        return {&F::cmdTrova, &F::cmdTrovaClick, "cmdTrova", "Trova", "Trova una scheda in archivio."};
    case Cmd::Anteprima:
        return {&F::cmdAnteprima, &F::cmdAnteprimaClick, "cmdAnteprima", "Anteprima",
                "Visualizza l'anteprima di stampa."};
    case Cmd::Stampa:
        return {&F::cmdStampa, &F::cmdStampaClick, "cmdStampa", "Stampa", "Stampa la scheda corrente."};
    case Cmd::PDF:
        return {&F::cmdPDF, &F::cmdPDFClick, "cmdPDF", "Crea PDF", "Esporta la scheda in formato PDF."};
    case Cmd::Esporta:
        return {&F::cmdEsporta, &F::cmdEsportaClick, "cmdEsporta", "Esporta archivio",
                "Esporta le schede in archivio in un file di Microsoft Excel."};
    case Cmd::Guida:
        return {&F::cmdGuida, &F::cmdGuidaClick, "cmdGuida", "Guida",
                "Visualizza la pagina della guida sensibile al contesto."};
    case Cmd::Esci:
        return {&F::cmdEsci, &F::cmdEsciClick, "cmdEsci", "Esci", "Esci da questa schermata di lavoro."};
    case Cmd::Primo:
        return {&F::cmdPrimo, &F::cmdPrimoClick, "cmdPrimo", "|<", "Visualizza la prima scheda in archivio."};
    case Cmd::Indietro:
        return {&F::cmdIndietro, &F::cmdIndietroClick, "cmdIndietro", "<",
                "Visualizza la scheda precedente in archivio."};
    case Cmd::Avanti:
        return {&F::cmdAvanti, &F::cmdAvantiClick, "cmdAvanti", ">", "Visualizza la scheda successiva in archivio."};
    case Cmd::Ultimo:
        return {&F::cmdUltimo, &F::cmdUltimoClick, "cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio."};
    }
    throw std::logic_error("unknown register command");
}

// The style sheet selects by object name. A plain background rule would also reach the child
// widgets, so buttons placed on the panel would turn white too.
QWidget *sfondoBianco(QWidget *parent, const QString &nome)
{
    auto *w = Named<QWidget>(parent, nome);
    w->setAutoFillBackground(true);
    w->setStyleSheet(QStringLiteral("QWidget#%1 { background: white; }").arg(nome));
    return w;
}

} // namespace

// The definition is moved into m_def, so the body must read m_def and not the emptied parameter.
// No bound field exists yet when this returns; the derived constructor makes them.
TRegistroForm::TRegistroForm(QWidget *owner, DefinizioneRegistro definizione)
    : TForm(owner), m_def(std::move(definizione))
{
    SetCaption(m_def.titolo);
    SetMaximised(true);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    // Filling the window uses a grid cell without alignment, so the container stretches with the
    // form. Otherwise the form opens 21 pixels larger each way than the container: 995 x 692 gives
    // 1016 x 713.
    if (m_def.riempieFinestra) {
        resize(m_def.contenitore);
        panContainer = new QWidget(this);
        (new QGridLayout(this))->addWidget(panContainer, 0, 0);
    } else {
        resize(m_def.contenitore + QSize(21, 21));
        panContainer = CentredPanel(this, m_def.contenitore.width(), m_def.contenitore.height());
    }
    panContainer->setObjectName(QStringLiteral("panContainer"));

    panInfo = MakeLabel(panContainer, QStringLiteral("panInfo"), m_def.pronto);
    lblPosizione = MakeLabel(panContainer, QStringLiteral("lblPosizione"), QString());
    SetFontOf(lblPosizione, QStringLiteral("Verdana"), 12, true);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setMinimumWidth(56);
    for (QWidget *sfondo : {static_cast<QWidget *>(this), panContainer})
        TestoDiStato(sfondo, panInfo, QString());
    if (m_def.posizioneSvuotaStato)
        TestoDiStato(lblPosizione, panInfo, QString());

    // A copy, so the arrows added below do not alter the definition. An arrow the register lists
    // itself is not added again and keeps its own wording; statiFrecce is then not consulted for
    // it.
    std::vector<ComandoRegistro> comandi = m_def.comandi;
    const Cmd frecce[] = {Cmd::Primo, Cmd::Indietro, Cmd::Avanti, Cmd::Ultimo};
    // statiFrecce may be shorter than four. With two texts, i = 0 and 1 give them to Primo and
    // Indietro, while Avanti and Ultimo get nullptr and so the standard text.
    for (std::size_t i = 0; i < std::size(frecce); ++i)
        if (std::none_of(comandi.begin(), comandi.end(), [&](const ComandoRegistro &c) { return c.quale == frecce[i]; }))
            comandi.push_back({frecce[i], nullptr, i < m_def.statiFrecce.size() ? m_def.statiFrecce[i] : nullptr});
    // A null name, caption or status falls back to the standard one. Commands that are not listed
    // keep a null member, so a register must not use their button pointers.
    for (const ComandoRegistro &c : comandi) {
        const Standard s = standard(c.quale);
        QPushButton *b = Comando(panContainer, QString::fromLatin1(c.nome ? c.nome : s.nome),
                                 QString::fromUtf8(c.testo ? c.testo : s.testo), panInfo,
                                 QString::fromUtf8(c.stato ? c.stato : s.stato));
        this->*s.membro = b;
        // The slot is reached through a pointer to a virtual member, so a click runs the derived
        // register's override although the connection is made in the base constructor.
        Collega(b, &QPushButton::clicked, this, s.gestore);
    }

    // The path is a callback because it can change while the form lives: opening another year
    // changes lblFile. Being virtual, PercorsoArchivio also resolves to the register's override
    // when called later.
    m_registro = std::make_unique<Registro>(this, m_def.record, [this] { return PercorsoArchivio(); }, lblPosizione);
    if (!m_def.inserita.isEmpty())
        m_registro->SetMessaggioInserimento(m_def.inserita);
}

// Goes through the record's fields and makes the controls that do not exist yet. Special controls
// must therefore be made before this call, under the name the field gives, or a plain edit takes
// their place.
void TRegistroForm::CreaCampi()
{
    IndiceControlli controlli(this);
    for (const FieldInfo &f : *m_def.record.campi) {
        if (f.control.isEmpty() || controlli.Contiene(f.control))
            continue;
        // The name's prefix picks the widget: "txt" an edit, "lbl" a hidden label. For another
        // prefix no suitable widget is known here, so the register must have made it already.
        if (f.control.startsWith(QLatin1String("txt")))
            controlli.Aggiungi(MakeEdit(panContainer, f.control));
        else if (f.control.startsWith(QLatin1String("lbl")))
            controlli.Aggiungi(HiddenLabel(this, f.control));
        else
            throw std::logic_error("the register makes the control itself: " + f.control.toStdString());
    }
    // The attachment labels are found by name and stay null in a register whose record has none;
    // cmdFileClick tests for that.
    QLabel **allegati[] = {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03};
    const char *nomi[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
    for (int i = 0; i < 6; ++i)
        *allegati[i] = findChild<QLabel *>(QString::fromLatin1(nomi[i]));
    legaControlli();
}

// Runs the bindings that Legato put off because the control did not exist yet. The list is emptied
// afterwards, so a second call does nothing unless new members are waiting.
void TRegistroForm::legaControlli()
{
    const IndiceControlli controlli(this);
    for (const auto &lega : m_legami)
        lega(controlli);
    m_legami.clear();
}

// Binding comes first because an override of Ingressi may return the bound members, which would
// still be null.
void TRegistroForm::FineCampi()
{
    legaControlli();
    ApplyCapacities(this, *m_def.record.campi);
    CatenaInvio(Ingressi());
}

// Only "txt" controls take part, so hidden labels and check boxes stay out of the Enter chain. The
// first element also matters elsewhere: PulisciScheda focuses it and cmdDuplicaClick passes it to
// Duplica.
std::vector<QWidget *> TRegistroForm::Ingressi() const
{
    std::vector<QWidget *> v;
    for (const FieldInfo &f : *m_def.record.campi)
        if (f.control.startsWith(QLatin1String("txt")))
            v.push_back(Control(const_cast<TRegistroForm *>(this), f.control));
    return v;
}

// Copies dimensione bytes from the pointer, so it must point to a whole record of this register's
// type. The public template checks the type before it comes here.
void TRegistroForm::CaricaScheda(const void *record, int numero)
{
    // Through the archive, so what the register adds after a load comes too.
    m_registro->Mostra(QByteArray(static_cast<const char *>(record), m_def.record.dimensione), numero);
}

// For yearly archives the answer is the text of lblFile, which btnApriClick fills; it means
// nothing before a year has been opened.
QString TRegistroForm::PercorsoArchivio() const
{
    if (m_archivioAnnuale)
        return Trim(lblFile->text());
    if (!m_def.record.archivio)
        throw std::logic_error("a register of yearly archives hands over its year panel");
    return m_def.record.archivio();
}

// Call it from the register's constructor. It sets the two marks the other methods test:
// m_archivioAnnuale decides where the path comes from, and a non-null panAvvio makes the form open
// and close on the year panel.
void TRegistroForm::ArchivioAnnuale(const PannelloAnno &p, QString (*archivio)(const QString &anno))
{
    m_archivioAnnuale = archivio;
    panAvvio = PannelloCentrato(p.panAvvio);
    lblApri = p.lblApri;
    lblFile = p.lblFile;
    txtAnno = p.txtAnno;
    btnApri = p.btnApri;
    imgGuida = p.imgGuida;
    imgEsci = p.imgEsci;
    panContainer->hide();
    Collega(btnApri, &QPushButton::clicked, this, &TRegistroForm::btnApriClick);
    Collega(imgGuida, &ClickLabel::clicked, this, &TRegistroForm::imgGuidaClick);
    Collega(imgEsci, &ClickLabel::clicked, this, &TRegistroForm::imgEsciClick);
}

void TRegistroForm::btnApriClick()
{
    if (!AnnoAccettato(txtAnno))
        return;
    const QString anno = Trim(txtAnno->text());
    // The path is set before AnnoAperto, so an override that reads PercorsoArchivio already gets
    // the new year's file.
    lblFile->setText(m_archivioAnnuale(anno));
    AnnoAperto(anno);
    // With titoloAnno empty, a titolo of "Multe" and the year 2024 give "Multe anno 2024".
    SetCaption((m_def.titoloAnno.isEmpty() ? m_def.titolo : m_def.titoloAnno) + QStringLiteral(" anno ") + anno);
    panAvvio->hide();
    panContainer->show();
    // Comes after the container is shown, since it also moves the focus to an input inside it.
    PulisciScheda();
}

// A register of yearly archives opens on its year panel.
void TRegistroForm::mostraPannelloAnno()
{
    // Takes away the year that btnApriClick added to the caption.
    SetCaption(m_def.titolo);
    panContainer->hide();
    panAvvio->show();
}

// Connects no slot: the register connects the click itself. The texts are read as UTF-8, so
// accented letters are fine there, while the name is read as Latin-1.
QPushButton *TRegistroForm::NuovoComando(const char *nome, const char *testo, const char *stato)
{
    return Comando(panContainer, QString::fromLatin1(nome), QString::fromUtf8(testo), panInfo, QString::fromUtf8(stato));
}

ClickLabel *TRegistroForm::NuovaImmagine(const char *nome, const QPixmap &immagine, const char *stato)
{
    auto *p = MakePicture(panContainer, QString::fromLatin1(nome), immagine);
    TestoDiStato(p, panInfo, QString::fromUtf8(stato));
    return p;
}

// Adding the buttons to these layouts moves them from panContainer into the column. The navigation
// strip moves with them, so a form can hold only one such column.
QWidget *TRegistroForm::ColonnaComandi(const std::vector<QPushButton *> &comandi, QWidget *decoro)
{
    auto *colonna = new QWidget(panContainer);
    auto *cl = new QVBoxLayout(colonna);
    cl->setContentsMargins(0, 0, 0, 0);
    auto *barra = sfondoBianco(colonna, QStringLiteral("panComandi"));
    barra->setFixedWidth(160);
    auto *bl = new QVBoxLayout(barra);
    bl->setSpacing(4);
    for (QPushButton *b : comandi) {
        b->setMinimumHeight(30);
        bl->addWidget(b);
    }
    bl->addStretch();
    if (decoro) {
        bl->addWidget(decoro, 0, Qt::AlignHCenter);
        bl->addStretch();
        TestoDiStato(decoro, panInfo, QString());
    }
    auto *navigazione = sfondoBianco(colonna, QStringLiteral("panNavigazione"));
    navigazione->setFixedWidth(160);
    auto *nl = new QHBoxLayout(navigazione);
    nl->setContentsMargins(2, 4, 2, 4);
    nl->setSpacing(1);
    for (QWidget *w : Navigazione())
        nl->addWidget(w);
    for (QPushButton *b : {cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo})
        b->setFixedWidth(26);
    // The stretch factor gives spare height to the command panel, which keeps the navigation strip
    // at the bottom.
    cl->addWidget(barra, 1);
    cl->addWidget(navigazione);
    for (QWidget *sfondo : {colonna, barra, navigazione})
        TestoDiStato(sfondo, panInfo, QString());
    return colonna;
}

QWidget *TRegistroForm::BarraComandi(const std::vector<std::vector<QWidget *>> &gruppi)
{
    auto *barra = new QWidget(panContainer);
    auto *bl = new QHBoxLayout(barra);
    bl->setContentsMargins(0, 0, 0, 0);
    for (const auto &gruppo : gruppi)
        bl->addWidget(GruppoComandi(barra, gruppo, panInfo));
    return barra;
}

// Built at the first call and returned again later, so calling it twice does not make a second
// strip. The :: is needed to reach the free function, which this member hides.
QWidget *TRegistroForm::BarraStato()
{
    if (!m_barraStato) {
        m_barraStato = ::BarraStato(panContainer, panInfo);
        m_barraStato->setObjectName(QStringLiteral("shpInfo"));
        TestoDiStato(m_barraStato, panInfo, QString());
    }
    return m_barraStato;
}

QScrollArea *TRegistroForm::AreaScheda(QWidget *scheda)
{
    auto *area = AreaScorrevole(scheda, panContainer);
    area->setObjectName(QStringLiteral("scrScheda"));
    TestoDiStato(scheda, panInfo, QString());
    // Lifts the minimum height and keeps the defined height as the upper limit. With the default
    // 692, the container can shrink on a low screen but does not grow past 692 on a tall one.
    panContainer->setMinimumHeight(0);
    panContainer->setMaximumHeight(m_def.contenitore.height());
    panContainer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return area;
}

QWidget *TRegistroForm::PannelloCentrato(const QString &nome) { return PannelloCentrato(Named<QWidget>(this, nome)); }

QWidget *TRegistroForm::PannelloCentrato(QWidget *p)
{
    p->setFixedSize(m_def.contenitore);
    // Shares cell 0,0 with the container, so one of the two must be hidden. The cast relies on the
    // form's layout being a QGridLayout.
    static_cast<QGridLayout *>(layout())->addWidget(p, 0, 0, Qt::AlignCenter);
    return p;
}

void TRegistroForm::PulisciScheda()
{
    const IndiceControlli controlli(this);
    ClearForm(controlli, *m_def.record.campi);
    for (const FieldInfo &f : *m_def.record.campi)
        if (auto *combo = controlli.Di<QComboBox>(f.control); combo && !f.control.isEmpty())
            SvuotaCombo(combo);
    // An empty position marks the card as not stored, so the next save appends. If the old number
    // stayed, the save would write over that record.
    lblPosizione->clear();
    if (const auto in = Ingressi(); !in.empty())
        in.front()->setFocus();
}

void TRegistroForm::showEvent(QShowEvent *event)
{
    // Coming back, the status line is ready again, not on the command that left.
    if (!event->spontaneous())
        panInfo->setText(m_def.pronto);
    TForm::showEvent(event);
}

void TRegistroForm::FormShow()
{
    // Runs before the year panel is dealt with because it sets the focus on a card input; txtAnno
    // must take the focus last.
    PulisciScheda();
    if (!panAvvio)
        return;
    mostraPannelloAnno();
    txtAnno->setText(AnnoCorrente());
    txtAnno->setFocus();
}

void TRegistroForm::FormClose()
{
    if (panAvvio)
        mostraPannelloAnno();
    TornaAlMenu(this);
}
void TRegistroForm::cmdNuovoClick() { PulisciScheda(); }
void TRegistroForm::cmdDuplicaClick() { m_registro->Duplica(Ingressi().front()); }
// Changes only the labels on the form; the archive is not written here. Cancelling the dialog
// returns no value and leaves the labels as they were.
void TRegistroForm::cmdFileClick()
{
    QLabel *const file[] = {lblFile01, lblFile02, lblFile03};
    QLabel *const descrizione[] = {lblDesc01, lblDesc02, lblDesc03};
    // Adds up the null pointers of both arrays, so a single missing label is enough to stop before
    // the texts are read.
    if (std::ranges::count(file, nullptr) + std::ranges::count(descrizione, nullptr))
        throw std::logic_error("the form keeps no attachments");
    AllegatiScheda attuali;
    for (int i = 0; i < 3; ++i) {
        attuali.file[i] = Trim(file[i]->text());
        attuali.descrizione[i] = Trim(descrizione[i]->text());
    }
    const std::optional<AllegatiScheda> scelti = ApriAllegati(this, m_def.allegati, attuali);
    if (!scelti)
        return;
    for (int i = 0; i < 3; ++i) {
        file[i]->setText(scelti->file[i]);
        descrizione[i]->setText(scelti->descrizione[i]);
    }
}

void TRegistroForm::cmdSalvaClick()
{
    // Required fields are checked first, and the register's own checks run only if those pass, so
    // they can count on filled fields. The member ControlliSalvataggio hides the free function of
    // that name; an override that wants the latter must write ::ControlliSalvataggio.
    if (!CampiRichiesti(m_richiesti) || !ControlliSalvataggio())
        return;
    m_registro->Salva();
}

void TRegistroForm::cmdGuidaClick() { MostraGuida(this, m_def.titoloGuida, ParagrafiGuida(m_def.guida)); }
void TRegistroForm::cmdEsciClick() { Close(); }
void TRegistroForm::cmdPrimoClick() { m_registro->Primo(); }
void TRegistroForm::cmdIndietroClick() { m_registro->Indietro(); }
void TRegistroForm::cmdAvantiClick() { m_registro->Avanti(); }
void TRegistroForm::cmdUltimoClick() { m_registro->Ultimo(); }
