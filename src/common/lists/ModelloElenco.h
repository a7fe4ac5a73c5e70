#pragma once
#include "common/lists/RigheElenco.h"

#include <QAbstractListModel>
#include <QFont>
#include <QSize>
#include <algorithm>
#include <vector>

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

    VoceElenco Voce(int i) const;
    QString Testo(int i) const;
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
