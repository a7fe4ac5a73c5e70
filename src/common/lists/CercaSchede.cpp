/*
 * Builds a search form that puts a panel of text filters in front of the record list inherited
 * from TfrmElenco. The constructor lays out an empty grid, and AggiungiFiltro then fills it and
 * appends to m_filtri, whose order drives the layout, the Tab and Enter chains and the search.
 * Pressing Cerca shows the waiting label and may start preparing the archive. The click turns the
 * non-blank filters into a test that Elenca applies to the records, then swaps the search panel
 * for the list.
 */
#include "common/lists/CercaSchede.h"
#include "common/controls/Layout.h"
#include "common/controls/Tasti.h"
#include "common/lists/PrimoUso.h"
#include "common/storage/TestoVeloce.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

TfrmCercaSchede::TfrmCercaSchede(const DefinizioneElenco &definizione, const TipoRecord &record, FunzioneRiga riga,
                                 QWidget *owner)
    : TfrmElenco(definizione, record, riga, owner)
{
    // The list panel stays hidden until a search succeeds, and panAvvio is shown in its place.
    panContainer->hide();
    panAvvio = Pannello(this, QStringLiteral("panAvvio"));
    Pannelli()->addWidget(panAvvio, 0, 0, Qt::AlignCenter);
    auto *lay = new QVBoxLayout(panAvvio);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->addWidget(Istruzione(panAvvio, QStringLiteral(
        "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare e "
        "premere il pulsante Cerca.")));
    lay->addWidget(Istruzione(panAvvio, QStringLiteral("Lasciare in bianco tutti gli altri campi.")));
    lay->addWidget(Istruzione(panAvvio, QStringLiteral(
        "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente.")));
    m_griglia = new QGridLayout;
    m_griglia->setVerticalSpacing(2);
    lay->addLayout(m_griglia);
    lay->addStretch();
    lblAttendere = MakeLabel(panAvvio, QStringLiteral("lblAttendere"),
                             QStringLiteral("Ricerca schede in corso. Attendere..."));
    lblAttendere->setStyleSheet(QStringLiteral("color: darkcyan;"));
    lblAttendere->hide();
    btnCerca = MakeButton(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
    btnAnnulla = MakeButton(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(lblAttendere);
    comandi->addStretch();
    comandi->addWidget(btnCerca);
    comandi->addWidget(btnAnnulla);
    lay->addLayout(comandi);
    lblConta = HiddenLabel(this, QStringLiteral("lblConta"), QStringLiteral("0"));
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));

    // Qt emits pressed before clicked, so the waiting label and any preparation come ahead of the
    // search itself.
    Collega(btnCerca, &QPushButton::pressed, this, &TfrmCercaSchede::btnCercaMouseDown);
    Collega(btnCerca, &QPushButton::clicked, this, &TfrmCercaSchede::btnCercaClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TfrmCercaSchede::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
}

// Places a captioned field in a two-column grid, with m_riga and m_colonna marking the next free
// cell. Narrow, wide, narrow gives row 0 column 0, the whole of row 1, then row 2 column 0.
QLineEdit *TfrmCercaSchede::AggiungiFiltro(const QString &etichetta, const QString &nome, const FieldInfo &campo,
                                           bool largo)
{
    auto *edit = MakeEdit(panAvvio, nome);
    SetFontOf(edit, QStringLiteral("Verdana"), 12, true);
    auto *casella = new QWidget(panAvvio);
    auto *cl = new QVBoxLayout(casella);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(0);
    cl->addWidget(new QLabel(etichetta, casella));
    cl->addWidget(Cornice(edit));
    if (largo) {
        // A half-filled row is closed first, otherwise the wide field would overlap the narrow one
        // already there.
        if (m_colonna > 0) {
            ++m_riga;
            m_colonna = 0;
        }
        m_griglia->addWidget(casella, m_riga++, 0, 1, 2);
    } else {
        m_griglia->addWidget(casella, m_riga, m_colonna);
        if (++m_colonna == 2) {
            m_colonna = 0;
            ++m_riga;
        }
    }
    // Each new field is chained after the previous one, so Tab follows the order of the calls.
    if (!m_filtri.empty())
        setTabOrder(m_filtri.back().edit, edit);
    m_filtri.push_back({edit, campo});
    // The Enter chain follows the filters and wraps from the last to the first.
    OnKeyDown(edit, [this, edit](int &key, QChar &ch, Qt::KeyboardModifiers) {
        if (!IsEnter(key))
            return;
        key = 0;
        ch = QChar();
        // The position is looked up at each key press, so filters added after this one are still
        // reached. A lone filter gives the focus back to itself.
        const auto it = std::find_if(m_filtri.begin(), m_filtri.end(), [edit](const Filtro &f) { return f.edit == edit; });
        QWidget *next = it + 1 != m_filtri.end() ? (it + 1)->edit : m_filtri.front().edit;
        next->setFocus(Qt::TabFocusReason);
    });
    return edit;
}

std::vector<QLineEdit *> TfrmCercaSchede::Filtri() const
{
    std::vector<QLineEdit *> r;
    for (const auto &f : m_filtri)
        r.push_back(f.edit);
    return r;
}

void TfrmCercaSchede::FormShow()
{
    TfrmElenco::FormShow();
    // The list's panel is laid out now, while it is hidden, so that showing
    // it after a search has little left to do.
    panContainer->ensurePolished();
    panContainer->layout()->activate();
    if (!m_filtri.empty())
        m_filtri.front().edit->setFocus();
    // Its filters are not typed yet: the texts of every record are readied
    // only where none can be.
    if (const std::optional<QString> archivio = PercorsoArchivio())
        PrimoUso::RicercaMostrata(*archivio, DimensioneRecord(), m_filtri.empty());
}

void TfrmCercaSchede::FormClose()
{
    TfrmElenco::FormClose();
    lblAttendere->hide();
}

void TfrmCercaSchede::btnCercaMouseDown()
{
    lblAttendere->show();
    // A search with no filter in use lists every record.
    if (!m_filtri.empty() && std::none_of(m_filtri.begin(), m_filtri.end(), [](const Filtro &f) { return InUso(f); }))
        if (const std::optional<QString> archivio = PercorsoArchivio())
            PrimoUso::CercaPremuto(*archivio, DimensioneRecord());
}

// A field holding only spaces counts as blank and does not restrict the search.
bool TfrmCercaSchede::InUso(const Filtro &f) { return !Trim(f.edit->text()).isEmpty(); }

void TfrmCercaSchede::btnCercaClick()
{
    struct Attivo {
        const FieldInfo *campo;
        TestoCercato testo;
    };
    std::vector<Attivo> attivi;
    // The searched texts are prepared once here, not for each record. Each entry keeps the address
    // of its filter's campo, so m_filtri must not change until Elenca returns.
    for (const auto &f : m_filtri)
        if (InUso(f))
            attivi.push_back({&f.campo, TestoCercato(f.edit->text())});
    // Holds the number of filters in use: three fields with one left blank give "2".
    lblConta->setText(QString::number(attivi.size()));
    lblAttendere->show();
    // Paints the label at once, since an ordinary update would wait for the event loop while the
    // search is running.
    lblAttendere->repaint();
    // A record is listed when every filter in use occurs in its field.
    const bool fatto = Elenca([&](const char *record, int) {
        // With attivi empty, all_of is true for any record, which is how a blank search lists them
        // all.
        return std::all_of(attivi.begin(), attivi.end(),
                           [record](const Attivo &a) { return a.testo.In(*a.campo, record); });
    });
    lblAttendere->hide();
    // When Elenca reports false the search panel stays up with its filters as typed.
    if (!fatto)
        return;
    if (lblTrovate)
        lblTrovate->setText(Definita().conteggioTesto + QString::number(lstRecords->Count())
                            + QStringLiteral(" schede."));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
}

void TfrmCercaSchede::btnAnnullaClick() { Close(); }
