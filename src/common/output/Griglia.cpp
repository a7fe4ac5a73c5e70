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
    m_attese = std::size_t(std::max(righe, 0));
    m_inizi.reserve(m_attese);
    m_fini.reserve(m_attese * std::size_t(m_colonne));
}

QStringView TabellaTesti::Cella(int r, int c) const
{
    const int *fini = m_fini.data() + size_t(r) * size_t(m_colonne);
    const int inizio = c ? fini[c - 1] : 0;
    return m_testi.Vista(m_inizi[size_t(r)] + inizio, fini[c] - inizio);
}

void TabellaTesti::ImpostaCella(int r, int c, QStringView testo)
{
    // The changed row is written anew at the end of the block.
    int *fini = m_fini.data() + size_t(r) * size_t(m_colonne);
    const int inizio = c ? fini[c - 1] : 0;
    const int fine = fini[c];
    const QStringView vecchia = m_testi.Vista(m_inizi[size_t(r)], fini[m_colonne - 1]);
    QString riga;
    riga.reserve(vecchia.size() - (fine - inizio) + testo.size());
    riga.append(vecchia.left(inizio)).append(testo).append(vecchia.mid(fine));
    m_inizi[size_t(r)] = m_testi.Size();
    m_testi.Aggiungi(riga);
    const int scarto = int(testo.size()) - (fine - inizio);
    for (int k = c; k < m_colonne; ++k)
        fini[k] += scarto;
}

void TabellaTesti::Ridimensiona(int righe)
{
    // New rows are empty: every cell ends where the row starts.
    m_inizi.resize(size_t(righe), m_testi.Size());
    m_fini.resize(size_t(righe) * size_t(m_colonne), 0);
}

void TabellaTesti::FineRiga()
{
    // A short row gets empty cells, a long one loses the extra cells.
    while (int(m_fineNuova.size()) < m_colonne)
        FineCella();
    m_fineNuova.resize(size_t(m_colonne));
    if (m_colonne && m_fineNuova.back() < m_nuova.size())
        m_nuova.truncate(m_fineNuova.back());
    if (m_inizi.empty() && m_attese > 0)
        m_testi.Riserva(qsizetype(m_attese) * (m_nuova.size() + m_nuova.size() / 4) + 4096);
    m_inizi.push_back(m_testi.Size());
    m_testi.Aggiungi(m_nuova);
    m_fini.insert(m_fini.end(), m_fineNuova.begin(), m_fineNuova.end());
    // The row buffer keeps its room for the next row.
    m_nuova.resize(0);
    m_fineNuova.clear();
}

void TabellaTesti::Ordina(int colonna)
{
    const std::vector<int> ordine = OrdineRighe(Righe(), [&](int r) { return Cella(r, colonna); });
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

int ModelloGriglia::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_righe.Righe(); }

int ModelloGriglia::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_righe.Colonne();
}

QVariant ModelloGriglia::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_righe.Cella(index.row(), index.column()).toString();
}

bool ModelloGriglia::setData(const QModelIndex &index, const QVariant &value, int role)
{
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
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_righe.Ordina(colonna);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---- the view ---------------------------------------------------------------

QString CellaGriglia::text() const
{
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
    m_modello->setData(m_modello->index(r, c), testo, Qt::EditRole);
}

CellaGriglia *TGriglia::item(int r, int c) const
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        return nullptr;
    auto &cella = m_celle[{r, c}];
    if (!cella)
        cella = std::make_unique<CellaGriglia>(const_cast<TGriglia *>(this), r, c);
    return cella.get();
}

CellaGriglia *TGriglia::horizontalHeaderItem(int c) const
{
    if (c < 0 || c >= columnCount())
        return nullptr;
    auto &cella = m_celle[{-1, c}];
    if (!cella)
        cella = std::make_unique<CellaGriglia>(const_cast<TGriglia *>(this), -1, c);
    return cella.get();
}

void OrdinaGriglia(TGriglia *grid, int column)
{
    const CursoreAttesa attesa;
    grid->Modello()->Ordina(column);
}
