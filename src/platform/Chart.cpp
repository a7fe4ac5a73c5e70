/*
 * Draws a set of labelled, coloured values as a bar chart or a pie, in the widget or on a printed
 * page. The points stay in the order they were added, and bars, slices and legend entries follow
 * that order. Disegna is the one drawing path: paintEvent gives it the widget's rectangle, Print a
 * painter already scaled to the page. It splits the area into title, plot, legend and footer, sets
 * the font the helpers measure with, and hands the plot to the bar or pie routine. StampaGrafico
 * shows the print dialog, then runs Print once for each copy asked for.
 */
#include "platform/Chart.h"
#include "platform/Ui.h"

#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace {

const QColor kGriglia(0xC0, 0xC0, 0xC0);
const QColor kTacche(0xA9, 0xA9, 0xA9);
const QColor kParete(0xE8, 0xEC, 0xF0);
const QColor kNota(0xFF, 0xFF, 0xE1);

// A value as the legend and the axis show it: shortest form, decimal comma.
QString Valore(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

// The axis step: 1, 2 or 5 times a power of ten, about six steps to the top.
double Passo(double massimo)
{
    // massimo must be above zero, as the logarithm has no finite value otherwise; disegnaBarre
    // uses a step of 1 in that case. For 100: grezzo is 16.7, potenza 10, and 2 * 10 is the first
    // candidate that covers it, so the step is 20.
    const double grezzo = massimo / 6;
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (const double m : {1.0, 2.0, 5.0})
        if (grezzo <= m * potenza)
            return m * potenza;
    // Reached when grezzo is over five times potenza: for 420 it is 70 against 50, so the step is
    // 100 and the axis ends at 500.
    return 10 * potenza;
}

// A mark: the text in a pale box with a thin border, centred on the point.
void Nota(QPainter &p, const QPointF &centro, const QString &testo)
{
    // The box is sized from the painter's current font, so the caller sets that first. Pen and
    // brush are left changed for whoever draws next.
    const QFontMetricsF fm(p.font());
    QRectF r(0, 0, fm.horizontalAdvance(testo) + 8, fm.height() + 4);
    r.moveCenter(centro);
    p.setPen(QPen(Qt::gray, 1));
    p.setBrush(kNota);
    p.drawRect(r);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, testo);
}

QPolygonF Faccia(QPointF a, QPointF b, QPointF c, QPointF d) { return QPolygonF({a, b, c, d}); }

} // namespace

TChart::TChart(QWidget *parent) : QWidget(parent)
{
    // Both fonts are sized in pixels because Disegna scales pixelSize(), which is -1 for a font
    // set in points.
    fontTitolo.setPixelSize(20);
    fontPiede.setPixelSize(11);
}

void TChart::Clear()
{
    m_punti.clear();
    update();
}

void TChart::Add(double valore, const QString &etichetta, const QColor &colore)
{
    // update() only queues a paint, so a run of Add calls normally ends in a single redraw.
    m_punti.push_back({valore, etichetta, colore});
    update();
}

void TChart::SetTipo(TipoSerie tipo)
{
    if (tipo == m_tipo)
        return;
    m_tipo = tipo;
    update();
}

void TChart::SetView3D(bool attivo, bool ortogonale)
{
    m_view3D = attivo;
    m_ortogonale = ortogonale;
    update();
}

void TChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Disegna(p, rect());
}

void TChart::Disegna(QPainter &p, const QRectF &area) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, sfondo);
    // Sizes follow the area, so the chart looks the same on paper.
    const double scala = std::max(0.5, area.width() / 945.0);
    // At a width of 945 scala is 1; at 1890 it is 2 and a 20 pixel title becomes 40. The floor of
    // one pixel is there because Qt refuses a pixel size of zero or less.
    QFont ft = fontTitolo;
    ft.setPixelSize(std::max(1, int(fontTitolo.pixelSize() * scala)));
    QFont fp = fontPiede;
    fp.setPixelSize(std::max(1, int(fontPiede.pixelSize() * scala)));
    const double hTitolo = QFontMetricsF(ft).height() * 1.6;
    const double hPiede = QFontMetricsF(fp).height() * 1.6;
    const double hLegenda = 70 * scala;
    p.setFont(ft);
    p.setPen(coloreTitolo);
    p.drawText(QRectF(area.left(), area.top(), area.width(), hTitolo), Qt::AlignCenter, titolo);
    p.setFont(fp);
    p.setPen(colorePiede);
    p.drawText(QRectF(area.left(), area.bottom() - hPiede, area.width(), hPiede), Qt::AlignCenter, piede);
    const QRectF legenda(area.left() + 10 * scala, area.bottom() - hPiede - hLegenda, area.width() - 20 * scala,
                         hLegenda);
    // The plot gets what is left between the title and the legend, which itself stands on the
    // footer.
    const QRectF grafico(area.left(), area.top() + hTitolo, area.width(),
                         legenda.top() - area.top() - hTitolo);
    QFont fn;
    fn.setPixelSize(std::max(1, int(10 * scala)));
    p.setFont(fn);
    if (m_tipo == TipoSerie::Barre)
        disegnaBarre(p, grafico);
    else
        disegnaTorta(p, grafico);
    disegnaLegenda(p, legenda);
    p.restore();
}

void TChart::disegnaBarre(QPainter &p, const QRectF &area) const
{
    const QFontMetricsF fm(p.font());
    // With the 3D view off the depth is zero: dietro moves nothing and the bars are drawn without
    // side and top faces.
    const double profondo = m_view3D ? std::min(area.width(), area.height()) * 0.04 : 0;
    // Orthogonal projection: depth goes right and up by the same amount.
    const QPointF dietro(profondo, -profondo);
    // Starting from zero keeps negative values out of the scale. With no value above zero the axis
    // runs from 0 to 6 in steps of 1, so y never divides by zero.
    double massimo = 0;
    for (const auto &pt : m_punti)
        massimo = std::max(massimo, pt.valore);
    const double passo = massimo > 0 ? Passo(massimo) : 1;
    const double cima = massimo > 0 ? std::ceil(massimo / passo) * passo : 6;
    const double margineSx = fm.horizontalAdvance(Valore(cima)) + 16;
    // Room above for the marks of the highest bar, below for the labels.
    const double sopra = fm.height() * 2.2 + profondo, sotto = fm.height() + 12;
    // This is the front plane, where the bars stand; the depth is taken off its top and right so
    // that the shifted back wall still fits.
    const QRectF piano(area.left() + margineSx, area.top() + sopra, area.width() - margineSx - profondo - 12,
                       area.height() - sopra - sotto);
    const auto y = [&](double v) { return piano.bottom() - piano.height() * std::max(0.0, v) / cima; };

    // The walls: back, left and floor.
    p.setPen(QPen(kTacche, 1));
    p.setBrush(kParete);
    p.drawRect(piano.translated(dietro));
    p.drawPolygon(Faccia(piano.topLeft(), piano.topLeft() + dietro, piano.bottomLeft() + dietro, piano.bottomLeft()));
    p.drawPolygon(Faccia(piano.bottomLeft(), piano.bottomLeft() + dietro, piano.bottomRight() + dietro,
                         piano.bottomRight()));
    // Grid lines on the back wall and the labels of the left axis.
    for (double v = 0; v <= cima + passo / 2; v += passo) {
        // The loop runs half a step past cima so that rounding in the repeated sum cannot drop the
        // top line. Valore's 15 digits hide the same rounding in the labels: three steps of 0.2
        // print as 0,6.
        const double yy = y(v);
        p.setPen(QPen(kGriglia, 1));
        p.drawLine(QPointF(piano.left(), yy) + dietro, QPointF(piano.right(), yy) + dietro);
        p.drawLine(QPointF(piano.left(), yy), QPointF(piano.left(), yy) + dietro);
        p.setPen(QPen(kTacche, 1));
        p.drawLine(QPointF(piano.left() - 5, yy), QPointF(piano.left(), yy));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), yy - fm.height() / 2, margineSx - 8, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, Valore(v));
    }
    // Walls and axis are drawn even without points; leaving here also keeps the slot width from
    // being divided by zero.
    if (m_punti.empty())
        return;
    const double slot = piano.width() / double(m_punti.size());
    const double larghezza = slot * 0.6;
    for (std::size_t i = 0; i < m_punti.size(); ++i) {
        const Punto &pt = m_punti[i];
        const double x = piano.left() + slot * double(i) + (slot - larghezza) / 2;
        // A zero or negative value gives a front of no height, resting on the floor.
        const QRectF fronte(QPointF(x, y(pt.valore)), QPointF(x + larghezza, piano.bottom()));
        // Bottom axis: ticks and the point's label.
        const double centro = fronte.center().x();
        p.setPen(QPen(kTacche, 1));
        p.drawLine(QPointF(centro, piano.bottom()), QPointF(centro, piano.bottom() + 4));
        p.setPen(Qt::black);
        p.drawText(QRectF(centro - slot / 2, piano.bottom() + 6, slot, fm.height()), Qt::AlignCenter, pt.etichetta);
        p.setPen(QPen(pt.colore.darker(160), 1));
        if (profondo > 0) {
            // The side is darker and the top lighter than the front. Bars go left to right, so a
            // bar covers whatever its left neighbour's depth puts behind it.
            p.setBrush(pt.colore.darker(125));
            p.drawPolygon(Faccia(fronte.topRight(), fronte.topRight() + dietro, fronte.bottomRight() + dietro,
                                 fronte.bottomRight()));
            p.setBrush(pt.colore.lighter(115));
            p.drawPolygon(Faccia(fronte.topLeft(), fronte.topLeft() + dietro, fronte.topRight() + dietro,
                                 fronte.topRight()));
        }
        p.setBrush(pt.colore);
        p.drawRect(fronte);
        // The mark over the bar, joined to it by a white arrow.
        const QPointF testa = QPointF(centro, fronte.top()) + dietro / 2;
        // The box is centred 1.4 lines above the arrow's foot and reaches about 1.9, within the
        // 2.2 lines kept free over the highest bar.
        const QPointF nota = testa - QPointF(0, fm.height() * 1.4);
        p.setPen(QPen(Qt::white, 1.5));
        p.drawLine(testa, nota);
        Nota(p, nota, pt.etichetta);
    }
}

void TChart::disegnaTorta(QPainter &p, const QRectF &area) const
{
    // Negative values count as zero here and in the sweeps below, so the slices still add up to
    // the full circle.
    double totale = 0;
    for (const auto &pt : m_punti)
        totale += std::max(0.0, pt.valore);
    const QFontMetricsF fm(p.font());
    // A pie seen from above at a slant: an ellipse with its side wall below.
    // The marks need a line of room beyond the rim, above and below.
    const double inclinazione = m_view3D ? 0.55 : 1.0;
    // Half the height left after the marks' room; the 1.22 leaves space for the side wall, which
    // is 0.22 of ry.
    const double ryMassimo = (area.height() - 2 * (fm.height() * 1.5 + 24)) / 2 / (m_view3D ? 1.22 : 1.0);
    // The tighter of width and height decides. With a width of 600 and ryMassimo 110 in 3D, 180
    // wins over 200, so ry is 99 and the wall about 21.8 high. The minimum of 1 keeps the radii
    // positive in a tiny area.
    const double rx = std::max(1.0, std::min(area.width() * 0.3, ryMassimo / inclinazione));
    const double ry = rx * inclinazione;
    const double spessore = m_view3D ? ry * 0.22 : 0;
    const QPointF centro(area.center().x(), area.center().y() - spessore / 2);
    const QRectF ellisse(centro.x() - rx, centro.y() - ry, 2 * rx, 2 * ry);
    if (totale <= 0) {
        p.setPen(QPen(kGriglia, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ellisse);
        return;
    }
    // Qt angles: sixteenths of a degree, counter-clockwise from three o'clock.
    std::vector<std::pair<int, int>> spicchi;
    // The start is summed in degrees and rounded only when stored, so rounding errors do not pile
    // up from slice to slice. Values 1, 1, 2 give starts 0, 1440, 2880. Every point gets an entry,
    // even with no sweep, because the loops below share the index with m_punti.
    double inizio = 0;
    for (const auto &pt : m_punti) {
        const double ampiezza = 360.0 * std::max(0.0, pt.valore) / totale;
        spicchi.push_back({int(std::lround(inizio * 16)), int(std::lround(ampiezza * 16))});
        inizio += ampiezza;
    }
    // The side wall is a stack of pies one unit apart, painted from the lowest up, the lowest
    // darker as an edge. Outlines would show as stripes, hence no pen. The top faces come
    // afterwards and cover the stack.
    p.setPen(Qt::NoPen);
    for (int dy = int(spessore); dy > 0; --dy)
        for (std::size_t i = 0; i < m_punti.size(); ++i)
            if (spicchi[i].second > 0) {
                p.setBrush(m_punti[i].colore.darker(dy == int(spessore) ? 160 : 135));
                p.drawPie(ellisse.translated(0, dy), spicchi[i].first, spicchi[i].second);
            }
    for (std::size_t i = 0; i < m_punti.size(); ++i)
        if (spicchi[i].second > 0) {
            p.setPen(QPen(m_punti[i].colore.darker(160), 1));
            p.setBrush(m_punti[i].colore);
            p.drawPie(ellisse, spicchi[i].first, spicchi[i].second);
        }
    // Marks outside the rim, each joined to its slice by a white arrow.
    for (std::size_t i = 0; i < m_punti.size(); ++i) {
        // A value whose sweep is under 1/32 of a degree rounds to zero and gets neither slice nor
        // mark; the legend still lists it.
        if (spicchi[i].second <= 0)
            continue;
        // The slice's middle in radians: start 0 and sweep 1440 give 720 sixteenths, 45 degrees.
        // The sine is subtracted below because y grows downwards on the painter.
        const double medio = (spicchi[i].first + spicchi[i].second / 2.0) / 16.0 * M_PI / 180.0;
        const QPointF bordo(centro.x() + rx * std::cos(medio), centro.y() - ry * std::sin(medio));
        // Marks in the lower half move down by the wall's height as well, to clear it.
        const QPointF fuori(centro.x() + (rx + 28) * std::cos(medio),
                            centro.y() - (ry + 22) * std::sin(medio) + (std::sin(medio) < 0 ? spessore : 0));
        p.setPen(QPen(Qt::white, 1.5));
        p.drawLine(bordo, fuori);
        const QString testo = m_punti[i].etichetta;
        const double w = fm.horizontalAdvance(testo) + 8;
        // Nota centres its box, so the point moves out by half the width and the near edge meets
        // the arrow. w must follow the same padding of 8 as Nota.
        const QPointF nota = fuori + QPointF(std::cos(medio) >= 0 ? w / 2 : -w / 2, 0);
        Nota(p, nota, testo);
    }
}

void TChart::disegnaLegenda(QPainter &p, const QRectF &area) const
{
    const QFontMetricsF fm(p.font());
    QFont grassetto = p.font();
    grassetto.setBold(true);
    p.setPen(QPen(kTacche, 1));
    p.setBrush(Qt::white);
    p.drawRect(area);
    p.setFont(grassetto);
    p.setPen(Qt::black);
    const double riga = fm.height() * 1.3;
    p.drawText(QRectF(area.left() + 6, area.top() + 2, area.width() - 12, riga), Qt::AlignLeft | Qt::AlignVCenter,
               titoloLegenda);
    QFont normale = grassetto;
    normale.setBold(false);
    p.setFont(normale);
    const int colonne = 6;
    const double larghezza = (area.width() - 12) / colonne;
    for (std::size_t i = 0; i < m_punti.size(); ++i) {
        // Entries fill rows of six from the left, and row 0 is the legend's title: index 7 lands
        // in column 1 of row 2.
        const double x = area.left() + 6 + larghezza * double(i % colonne);
        const double yy = area.top() + 2 + riga * double(1 + i / colonne);
        const double lato = fm.height() * 0.8;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(m_punti[i].colore);
        p.drawRect(QRectF(x, yy + (riga - lato) / 2, lato, lato));
        p.setPen(Qt::black);
        p.drawText(QRectF(x + lato + 4, yy, larghezza - lato - 4, riga), Qt::AlignLeft | Qt::AlignVCenter,
                   Valore(m_punti[i].valore) + u' ' + m_punti[i].etichetta);
    }
}

bool TChart::Print(QPrinter &printer)
{
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRectF pagina(QPointF(), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // The chart as on screen, scaled to the page with its proportions.
    const QSizeF schermo = size().isEmpty() ? QSizeF(945, 486) : QSizeF(size());
    // The smaller ratio fits both sides: a page of 1890 by 2000 and a chart of 945 by 486 give 2.
    // The translation comes before the scaling so that the centring offset counts in page pixels.
    const double fattore = std::min(pagina.width() / schermo.width(), pagina.height() / schermo.height());
    p.translate(pagina.left() + (pagina.width() - schermo.width() * fattore) / 2, pagina.top());
    p.scale(fattore, fattore);
    Disegna(p, QRectF(QPointF(0, 0), schermo));
    ++m_stampe;
    return p.end();
}

EsitoStampaGrafico StampaGrafico(TChart &chart, int copie, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(copie);
    if (!Ui().printDialog(printer, parent))
        return EsitoStampaGrafico::Annullato;
    // The count is read after the dialog, where the user may have changed it. The printer then
    // goes back to one copy because the loop repeats the job itself: 3 left in both places would
    // ask for 9.
    const int richieste = printer.copyCount();
    printer.setCopyCount(1);
    printer.setPageOrientation(QPageLayout::Landscape);
    // The first failure ends the run; copies already sent are not taken back.
    for (int i = 0; i < richieste; ++i)
        if (!chart.Print(printer))
            return EsitoStampaGrafico::Fallito;
    return EsitoStampaGrafico::Stampato;
}
