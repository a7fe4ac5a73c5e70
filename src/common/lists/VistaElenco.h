#pragma once
// The list box of the list dialogs, its paint and the find in its lines.
#include "common/lists/ModelloElenco.h"

#include <QFont>
#include <QListView>
#include <utility>
#include <vector>

// A face for list lines: they are laid out without a shaping pass where their
// script needs none. Fixed-pitch Latin lines paint the same, in less time.
QFont FaceRighe(QFont font);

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
    QString Testo(int i) const { return m_modello->Testo(i); }
    QStringList Righe() const;
    // The selected row, -1 when none. A list of results with rows has one
    // selected, the first until another is chosen, so that the arrows move
    // from it and Enter opens it.
    int ItemIndex() const;
    // A list whose rows are not results (a menu's choices) starts with none selected.
    void SenzaPrimaScelta() { m_primaScelta = false; }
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
    // Selects the first row when rows came to an empty list and none is selected.
    void ScegliPrima();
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
    bool m_primaScelta = true;
};

// Adds one line to a list at its place in the order (AggiungiVoce).
void AggiungiVoce(TElenco *lista, const QString &testo, int record);

// Finds the next line that contains the text (a-z and A-Z alike) from the
// selected one, wrapping at the end; ricordato keeps the last text searched.
void TrovaInLista(TElenco *lista, const QString &testo, QString &ricordato);
