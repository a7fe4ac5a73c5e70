#pragma once
// The grids of many rows (the exports and the summaries): one table model over
// rows of texts, shown by a table view. A row keeps its cells in one string.
#include "common/text/Cp1252.h"
#include "platform/system/Memoria.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTableView>
#include <map>
#include <memory>
#include <vector>

// Rows of texts: every row's text one after the other in one block, and the
// end of each cell in its row. A row whose characters all have a Windows-1252
// byte is kept in those bytes, one a character (half the memory of its UTF-16
// text, for the grids of whole archives); any other row in UTF-16.
class TabellaTesti {
public:
    explicit TabellaTesti(int colonne = 0) : m_colonne(colonne) {}

    int Righe() const { return int(m_inizi.size()); }
    int Colonne() const { return m_colonne; }
    // About how many rows will come: the block is sized on the first row.
    void Riserva(int righe);
    QString Cella(int r, int c) const;
    // A cell as it is kept: its bytes (larga false) or its UTF-16 text.
    struct Vista {
        const char *dati;
        qsizetype n; // characters
        bool larga;
        QStringView Larga() const { return {reinterpret_cast<const char16_t *>(dati), n}; }
        TestoCp1252 Stretta() const { return {dati, n}; }
    };
    Vista CellaTenuta(int r, int c) const;
    void ImpostaCella(int r, int c, QStringView testo);
    // Adds empty rows up to n, or drops the last ones.
    void Ridimensiona(int righe);

    // A row is built in place: append a cell's text, then FineCella();
    // FineRiga() after the last cell stores the row.
    void Aggiungi(QStringView testo);
    // Windows-1252 bytes, without leading and trailing ones of code 32 or less.
    void AggiungiCp1252Rifilato(TestoCp1252 testo);
    void FineCella() { m_fineNuova.push_back(int(m_larga ? m_nuovaLarga.size() : m_nuovaStretta.size())); }
    void Cella(QStringView testo)
    {
        Aggiungi(testo);
        FineCella();
    }
    void FineRiga();

    // Sorts the rows by one column's text (ConfrontaRighe), equal texts keeping
    // their order; only row indices move.
    void Ordina(int colonna);

private:
    // The row from its start in the block, in bytes, and whether it is in UTF-16.
    qsizetype inizio(int r) const { return m_inizi[size_t(r)] >> 1; }
    bool larga(int r) const { return m_inizi[size_t(r)] & 1; }
    // Stores a row's text at the end of the block: its entry in m_inizi.
    qsizetype metti(QByteArrayView byte);
    qsizetype metti(QStringView testo);
    // The row being built goes on in UTF-16 from here.
    void allarga();

    int m_colonne;
    BloccoByte m_testi;
    std::vector<qsizetype> m_inizi; // per row: its start in m_testi times 2, plus 1 when in UTF-16
    std::vector<int> m_fini;        // m_colonne ends per row, in characters from its start
    std::size_t m_attese = 0;
    // The row being built: in bytes until a character has none.
    QByteArray m_nuovaStretta;
    QString m_nuovaLarga;
    bool m_larga = false;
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
    QString Testo(int r, int c) const { return m_modello->Tabella().Cella(r, c); }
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
