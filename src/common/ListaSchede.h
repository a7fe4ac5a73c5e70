#pragma once
// The list dialogs of the registers: the search of an archive by filter texts
// (CercaSchede), the list of fixed-width lines, each carrying the number of the
// record it was built from, the find in the list (TrovaInLista), the list print
// (StampaElenco) and the hand-over of the chosen record (RiprendiScheda).
// A register's dialog declares only its archive, filters, line and hand-over.
#include "common/Archive.h"
#include "common/Layout.h"
#include "common/OrdineRighe.h"
#include "common/Record.h"
#include "common/Testo.h"
#include "platform/Form.h"
#include "platform/Memoria.h"
#include "platform/Report.h"

#include <QAbstractListModel>
#include <QFont>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QGridLayout;

// A list line and the record (1-based) it was built from.
struct VoceElenco {
    QString testo;
    int record = 0;
};

// Lines gathered for a list: their texts one after the other in one buffer,
// so a long list costs one allocation, not one per line. Lines gathered apart
// (a stretch of the archive each) are joined with their buffers as they are.
class RigheElenco {
public:
    // About how many lines will come: the buffer is sized on the first line.
    void Riserva(std::size_t righe);
    void Aggiungi(QStringView testo, int record);
    int Count() const { return int(m_righe.size()); }
    // The lines of parti, one part after the other.
    static RigheElenco Unisci(std::vector<RigheElenco> parti);
    // The lines of an archive read in stretches at once (ScorriArchivioInParti):
    // tratti(n) is told first how many stretches there are, then riga(tratto,
    // record, numero) gives each record's line, or nothing for a record not
    // listed, on the thread that reads it; those of a stretch in archive order.
    // Stretch 0 is the first of the archive, and each one follows the one
    // before. Throws as the reading does.
    static RigheElenco DaArchivio(const QString &percorso, int dimensione, const std::function<void(int tratti)> &tratti,
                                  const std::function<std::optional<QString>(int tratto, const char *record, int numero)> &riga);
    // Finds the lines with the most characters now, on the calling thread: each
    // part of a list gathered in parts finds its own while its lines are at hand.
    void TrovaPiuLunghe();

private:
    friend class ModelloElenco;
    // The lines with the most characters: their length and, for each set of
    // characters outside Latin-1 among them, one line (its index) that has it.
    struct PiuLunghe {
        qsizetype caratteri = 0;
        std::vector<std::pair<QString, int>> righe;
    };
    struct Riga {
        qsizetype inizio;
        qsizetype lunghezza;
        int record;
        int blocco; // the buffer of its text
    };
    QStringView Vista(const Riga &r) const { return m_testi[std::size_t(r.blocco)].Vista(r.inizio, r.lunghezza); }
    // Copies a text into the last buffer.
    Riga Copia(QStringView testo, int record);

    std::vector<BloccoTesto> m_testi = std::vector<BloccoTesto>(1);
    std::vector<Riga> m_righe;
    // The order key of each line, set as it is added; for the list's sort.
    std::vector<dettaglio::ChiaveRiga> m_chiavi;
    std::size_t m_attese = 0;
    // Found by TrovaPiuLunghe, one for each part joined, until the list takes the lines.
    std::vector<PiuLunghe> m_piuLunghe;
};

// A face for list lines: they are laid out without a shaping pass where their
// script needs none. Fixed-pitch Latin lines paint the same, in less time.
QFont FaceRighe(QFont font);

// The lines of a list, kept in the list order (ConfrontaRighe).
class ModelloElenco final : public QAbstractListModel {
public:
    explicit ModelloElenco(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Without the calls that check the row: a view lays a long list out by
    // asking for every row's index.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override
    {
        return row >= 0 && row < Count() && column == 0 && !parent.isValid() ? createIndex(row, column)
                                                                               : QModelIndex();
    }
    QVariant data(const QModelIndex &index, int role) const override;

    VoceElenco Voce(int i) const { return {Vista(i).toString(), Riga(i).record}; }
    QStringView Vista(int i) const { return m_righe.Vista(Riga(i)); }
    int Count() const { return m_righe.Count(); }
    // Replaces every line; they are sorted first, unless the list keeps the fill order.
    void Imposta(std::vector<VoceElenco> voci);
    void Imposta(RigheElenco righe);
    // Inserts one line at its place in the order (at the end in fill order); returns its row.
    int Aggiungi(VoceElenco voce);
    // A list in fill order keeps its lines as they were added; a sorted one
    // orders them (ConfrontaRighe). Sorted unless told.
    void SetOrdinato(bool ordinato) { m_ordinato = ordinato; }
    void Svuota();
    // Least width of every item in pixels; an item is never narrower than the
    // longest line, so no line is cut.
    void SetLarghezza(int pixels);
    void SetFont(const QFont &font);
    // Width in pixels of the widest line.
    int LarghezzaTesto() const { return m_larghezzaTesto; }
    // The size of every item: room for the widest line and its margins, at
    // least the width set; none for an empty list.
    QSize DimensioneVoce() const
    {
        return Count() > 0 ? QSize(std::max(m_larghezza, m_larghezzaTesto + 12), m_altezza + 2) : QSize();
    }

private:
    const RigheElenco::Riga &Riga(int i) const { return m_righe.m_righe[std::size_t(i)]; }
    // Takes a line's width into account (lines are fixed-pitch, so only the
    // lines with the most characters are measured).
    void Misura(QStringView testo);
    void MisuraTutte();

    RigheElenco m_righe; // the lines in list order
    QFont m_font;
    bool m_ordinato = true;
    int m_larghezza = 0;
    qsizetype m_caratteri = 0;
    int m_larghezzaTesto = 0;
    int m_altezza = 0; // of a line in the font
};

// The list box of the list dialogs (lstRecords): one line per record, in
// "Courier New" 12 px black, never elided; sorted unless told to keep the
// order of filling. It looks and answers keys, clicks, the wheel and a screen
// reader as a list view of items of one size does, but every item's place
// follows from its row: a list of any length is laid out at once, without the
// list view's pass over every item.
class TElenco : public QListView {
    Q_OBJECT
public:
    explicit TElenco(QWidget *parent = nullptr);

    int Count() const { return m_modello->Count(); }
    VoceElenco Voce(int i) const { return m_modello->Voce(i); }
    QString Testo(int i) const { return m_modello->Vista(i).toString(); }
    QStringList Righe() const;
    // The selected row, -1 when none.
    int ItemIndex() const;
    void SetItemIndex(int i);
    void Imposta(std::vector<VoceElenco> voci);
    void Imposta(RigheElenco righe);
    void Svuota();
    void SetOrdinato(bool ordinato) { m_modello->SetOrdinato(ordinato); }
    // Items at least 1600 wide, scroll bars shown: long lines scroll sideways.
    void MostraBarre();
    ModelloElenco *Modello() const { return m_modello; }

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void doItemsLayout() override;

protected:
    QModelIndex moveCursor(CursorAction azione, Qt::KeyboardModifiers modificatori) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags comando) override;
    QRegion visualRegionForSelection(const QItemSelection &selezione) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent *evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex &corrente, const QModelIndex &prima) override;
    void selectionChanged(const QItemSelection &scelte, const QItemSelection &lasciate) override;

private:
    // The rows, first and last, whose items meet the rectangle of the
    // contents; an empty range (primo > ultimo) when none does.
    std::pair<int, int> RigheIn(const QRect &area) const;
    // The row of the item at a point of the contents, -1 when none.
    int RigaIn(const QPoint &punto) const;
    // The rectangle of a row's item in the contents, as wide as the items are.
    QRect Cella(int riga) const
    {
        const QSize voce = m_modello->DimensioneVoce();
        return {0, riga * voce.height(), voce.width(), voce.height()};
    }
    bool PerVoce() const { return verticalScrollMode() == ScrollPerItem; }

    ModelloElenco *m_modello;
};

// Adds one line to a list at its place in the order (AggiungiVoce).
void AggiungiVoce(TElenco *lista, const QString &testo, int record);

// The list report "Riepilogo dati": A4 landscape, the title, a body that splits
// across pages (txtRiepilogo) and the footer with the print date after it.
std::unique_ptr<TfrxReport> CreaReportElenco(const QString &nome = QStringLiteral("Riepilogo dati"));
// Fills the list report with the title and the lines (body 12.822 a line);
// the footer gives the print date, and the time after it when asked.
enum class PiedeElenco { Data, DataOra };
void PreparaElenco(TfrxReport &report, const QString &titolo, const QStringList &righe,
                   PiedeElenco piede = PiedeElenco::Data);

// Finds the next line that contains the text (a-z and A-Z alike) from the
// selected one, wrapping at the end; ricordato keeps the last text searched.
void TrovaInLista(TElenco *lista, const QString &testo, QString &ricordato);

// Writes values into a form's named controls: every control is found before
// the first is written, so a missing one leaves the form as it was.
void ConsegnaDiretta(QWidget *form, const std::vector<std::pair<QString, QString>> &valori);

// What a list dialog declares besides its record type.
struct DefinizioneElenco {
    QString caption;
    QString titoloStampa;  // title of the printed list
    bool conteggio;        // the result panel shows lblTrovate
    // How lblTrovate begins, before the number of lines.
    QString conteggioTesto = QStringLiteral("Il presente riepilogo contiene ");
    // Lines sorted by text, or kept in archive order.
    bool ordinata = true;
};

// A dialog that lists records of one archive and hands the double-clicked one
// over: the result panel (find, list, print, close) and the list report.
class TfrmElenco : public TForm {
    Q_OBJECT
public:
    QWidget *panContainer;
    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    TElenco *lstRecords;
    QLabel *lblTrovate = nullptr;
    QPushButton *btnStampa;
    QPushButton *btnChiudi;
    std::unique_ptr<TfrxReport> frxReport;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void btnTrovaClick();
    void btnStampaClick();
    // RiprendiScheda: reads exactly the record of the selected line and hands
    // it over, provided it still gives that line.
    void lstRecordsDblClick();
    void btnChiudiClick();

protected:
    TfrmElenco(const DefinizioneElenco &definizione, const TipoRecord &record, QWidget *owner);

    // The list line of a record.
    virtual QString Riga(const char *record) const = 0;
    // Writes the chosen record where it goes (its line is the chosen one).
    virtual void Consegna(const char *record, int numero) = 0;
    // The archive read; the record type's file unless a dialog says otherwise.
    virtual QString PercorsoArchivio() const;

    // Lists the records for which accetta holds; on a failure the list stays
    // empty, the error is shown and false comes back. The test and the
    // dialog's line read only the record, and nothing that may change: they
    // run on several threads at once, each on a stretch of the archive.
    bool Elenca(const std::function<bool(const char *record)> &accetta);
    // The same for a test that also counts or sums: tratti(n) is told first
    // how many stretches of the archive there are, then accetta(tratto,
    // record, numero) runs for every record, those of a stretch in archive
    // order, on the thread that reads it. Stretch 0 is the first of the
    // archive, and each one follows the one before.
    bool ElencaInTratti(const std::function<void(int tratti)> &tratti,
                        const std::function<bool(int tratto, const char *record, int numero)> &accetta);
    // Where the two panels stand, one over the other.
    QGridLayout *Pannelli() const { return m_pannelli; }
    const DefinizioneElenco &Definita() const { return m_def; }

private:
    DefinizioneElenco m_def;
    TipoRecord m_record;
    QGridLayout *m_pannelli;
    QString m_ricordato;
};

// The typed side of a list dialog: line and hand-over of a record type.
template <class TRec, class Base = TfrmElenco>
class TElencoDi : public Base {
protected:
    TElencoDi(const DefinizioneElenco &definizione, QWidget *owner)
        : Base(definizione, TipoRecord::Di<TRec>(), owner)
    {
    }
    virtual QString RigaScheda(const TRec &r) const = 0;
    virtual void ConsegnaScheda(const TRec &r, int numero) = 0;
    // Lists the records for which accetta holds (see Elenca).
    bool ElencaSe(const std::function<bool(const TRec &r)> &accetta)
    {
        return this->Elenca([&](const char *record) { return accetta(scheda(record)); });
    }
    // The same with the stretch and the number of each record (ElencaInTratti).
    bool ElencaInTrattiSe(const std::function<void(int tratti)> &tratti,
                          const std::function<bool(int tratto, const TRec &r, int numero)> &accetta)
    {
        return this->ElencaInTratti(tratti, [&](int tratto, const char *record, int numero) {
            return accetta(tratto, scheda(record), numero);
        });
    }

    QString Riga(const char *record) const final { return RigaScheda(scheda(record)); }
    void Consegna(const char *record, int numero) final { ConsegnaScheda(scheda(record), numero); }

private:
    // A record is text fields only: it is read in place, not copied for every line.
    static const TRec &scheda(const char *record)
    {
        return VistaScheda<TRec>(record);
    }
};

// A search dialog: the filter panel before the result panel. A record is listed
// when every filled filter occurs in its field (a-z and A-Z alike).
class TfrmCercaSchede : public TfrmElenco {
    Q_OBJECT
public:
    QWidget *panAvvio;
    QPushButton *btnCerca;
    QPushButton *btnAnnulla;
    QLabel *lblConta;
    QLabel *lblAttendere;
    QLabel *lblMemory;

    // The filter edits in the order of the search and of the Enter chain.
    std::vector<QLineEdit *> Filtri() const;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void btnCercaMouseDown();
    // CercaSchede.
    void btnCercaClick();
    void btnAnnullaClick();

protected:
    TfrmCercaSchede(const DefinizioneElenco &definizione, const TipoRecord &record, QWidget *owner);
    // A filter edit searching a record field; a wide one takes a whole row,
    // the others stand two by two.
    QLineEdit *AggiungiFiltro(const QString &etichetta, const QString &nome, const FieldInfo &campo,
                              bool largo = false);
    // The same for the edit named "txt" and the field's name:
    // AggiungiFiltro("Targa:", &TRecMulta::Targa).
    QLineEdit *AggiungiFiltro(const QString &etichetta, const FieldInfo &campo, bool largo = false)
    {
        return AggiungiFiltro(etichetta, QStringLiteral("txt") + campo.name, campo, largo);
    }
    template <class TRec, int N>
    QLineEdit *AggiungiFiltro(const QString &etichetta, ShortString<N> TRec::*campo, bool largo = false)
    {
        return AggiungiFiltro(etichetta, CampoDi(campo), largo);
    }
    // The caller's tag, trimmed.
    QString Chiamante() const { return Trim(lblMemory->text()); }

private:
    struct Filtro {
        QLineEdit *edit;
        FieldInfo campo;
    };
    std::vector<Filtro> m_filtri;
    QGridLayout *m_griglia;
    int m_riga = 0, m_colonna = 0;
};

template <class TRec> using TCercaDi = TElencoDi<TRec, TfrmCercaSchede>;

// The texts of the year panel of an import.
struct TestiImportazione {
    QString titolo;  // lblTitolo
    QString info01;  // what the import is for
    QString info02;  // "N.B. ..."
    // The archive of a year ("2024" -> the path of "2024.car").
    QString (*archivio)(const QString &anno);
};

// An import from a yearly archive: the year panel first, whose year names the
// archive, then the filter and the result panels of the search.
class TfrmImportaAnno : public TfrmCercaSchede {
    Q_OBJECT
public:
    QWidget *panAnno;
    QLabel *lblTitolo, *lblInfo01, *lblInfo02, *lblInfoAnno, *lblFile;
    QLineEdit *txtAnno;
    QPushButton *btnApri, *btnClose, *btnNoCerca;

public Q_SLOTS:
    void FormShow() override;
    // A year of exactly four digits names the archive and leads to the filters.
    void btnApriClick();
    void btnCloseClick();

protected:
    TfrmImportaAnno(const DefinizioneElenco &definizione, const TipoRecord &record, QWidget *owner);
    // Sets the texts of the year panel and the archive of a year.
    void ImpostaAnno(const TestiImportazione &testi);
    QString PercorsoArchivio() const override;

private:
    QString (*m_archivio)(const QString &anno) = nullptr;
};

template <class TRec> using TImportaDi = TElencoDi<TRec, TfrmImportaAnno>;
