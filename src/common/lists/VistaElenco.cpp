/*
 * A list view whose rows share one height, so a row's place is worked out from its number and no
 * item needs laying out. RigheIn turns an area of the contents into a range of rows, and hit
 * testing, painting, paging and drag selection rest on it. Contents and viewport coordinates
 * differ by horizontalOffset and verticalOffset, which read the scroll bars that updateGeometries
 * ranges from the model's item size. Painting goes through a delegate that draws plain lines
 * itself and leaves the others to the style. A choice counts when its row is both current and
 * selected, which ItemIndex, SetItemIndex and the search at the end depend on.
 */
#include "common/lists/VistaElenco.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"
#include "platform/Ui.h"

#include <QAccessible>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <algorithm>

namespace {

// Paints a line of a list as the style would, with one text layout where the
// style makes three (one to place the text, one to elide it, one to draw it).
// The style paints the item without its text (panel, selection, focus frame),
// and the text is drawn where the style puts it: the item's rectangle less the
// focus margins, centred vertically on its layout's bounding box. Anything
// the style would lay out otherwise (an icon, a check box, wrapping, several
// lines, eliding, right to left, a style other than Fusion) is painted by the
// style itself.
class DelegatoRighe final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The changes go into a copy: the fallbacks below need the option as it came, because the
        // base class fills in its own from the index.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = opt.widget;
        const QStyle *stile = widget ? widget->style() : QApplication::style();
        constexpr auto kAltro = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
                                | QStyleOptionViewItem::WrapText;
        // An empty text goes to the style as well, since there is nothing to lay out here.
        if (!StileFusion(stile) || !opt.showDecorationSelected || (opt.features & kAltro)
            || opt.direction != Qt::LeftToRight || (opt.state & QStyle::State_Editing) || opt.text.isEmpty()) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        // The text margin is the focus margin plus one pixel on both sides: with a metric of 2, an
        // item 100 pixels wide leaves 94 for its text.
        const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect rettangolo = opt.rect.adjusted(margine, 0, -margine, 0);
        QTextOption opzioni;
        // With manual wrapping a line ends only at a separator in the text, so a second line below
        // means the text really has several.
        opzioni.setWrapMode(QTextOption::ManualWrap);
        opzioni.setTextDirection(opt.direction);
        opzioni.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        QTextLayout layout(opt.text, opt.font);
        layout.setTextOption(opzioni);
        layout.beginLayout();
        QTextLine riga = layout.createLine();
        if (riga.isValid()) {
            riga.setLineWidth(rettangolo.width());
            riga.setPosition(QPointF(0, 0));
        }
        // The second createLine has to come before endLayout; an invalid line tells that the first
        // one took the whole text.
        const bool una = riga.isValid() && !layout.createLine().isValid();
        layout.endLayout();
        // This is the last point at which to fall back: nothing is painted yet, so the base class
        // does not draw over a half-finished item.
        if (!una || riga.naturalTextWidth() > rettangolo.width()) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        // The panel first, then the text, then the focus frame over it, as the style does.
        opt.text.clear();
        opt.features &= ~QStyleOptionViewItem::HasDisplay;
        const QStyle::State stato = opt.state;
        // The focus state is taken away for this call alone, or the style would draw the frame
        // before the text; the saved state comes back right after.
        opt.state &= ~QStyle::State_HasFocus;
        stile->drawControl(QStyle::CE_ItemViewItem, &opt, p, widget);
        opt.state = stato;

        // Disabled comes first, then whether the window is active: a selected line in an inactive
        // window takes the highlighted text colour of the Inactive group.
        QPalette::ColorGroup gruppo = (stato & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (gruppo == QPalette::Normal && !(stato & QStyle::State_Active))
            gruppo = QPalette::Inactive;
        // Only the top of this rectangle is used. Centred, a layout 16 pixels high in an item of
        // 20 starts 2 pixels down.
        const QRect posto = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment & Qt::AlignVertical_Mask,
                                                layout.boundingRect().size().toSize(), rettangolo);
        p->save();
        // The caller's clip is narrowed, not replaced, so nothing is drawn outside the area being
        // repainted; without one, the item's rectangle alone is the clip.
        p->setClipRegion(p->hasClipping() ? p->clipRegion() & opt.rect : QRegion(opt.rect));
        p->setPen(opt.palette.color(gruppo, (stato & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        // The horizontal alignment is already in the line, which was laid out over the full width
        // of the rectangle, so the drawing starts at its left edge.
        layout.draw(p, QPointF(rettangolo.x(), posto.top()));
        if (stato & QStyle::State_HasFocus) {
            QStyleOptionFocusRect cornice;
            cornice.QStyleOption::operator=(opt);
            cornice.rect = stile->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
            // Fusion leaves the frame out unless the state tells of a keyboard focus change, so
            // that flag is added however the focus came.
            cornice.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            cornice.backgroundColor = opt.palette.color(
                (stato & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled,
                (stato & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
            stile->drawPrimitive(QStyle::PE_FrameFocusRect, &cornice, p, widget);
        }
        p->restore();
    }

private:
    // Looks through one proxy style to the style it wraps and compares the name without regard to
    // case; a null style gives false.
    static bool StileFusion(const QStyle *stile)
    {
        if (const auto *proxy = qobject_cast<const QProxyStyle *>(stile))
            stile = proxy->baseStyle();
        return stile && stile->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    }
};

} // namespace

TElenco::TElenco(QWidget *parent) : QListView(parent), m_modello(new ModelloElenco(this))
{
    setModel(m_modello);
    // The view does not own a delegate it is given; having the view as parent is what frees it.
    setItemDelegate(new DelegatoRighe(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lines are not shortened to fit: a wide one is reached with the horizontal bar.
    setTextElideMode(Qt::ElideNone);
    InvioDoppioClic(this);
    // Connected after setModel, so the view's own handling of the reset, which drops the current
    // item, has run before the first row is chosen.
    Collega(m_modello, &QAbstractItemModel::modelReset, this, &TElenco::ScegliPrima);
    // Rows 0 to 2 put into an empty list make 3, the whole count, so the first is chosen; one more
    // row added later makes 1 against 4 and changes nothing.
    Collega(m_modello, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int primo, int ultimo) {
        // Only the first rows of an empty list: a choice taken away stays so.
        if (ultimo - primo + 1 == Count())
            ScegliPrima();
    });
}

// A choice already made is kept: row 0 is taken only when no row is chosen, the list has rows and
// m_primaScelta is set.
void TElenco::ScegliPrima()
{
    if (m_primaScelta && Count() > 0 && ItemIndex() < 0)
        SetItemIndex(0);
}

// The rows an area of the contents meets, first and last, in contents coordinates. With 10 rows of
// 20 pixels, an area from 45 to 84 gives rows 2 to 4. When it meets none, the last is below the
// first, so a loop from one to the other does not run.
std::pair<int, int> TElenco::RigheIn(const QRect &area) const
{
    const int altezza = m_modello->DimensioneVoce().height();
    const int n = Count();
    if (n == 0 || altezza <= 0 || area.right() < 0 || area.top() > n * altezza)
        return {0, -1};
    // From the item where the area begins (the first when above them all)
    // to the last that begins within it.
    const int primo = std::clamp(area.top() / altezza, 0, n - 1);
    // Integer division rounds towards zero: -5 / 20 is 0 and would report row 0 for an area wholly
    // above the contents, hence the separate -1.
    const int ultimo = area.bottom() < 0 ? -1 : std::min(area.bottom() / altezza, n - 1);
    return {primo, ultimo};
}

// Takes a point of the contents, not of the viewport, and gives -1 where there is no row.
int TElenco::RigaIn(const QPoint &punto) const
{
    const auto [primo, ultimo] = RigheIn(QRect(punto, QSize(1, 1)));
    return primo <= ultimo ? ultimo : -1;
}

// The row's rectangle in viewport coordinates, empty for an index that is not a row of this list's
// own model.
QRect TElenco::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != m_modello || index.column() != 0 || index.parent().isValid())
        return {};
    // Items reach at least across the viewport.
    QRect r = Cella(index.row());
    r.setWidth(std::max(r.width(), viewport()->width()));
    return r.translated(-horizontalOffset(), -verticalOffset());
}

// RigaIn goes by height and may give the last row for a point on the contents' lower edge, so the
// row's rectangle has the final word.
QModelIndex TElenco::indexAt(const QPoint &point) const
{
    const int riga = RigaIn(point + QPoint(horizontalOffset(), verticalOffset()));
    if (riga < 0)
        return {};
    const QModelIndex index = m_modello->index(riga);
    return visualRect(index).contains(point) ? index : QModelIndex();
}

// Right to left, the bar's maximum shows the start of the contents: at 300 of 300 the offset is 0.
int TElenco::horizontalOffset() const
{
    const QScrollBar *barra = horizontalScrollBar();
    return isRightToLeft() ? barra->maximum() - barra->value() : barra->value();
}

// Pixels in both scroll modes: when the bar counts rows, a value of 7 with rows of 18 pixels is an
// offset of 126.
int TElenco::verticalOffset() const
{
    const int valore = verticalScrollBar()->value();
    return PerVoce() ? valore * m_modello->DimensioneVoce().height() : valore;
}

void TElenco::doItemsLayout()
{
    // Nothing to place: the bars are set and the viewport painted again.
    QAbstractItemView::doItemsLayout();
}

// The call at the end goes past QListView to its base, since QListView would send a focus event of
// its own.
void TElenco::currentChanged(const QModelIndex &corrente, const QModelIndex &prima)
{
    // A screen reader hears of the item by its row.
    if (QAccessible::isActive() && corrente.isValid() && hasFocus()) {
        QAccessibleEvent evento(this, QAccessible::Focus);
        evento.setChild(corrente.row());
        QAccessible::updateAccessibility(&evento);
    }
    QAbstractItemView::currentChanged(corrente, prima);
}

void TElenco::selectionChanged(const QItemSelection &scelte, const QItemSelection &lasciate)
{
    if (QAccessible::isActive()) {
        for (const auto &[righe, tipo] : {std::pair(&scelte, QAccessible::SelectionAdd),
                                          std::pair(&lasciate, QAccessible::SelectionRemove)}) {
            // Single selection leaves at most one row in each of the two, so the first index is
            // enough; an empty selection gives an invalid one and is passed over.
            const QModelIndex index = righe->indexes().value(0);
            if (!index.isValid())
                continue;
            QAccessibleEvent evento(this, tipo);
            evento.setChild(index.row());
            QAccessible::updateAccessibility(&evento);
        }
    }
    QAbstractItemView::selectionChanged(scelte, lasciate);
}

// Sets ranges and steps of both bars from the item size and the row count alone, so its cost does
// not grow with the list.
void TElenco::updateGeometries()
{
    QScrollBar *orizzontale = horizontalScrollBar();
    QScrollBar *verticale = verticalScrollBar();
    const QSize cella = m_modello->DimensioneVoce();
    if (geometry().isEmpty() || Count() == 0) {
        orizzontale->setRange(0, 0);
        verticale->setRange(0, 0);
    } else {
        const QSize contenuto(cella.width(), Count() * cella.height());
        const QSize vista = viewport()->size();
        // The room with no bars shown. Measuring against it, not the present viewport, keeps the
        // answer from depending on which bars happen to be visible.
        const QSize massima = maximumViewportSize();
        // A bar scrolled by pixels ranges over what the contents exceed the
        // viewport by. With both bars as needed, one shown may leave the other
        // no reason to be: its range is then kept empty, so they do not take turns.
        const bool entrambeAutomatiche = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                                         && horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
        // Serves both bars: lungo measures along the bar, largo across it. Take contents of 305 by
        // 210, room for 310 by 200 and bars 15 thick: the height needs the vertical bar, which
        // leaves 295 across, so 305 needs the horizontal one too and its range is the excess of
        // 10.
        const auto perPixel = [&](QScrollBar *barra, Qt::Orientation verso) {
            const auto lungo = [verso](QSize s) { return verso == Qt::Horizontal ? s.width() : s.height(); };
            const auto largo = [verso](QSize s) { return verso == Qt::Horizontal ? s.height() : s.width(); };
            const QScrollBar *altra = verso == Qt::Horizontal ? verticale : orizzontale;
            const int spessore = verso == Qt::Horizontal ? altra->width() : altra->height();
            barra->setSingleStep(lungo(cella));
            barra->setPageStep(lungo(vista));
            const bool altraServe = largo(contenuto) > largo(massima);
            const bool serve = lungo(contenuto) > lungo(massima) - (altraServe ? spessore : 0);
            barra->setRange(0, entrambeAutomatiche && !serve ? 0 : lungo(contenuto) - lungo(vista));
        };
        perPixel(orizzontale, Qt::Horizontal);
        // Here the vertical bar counts rows. When all fit, the page is larger than the count; that
        // branch also takes rows of no height, so the division is not reached with zero.
        if (PerVoce()) {
            // As many whole items as the viewport shows make a page.
            const int pagina = contenuto.height() <= vista.height() ? Count() + 1 : vista.height() / cella.height();
            verticale->setSingleStep(1);
            verticale->setPageStep(pagina);
            // With 50 rows and a page of 10 the bar goes from 0 to 40. A negative maximum is
            // raised to 0 by Qt, which leaves nothing to scroll.
            verticale->setRange(0, Count() - pagina);
        } else {
            perPixel(verticale, Qt::Vertical);
        }
    }
    // The list view's own would go over every item.
    QAbstractItemView::updateGeometries();
    // The bars are shown or hidden now, and the viewport sized for them.
    setViewportMargins(viewportMargins());
    // An empty range keeps the horizontal offset at 0 when there is no bar to bring the contents
    // back with.
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        orizzontale->setRange(0, 0);
}

// The bar's change becomes a shift in pixels: going from row 3 to row 5 gives dy -2, and with rows
// of 18 the viewport moves by -36.
void TElenco::scrollContentsBy(int dx, int dy)
{
    if (PerVoce())
        dy *= m_modello->DimensioneVoce().height();
    viewport()->scroll(isRightToLeft() ? -dx : dx, dy);
}

void TElenco::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const QRect r = visualRect(index);
    if (!r.isValid())
        return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(r)) {
        viewport()->update(r);
        return;
    }
    // Only the vertical bar is moved. EnsureVisible becomes the edge the row sticks out of; a row
    // that is merely wider than the viewport keeps the hint as it is and scrolls nothing.
    QScrollBar *barra = verticalScrollBar();
    if (hint == EnsureVisible && r.top() < area.top())
        hint = PositionAtTop;
    else if (hint == EnsureVisible && r.bottom() > area.bottom())
        hint = PositionAtBottom;
    if (PerVoce()) {
        // With room for 10 rows, row 20 at the bottom puts the bar at 11 and centred at 15. Row 3
        // has only 4 rows up to itself, so at the bottom it gives 0.
        const int riga = index.row();
        // The items from the row up that fit in the viewport with it.
        const int sopra = std::max(1, std::min(riga + 1, area.height() / std::max(r.height(), 1)));
        switch (hint) {
        case PositionAtTop: barra->setValue(riga); break;
        case PositionAtBottom: barra->setValue(riga - sopra + 1); break;
        case PositionAtCenter: barra->setValue(riga - sopra / 2); break;
        default: break;
        }
        return;
    }
    // The rectangle is relative to the viewport, so its distance from the wanted place is added to
    // the bar's value. At the bottom, the smaller of two shifts is used, so that a row taller than
    // the viewport shows its top.
    int valore = barra->value();
    if (hint == PositionAtTop)
        valore += r.top();
    else if (hint == PositionAtBottom)
        valore += std::min(r.top(), r.bottom() - area.height() + 1);
    else if (hint == PositionAtCenter)
        valore += r.top() - (area.height() - r.height()) / 2;
    barra->setValue(valore);
}

// Gives the row a key leads to without choosing it. With no current item that is the first row, or
// none in an empty list; at either end the current one stays.
QModelIndex TElenco::moveCursor(CursorAction azione, Qt::KeyboardModifiers)
{
    const int n = Count();
    const QModelIndex corrente = currentIndex();
    if (!corrente.isValid())
        return n > 0 ? m_modello->index(0) : QModelIndex();
    const int riga = corrente.row();
    const int altezza = m_modello->DimensioneVoce().height();
    const int vista = viewport()->height();
    switch (azione) {
    case MoveUp:
    case MovePrevious: return riga > 0 ? m_modello->index(riga - 1) : corrente;
    case MoveDown:
    case MoveNext: return riga + 1 < n ? m_modello->index(riga + 1) : corrente;
    case MoveHome: return m_modello->index(0);
    case MoveEnd: return m_modello->index(n - 1);
    case MoveLeft:
    case MoveRight: return corrente; // one column: nothing beside
    case MovePageUp:
    case MovePageDown: break;
    }
    if (altezza <= 0)
        return corrente;
    // When a row fills the viewport, a page is a single row.
    const bool giu = azione == MovePageDown;
    if (altezza >= vista)
        return moveCursor(giu ? MoveDown : MoveUp, Qt::NoModifier);
    // A page away, then back towards the current item a pixel at a time, until
    // the item nearest to it among those met lies within a page of it.
    const int fondo = n * altezza;
    const QRect partenza = Cella(riga);
    // The row met by an area whose centre is nearest to the current one, -1 when it meets none; of
    // two equally near, the upper one.
    const auto vicina = [&](const QRect &area) {
        const auto [primo, ultimo] = RigheIn(area);
        int migliore = -1, distanza = 0;
        for (int i = primo; i <= ultimo; ++i) {
            const int d = std::abs(Cella(i).center().y() - partenza.center().y());
            if (migliore < 0 || d < distanza) {
                migliore = i;
                distanza = d;
            }
        }
        return migliore;
    };
    QRect r = partenza;
    int trovata = -1;
    // With rows of 20 pixels and a viewport of 100, from row 0 the area starts at 99 and its first
    // step back gives 98 to 117, which meets rows 4 and 5. Row 4 is nearer and ends at 99, within
    // the page, so it is the answer.
    if (giu) {
        r.moveTop(r.top() + vista - 1);
        // Near the end the area shrinks to two pixels at the bottom edge, so that the first step
        // back lands on the last row.
        if (r.bottom() > fondo - r.height()) {
            r.setTop(fondo - 1);
            r.setBottom(fondo);
        }
        do {
            r.translate(0, -1);
            if (r.top() >= fondo)
                return corrente;
            trovata = vicina(r);
        } while (trovata < 0 || Cella(trovata).bottom() >= vista + partenza.top() || r.bottom() > fondo);
    } else {
        // The same upwards: from row 9, at 180 to 199, the area comes to 82 to 101 and row 5 is
        // taken, the highest that fits in a page ending with row 9.
        r.moveTop(r.top() - vista + 1);
        if (r.top() < r.height()) {
            r.setTop(0);
            r.setBottom(1);
        }
        do {
            r.translate(0, 1);
            if (r.bottom() <= 0)
                return corrente;
            trovata = vicina(r);
        } while (trovata < 0 || Cella(trovata).top() <= partenza.bottom() - vista || r.top() <= 0);
    }
    return m_modello->index(trovata);
}

void TElenco::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags comando)
{
    if (!selectionModel())
        return;
    // The rectangle comes in viewport coordinates; this shift takes it to those of the contents,
    // which RigheIn and RigaIn expect.
    const QPoint scosta(horizontalOffset(), verticalOffset());
    QItemSelection selezione;
    // Takes the two rows in either order, as a selection extended upwards gives them reversed; a
    // negative row leaves the selection empty.
    const auto scegli = [&](int da, int a) {
        if (da >= 0 && a >= 0)
            selezione.select(m_modello->index(std::min(da, a)), m_modello->index(std::max(da, a)));
    };
    // A drag selects all the rows its rectangle meets, normalized first because dragging up or
    // left gives a negative size.
    if (state() == DragSelectingState) {
        const auto [primo, ultimo] = RigheIn(rect.normalized().translated(scosta));
        scegli(primo <= ultimo ? primo : -1, ultimo);
    } else {
        // Outside a drag the two corners name the ends. A corner off the rows borrows the other's
        // row; with both off, the empty selection still goes through with the command, which may
        // clear the old one.
        const int da = RigaIn(rect.topLeft() + scosta);
        const int a = RigaIn(rect.bottomRight() + scosta);
        scegli(da >= 0 ? da : a, a >= 0 ? a : da);
    }
    selectionModel()->select(selezione, comando);
}

QRegion TElenco::visualRegionForSelection(const QItemSelection &selezione) const
{
    QRegion regione;
    const QRect vista = viewport()->rect();
    for (const QItemSelectionRange &tratto : selezione) {
        if (!tratto.isValid() || tratto.left() > 0 || tratto.right() < 0)
            continue;
        // Rows out of sight are left out of the region, since only the viewport can be repainted.
        for (int r = tratto.top(); r <= tratto.bottom(); ++r) {
            const QRect voce = visualRect(m_modello->index(r));
            if (vista.intersects(voce))
                regione += voce;
        }
    }
    return regione;
}

void TElenco::paintEvent(QPaintEvent *evento)
{
    QAbstractItemDelegate *delegato = itemDelegate();
    if (!delegato)
        return;
    // One option serves all the rows painted, so whatever a row changes in it has to be set again
    // for the next.
    QStyleOptionViewItem opzione;
    initViewItemOption(&opzione);
    QPainter painter(viewport());
    // Only the rows the damaged area meets are painted, however long the list is.
    const auto [primo, ultimo] = RigheIn(evento->rect().translated(horizontalOffset(), verticalOffset()));
    const QModelIndex corrente = currentIndex();
    const QItemSelectionModel *selezioni = selectionModel();
    const bool fuoco = (hasFocus() || viewport()->hasFocus()) && corrente.isValid();
    const QStyle::State stato = opzione.state;
    const bool abilitata = stato & QStyle::State_Enabled;
    const bool alterna = alternatingRowColors();
    for (int riga = primo; riga <= ultimo; ++riga) {
        const QModelIndex index = m_modello->index(riga);
        opzione.rect = visualRect(index);
        // Starts from the view's own state, so the selection, focus and disabled flags of the row
        // before do not carry over.
        opzione.state = stato;
        if (selezioni && selezioni->isSelected(index))
            opzione.state |= QStyle::State_Selected;
        if (abilitata) {
            QPalette::ColorGroup gruppo = QPalette::Normal;
            if (!(m_modello->flags(index) & Qt::ItemIsEnabled)) {
                opzione.state &= ~QStyle::State_Enabled;
                gruppo = QPalette::Disabled;
            }
            opzione.palette.setCurrentColorGroup(gruppo);
        }
        if (fuoco && corrente == index) {
            opzione.state |= QStyle::State_HasFocus;
            if (state() == EditingState)
                opzione.state |= QStyle::State_Editing;
        }
        if (alterna) {
            // Odd rows, counted from 0, take the alternate background.
            opzione.features.setFlag(QStyleOptionViewItem::Alternate, riga & 1);
            // The alternate background under the item; the delegate paints the rest.
            const QStyle::State prima = opzione.state;
            // The background is drawn as for an unselected row; the delegate needs the selected
            // flag back to paint the highlight.
            opzione.state &= ~QStyle::State_Selected;
            style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &opzione, &painter, this);
            opzione.state = prima;
        }
        delegato->paint(&painter, opzione, index);
    }
}

QStringList TElenco::Righe() const
{
    QStringList r;
    r.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        r << Testo(i);
    return r;
}

// A row can stay current after its selection is cleared; that counts as no choice, -1.
int TElenco::ItemIndex() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() && selectionModel()->isSelected(i) ? i.row() : -1;
}

void TElenco::SetItemIndex(int i)
{
    // An index out of range, such as -1, leaves the list with no choice; the current item goes
    // too, not just the selection.
    if (i < 0 || i >= Count()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex index = m_modello->index(i);
    setCurrentIndex(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void TElenco::Imposta(std::vector<VoceElenco> voci) { m_modello->Imposta(std::move(voci)); }

void TElenco::Imposta(RigheElenco righe) { m_modello->Imposta(std::move(righe)); }

void TElenco::Svuota() { m_modello->Svuota(); }

// With bars that are not automatic, updateGeometries takes the plain excess of the contents over
// the viewport as their range.
void TElenco::MostraBarre()
{
    m_modello->SetLarghezza(1600);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void AggiungiVoce(TElenco *lista, const QString &testo, int record)
{
    lista->Modello()->Aggiungi({testo, record});
}

// ---- find in the list -------------------------------------------------------

void TrovaInLista(TElenco *lista, const QString &testo, QString &ricordato)
{
    // ricordato carries the last text searched from one call to the next; an empty list returns
    // before touching it.
    const int count = lista->Count();
    if (count == 0) {
        ShowMessage(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    // Gives the search a row to go on from.
    if (lista->ItemIndex() < 0)
        lista->SetItemIndex(0);
    const QString cerca = LowerAZ(testo);
    // The same text again goes on after the chosen row, a new one starts at row 0. In a list of 5
    // with row 4 chosen, (4 + 1) % 5 wraps to row 0, and the chosen row itself is tried last.
    const int inizio = cerca == ricordato ? (lista->ItemIndex() + 1) % count : 0;
    if (!cerca.isEmpty())
        for (int k = 0; k < count; ++k) {
            const int i = (inizio + k) % count;
            if (LowerAZ(lista->Testo(i)).contains(cerca)) {
                lista->SetItemIndex(i);
                break;
            }
        }
    // Kept as LowerAZ gives it, and kept also when nothing was found, in which case the choice has
    // not moved.
    ricordato = cerca;
}
