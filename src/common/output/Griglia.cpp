/*
 * Stores the rows of a grid compactly and shows them in a Qt table view. TabellaTesti keeps the
 * text of all rows in one block, each row either in Windows-1252 bytes or in UTF-16, with a start
 * per row and an end per cell; sorting rearranges only these numbers. A row is built from texts
 * closed by FineCella and is stored by FineRiga. ModelloGriglia wraps changes to the table in the
 * signals Qt expects, and TGriglia works through the model, handing out CellaGriglia objects that
 * read and write by position.
 */
#include "common/output/Griglia.h"
#include "common/controls/Attesa.h"
#include "common/text/Testo.h"
#include "common/text/OrdineRighe.h"

#include <QHeaderView>
#include <algorithm>
#include <numeric>

// ---- the rows ---------------------------------------------------------------

void TabellaTesti::Riserva(int righe)
{
    // A negative count is taken as zero. The number is kept because FineRiga uses it to estimate
    // the size of the text block.
    m_attese = std::size_t(std::max(righe, 0));
    m_inizi.reserve(m_attese);
    m_fini.reserve(m_attese * std::size_t(m_colonne));
}

TabellaTesti::Vista TabellaTesti::CellaTenuta(int r, int c) const
{
    // Ends are counted in characters from the start of the row, and a cell begins where the one
    // before it ends. With ends 1, 5, 5, cell 1 has four characters from offset 1 and cell 2 is
    // empty; in a UTF-16 row that offset is doubled to bytes. Row and column must be valid, as
    // nothing is checked here.
    const int *fini = m_fini.data() + size_t(r) * size_t(m_colonne);
    const int da = c ? fini[c - 1] : 0;
    const bool l = larga(r);
    return {m_testi.Dati() + inizio(r) + (l ? 2 * qsizetype(da) : qsizetype(da)), fini[c] - da, l};
}

QString TabellaTesti::Cella(int r, int c) const
{
    const Vista v = CellaTenuta(r, c);
    if (v.larga)
        return v.Larga().toString();
    // Each byte decodes to exactly one character, so the cell's length is also the length of the
    // string.
    QString testo(v.n, Qt::Uninitialized);
    DecodificaCp1252(reinterpret_cast<char16_t *>(testo.data()), v.Stretta());
    return testo;
}

qsizetype TabellaTesti::metti(QByteArrayView byte)
{
    const qsizetype da = m_testi.Size();
    m_testi.Aggiungi(byte.data(), byte.size());
    // The start is shifted left by one to leave the lowest bit for the encoding, 0 for bytes and 1
    // for UTF-16: a byte row at 100 is kept as 200, a UTF-16 row there as 201.
    return da << 1;
}

qsizetype TabellaTesti::metti(QStringView testo)
{
    // Bytes where every character has one, else UTF-16 from an even start.
    QByteArray byte(testo.size(), Qt::Uninitialized);
    if (CodificaCp1252(byte.data(), testo))
        return metti(byte);
    // One filler byte makes the start even, since the row is later read as 16-bit units: with 101
    // bytes in the block the row starts at 102 and 205 is returned.
    if (m_testi.Size() % 2)
        m_testi.Aggiungi("", 1);
    const qsizetype da = m_testi.Size();
    m_testi.Aggiungi(testo.utf16(), testo.size() * qsizetype(sizeof(char16_t)));
    return (da << 1) | 1;
}

void TabellaTesti::ImpostaCella(int r, int c, QStringView testo)
{
    // The changed row is written anew at the end of the block.
    int *fini = m_fini.data() + size_t(r) * size_t(m_colonne);
    const int da = c ? fini[c - 1] : 0;
    const int fine = fini[c];
    QString riga;
    riga.reserve(fini[m_colonne - 1] - (fine - da) + testo.size());
    for (int k = 0; k < m_colonne; ++k)
        riga.append(k == c ? testo.toString() : Cella(r, k));
    // A row has a single encoding, so it is rebuilt whole, and one character outside Windows-1252
    // turns all of it to UTF-16. The old cells must be read before the start is replaced. The
    // former text stays in the block, no longer referred to.
    m_inizi[size_t(r)] = metti(QStringView(riga));
    // The ends from the changed cell onwards move by the difference in length: with ends 1, 5, 9,
    // a cell 1 growing from 4 to 6 characters gives 1, 7, 11.
    const int scarto = int(testo.size()) - (fine - da);
    for (int k = c; k < m_colonne; ++k)
        fini[k] += scarto;
}

void TabellaTesti::Ridimensiona(int righe)
{
    // New rows are empty: every cell ends where the row starts.
    m_inizi.resize(size_t(righe), m_testi.Size() << 1);
    // Fewer rows drop the last ones from both lists, while their text stays in the block.
    m_fini.resize(size_t(righe) * size_t(m_colonne), 0);
}

void TabellaTesti::allarga()
{
    // The bytes and the characters are equal in number, so the cell ends already noted for this
    // row stay valid.
    m_nuovaLarga.resize(m_nuovaStretta.size());
    DecodificaCp1252(reinterpret_cast<char16_t *>(m_nuovaLarga.data()),
                     {m_nuovaStretta.constData(), m_nuovaStretta.size()});
    m_larga = true;
}

void TabellaTesti::Aggiungi(QStringView testo)
{
    if (!m_larga) {
        // The text is encoded straight into the row's buffer. If one character has no byte, the
        // partial result is cut off, the row so far is widened, and this text and those after it
        // are added as UTF-16.
        const qsizetype da = m_nuovaStretta.size();
        m_nuovaStretta.resize(da + testo.size());
        if (CodificaCp1252(m_nuovaStretta.data() + da, testo))
            return;
        m_nuovaStretta.resize(da);
        allarga();
    }
    m_nuovaLarga += testo;
}

void TabellaTesti::AggiungiCp1252Rifilato(TestoCp1252 testo)
{
    // The text is already in Windows-1252, so a narrow row takes its bytes as they are, with no
    // decoding.
    const TestoCp1252 t = Rifilato(testo);
    if (m_larga)
        AppendCp1252(m_nuovaLarga, t.dati, t.n);
    else
        m_nuovaStretta.append(t.dati, t.n);
}

void TabellaTesti::FineRiga()
{
    // A short row gets empty cells, a long one loses the extra cells.
    while (int(m_fineNuova.size()) < m_colonne)
        FineCella();
    // The row is then cut at the end of its last kept cell: with three columns and cells ending at
    // 2, 5, 9 and 12, nine characters remain.
    m_fineNuova.resize(size_t(m_colonne));
    const qsizetype lunghezza = m_colonne ? m_fineNuova.back() : 0;
    if (m_larga)
        m_nuovaLarga.truncate(lunghezza);
    else
        m_nuovaStretta.truncate(lunghezza);
    // The first row serves as a sample for all the expected ones, with a quarter added: 1000 rows
    // and a first row of 80 bytes reserve 1000 * 100 + 4096 = 104096 bytes.
    if (m_inizi.empty() && m_attese > 0) {
        const qsizetype byte = m_larga ? 2 * lunghezza : lunghezza;
        m_testi.Riserva(qsizetype(m_attese) * (byte + byte / 4) + 4096);
    }
    // A widened row is tested again in metti, so it is still stored in bytes when the character
    // that widened it was in a surplus cell.
    m_inizi.push_back(m_larga ? metti(QStringView(m_nuovaLarga)) : metti(QByteArrayView(m_nuovaStretta)));
    m_fini.insert(m_fini.end(), m_fineNuova.begin(), m_fineNuova.end());
    // The row buffers keep their room for the next row.
    m_nuovaStretta.resize(0);
    m_nuovaLarga.resize(0);
    m_larga = false;
    m_fineNuova.clear();
}

void TabellaTesti::Ordina(int colonna)
{
    const int n = Righe();
    // One UTF-16 row is enough to send the whole sort through decoded strings, as the byte
    // comparison needs all rows narrow.
    const bool strette = std::none_of(m_inizi.begin(), m_inizi.end(), [](qsizetype i) { return i & 1; });
    std::vector<int> ordine;
    if (strette) {
        // Bytes sort as their decoded texts.
        const auto testo = [&](int r) { return CellaTenuta(r, colonna).Stretta(); };
        dettaglio::Chiavi chiavi;
        chiavi.reserve(size_t(n));
        for (int r = 0; r < n; ++r)
            chiavi.push_back(dettaglio::ChiaveIniziale(testo(r), r));
        ordine = OrdineRighe(std::move(chiavi), testo);
    } else {
        // The comparison receives views into these strings, so they must live until the order has
        // been found.
        std::vector<QString> testi(static_cast<size_t>(n));
        for (int r = 0; r < n; ++r)
            testi[size_t(r)] = Cella(r, colonna);
        ordine = OrdineRighe(n, [&](int r) { return QStringView(testi[size_t(r)]); });
    }
    // Entry i of ordine is the old row that goes to place i: 2, 0, 1 puts the old row 2 first. The
    // lists are filled apart because moving in place would overwrite rows still to be read. The
    // start and all the ends of a row must move together; the text block is not touched.
    std::vector<qsizetype> inizi(m_inizi.size());
    std::vector<int> fini(m_fini.size());
    for (size_t i = 0; i < ordine.size(); ++i) {
        inizi[i] = m_inizi[size_t(ordine[i])];
        std::copy_n(m_fini.begin() + ptrdiff_t(size_t(ordine[i]) * size_t(m_colonne)), m_colonne,
                    fini.begin() + ptrdiff_t(i * size_t(m_colonne)));
    }
    m_inizi = std::move(inizi);
    m_fini = std::move(fini);
}

// ---- the model --------------------------------------------------------------

ModelloGriglia::ModelloGriglia(QObject *parent) : QAbstractTableModel(parent) {}

// Qt asks for the children of a cell with a valid parent; a table has none, so the answer is 0.
int ModelloGriglia::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_righe.Righe(); }

int ModelloGriglia::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_righe.Colonne();
}

QVariant ModelloGriglia::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_righe.Cella(index.row(), index.column());
}

bool ModelloGriglia::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Editability is not tested here, only in flags, so program code can also change columns the
    // user cannot edit.
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    m_righe.ImpostaCella(index.row(), index.column(), value.toString());
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ModelloGriglia::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return Modificabile(index.column()) ? f | Qt::ItemIsEditable : f;
}

QVariant ModelloGriglia::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (role == Qt::DisplayRole)
        return m_intestazioni.value(section);
    // The column's internal name is served under the user role. A section out of range gives an
    // empty string, as value does not fail on it.
    if (role == Qt::UserRole)
        return m_nomi.value(section);
    return {};
}

void ModelloGriglia::ImpostaColonne(const QStringList &intestazioni, const QStringList &nomi,
                                    const std::vector<bool> &modificabili)
{
    beginResetModel();
    m_intestazioni = intestazioni;
    m_nomi = nomi;
    m_modificabili = modificabili;
    // The table is replaced by an empty one with the new number of columns, so columns have to be
    // set before the rows.
    m_righe = TabellaTesti(int(intestazioni.size()));
    endResetModel();
}

void ModelloGriglia::Imposta(TabellaTesti righe)
{
    beginResetModel();
    m_righe = std::move(righe);
    endResetModel();
}

void ModelloGriglia::Ridimensiona(int righe)
{
    beginResetModel();
    m_righe.Ridimensiona(righe);
    endResetModel();
}

void ModelloGriglia::Ordina(int colonna)
{
    // Announced as a new layout and not as a reset, so the CellaGriglia objects survive. They
    // stand for a position and afterwards show the row that has moved there.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_righe.Ordina(colonna);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---- the view ---------------------------------------------------------------

QString CellaGriglia::text() const
{
    // Row -1 marks a header cell: its text comes from the model's headers, and setText leaves it
    // unchanged.
    return m_riga < 0 ? m_griglia->Modello()->Intestazione(m_colonna) : m_griglia->Testo(m_riga, m_colonna);
}

void CellaGriglia::setText(const QString &testo)
{
    if (m_riga >= 0)
        m_griglia->ImpostaTesto(m_riga, m_colonna, testo);
}

Qt::ItemFlags CellaGriglia::flags() const
{
    if (m_riga < 0)
        return Qt::ItemIsEnabled;
    return m_griglia->Modello()->flags(m_griglia->Modello()->index(m_riga, m_colonna));
}

TGriglia::TGriglia(QWidget *parent) : QTableView(parent), m_modello(new ModelloGriglia(this))
{
    setModel(m_modello);
    setAlternatingRowColors(true);
    verticalHeader()->setVisible(false);
    // Fixed rows: the view never measures a row's contents.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(21);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    // Each reset destroys the cell objects, so a pointer from item or horizontalHeaderItem must
    // not be kept across Imposta, ImpostaColonne or a change in the number of rows.
    connect(m_modello, &QAbstractItemModel::modelReset, this, [this] { m_celle.clear(); });
}

void TGriglia::ImpostaColonne(const std::vector<Colonna> &colonne)
{
    QStringList intestazioni, nomi;
    std::vector<bool> modificabili;
    for (const auto &c : colonne) {
        intestazioni << c.intestazione;
        nomi << c.nome;
        modificabili.push_back(c.modificabile);
    }
    // The model comes first: the view has no sections to give a width to until the columns exist.
    m_modello->ImpostaColonne(intestazioni, nomi, modificabili);
    for (int c = 0; c < int(colonne.size()); ++c)
        setColumnWidth(c, colonne[size_t(c)].larghezza);
}

void TGriglia::Imposta(TabellaTesti righe)
{
    const CursoreAttesa attesa;
    m_modello->Imposta(std::move(righe));
}

void TGriglia::ImpostaTesto(int r, int c, const QString &testo)
{
    // Writing through the model sends dataChanged, without which the view would not know that it
    // must repaint.
    m_modello->setData(m_modello->index(r, c), testo, Qt::EditRole);
}

CellaGriglia *TGriglia::item(int r, int c) const
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        return nullptr;
    // The object is made on the first request and owned by the map, so asking again for the same
    // cell returns the same pointer until the next reset.
    auto &cella = m_celle[{r, c}];
    if (!cella)
        cella = std::make_unique<CellaGriglia>(const_cast<TGriglia *>(this), r, c);
    return cella.get();
}

CellaGriglia *TGriglia::horizontalHeaderItem(int c) const
{
    if (c < 0 || c >= columnCount())
        return nullptr;
    // Header cells share the map with the data cells; row -1 keeps their keys apart.
    auto &cella = m_celle[{-1, c}];
    if (!cella)
        cella = std::make_unique<CellaGriglia>(const_cast<TGriglia *>(this), -1, c);
    return cella.get();
}

void OrdinaGriglia(TGriglia *grid, int column)
{
    const CursoreAttesa attesa;
    // Whole rows are sorted, so the number in column 0 moves with its record.
    grid->Modello()->Ordina(column);
}
