#pragma once
// The grids of many rows (the exports and the summaries): one table model over
// rows of texts, shown by a table view. A row keeps its cells in one string.
#include "platform/Memoria.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTableView>
#include <map>
#include <memory>
#include <vector>

// Rows of texts: every row's text one after the other in one block, and the
// end of each cell in its row.
class TabellaTesti {
public:
    explicit TabellaTesti(int colonne = 0) : m_colonne(colonne) {}

    int Righe() const { return int(m_inizi.size()); }
    int Colonne() const { return m_colonne; }
    // About how many rows will come: the block is sized on the first row.
    void Riserva(int righe);
    QStringView Cella(int r, int c) const;
    void ImpostaCella(int r, int c, QStringView testo);
    // Adds empty rows up to n, or drops the last ones.
    void Ridimensiona(int righe);

    // A row is built in place: append a cell's text to Testo(), then FineCella();
    // FineRiga() after the last cell stores the row.
    QString &Testo() { return m_nuova; }
    void FineCella() { m_fineNuova.push_back(int(m_nuova.size())); }
    void Cella(QStringView testo)
    {
        m_nuova += testo;
        FineCella();
    }
    void FineRiga();

    // Sorts the rows by one column's text (ConfrontaRighe), equal texts keeping
    // their order; only row indices move.
    void Ordina(int colonna);

private:
    int m_colonne;
    BloccoTesto m_testi;
    std::vector<qsizetype> m_inizi; // where each row starts in m_testi
    std::vector<int> m_fini;        // m_colonne ends per row, from its start
    std::size_t m_attese = 0;
    QString m_nuova;
    std::vector<int> m_fineNuova;
};

// The table model of a grid: headers (text, and the column's control name as
// Qt::UserRole), columns whose cells can be edited, the rows.
class ModelloGriglia final : public QAbstractTableModel {
public:
    explicit ModelloGriglia(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void ImpostaColonne(const QStringList &intestazioni, const QStringList &nomi, const std::vector<bool> &modificabili);
    // Replaces every row at once.
    void Imposta(TabellaTesti righe);
    void Ridimensiona(int righe);
    void Ordina(int colonna);
    const TabellaTesti &Tabella() const { return m_righe; }
    QString Intestazione(int c) const { return m_intestazioni.value(c); }
    bool Modificabile(int c) const { return c >= 0 && c < int(m_modificabili.size()) && m_modificabili[size_t(c)]; }

private:
    QStringList m_intestazioni, m_nomi;
    std::vector<bool> m_modificabili;
    TabellaTesti m_righe;
};

class TGriglia;

// A cell (or, at row -1, a header) of a grid, read and written by row and column.
class CellaGriglia {
public:
    CellaGriglia(TGriglia *griglia, int riga, int colonna) : m_griglia(griglia), m_riga(riga), m_colonna(colonna) {}
    QString text() const;
    void setText(const QString &testo);
    Qt::ItemFlags flags() const;

private:
    TGriglia *m_griglia;
    int m_riga, m_colonna;
};

// The grid control: a table view over its own model; rows 21 pixels high,
// alternating colours, no row header.
class TGriglia : public QTableView {
    Q_OBJECT
public:
    explicit TGriglia(QWidget *parent = nullptr);

    // Columns: header text, control name, width, cells editable.
    struct Colonna {
        QString intestazione;
        QString nome;
        int larghezza;
        bool modificabile;
    };
    void ImpostaColonne(const std::vector<Colonna> &colonne);

    ModelloGriglia *Modello() const { return m_modello; }
    int rowCount() const { return m_modello->rowCount(); }
    int columnCount() const { return m_modello->columnCount(); }
    void setRowCount(int righe) { m_modello->Ridimensiona(righe); }
    // Replaces every row at once (shows the busy cursor meanwhile).
    void Imposta(TabellaTesti righe);
    QString Testo(int r, int c) const { return m_modello->Tabella().Cella(r, c).toString(); }
    void ImpostaTesto(int r, int c, const QString &testo);

    // The cell at row and column, or nullptr outside the grid.
    CellaGriglia *item(int r, int c) const;
    CellaGriglia *horizontalHeaderItem(int c) const;

private:
    ModelloGriglia *m_modello;
    mutable std::map<std::pair<int, int>, std::unique_ptr<CellaGriglia>> m_celle;
};

// Sorts every row of the grid by one column's text, ascending, letters compared
// without regard to case; the other columns travel with their row.
void OrdinaGriglia(TGriglia *grid, int column);
