#pragma once
// The chart: one series of points (value, label, colour) drawn as 3D bars on
// a walled plot or as a tilted 3D pie, with a title, a foot, a legend of the
// points and a mark on each point. Drawn with QPainter, on screen and on paper.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;
class QPrinter;

class TChart : public QWidget {
    Q_OBJECT
public:
    enum class TipoSerie { Barre, Torta };
    struct Punto {
        double valore = 0;
        QString etichetta;
        QColor colore;
    };

    explicit TChart(QWidget *parent = nullptr);

    // The series: points stay in the order they were added.
    void Clear();
    void Add(double valore, const QString &etichetta, const QColor &colore);
    int Count() const { return int(m_punti.size()); }
    const Punto &Point(int i) const { return m_punti[std::size_t(i)]; }
    TipoSerie Tipo() const { return m_tipo; }
    // Turns the series into bars or a pie, keeping its points; nothing when
    // it is of that type already.
    void SetTipo(TipoSerie tipo);

    bool View3D() const { return m_view3D; }
    bool Ortogonale() const { return m_ortogonale; }
    void SetView3D(bool attivo, bool ortogonale);

    QString titolo, piede, titoloLegenda;
    QFont fontTitolo, fontPiede;
    QColor coloreTitolo, colorePiede, sfondo{Qt::white};

    // Draws the chart in the rectangle.
    void Disegna(QPainter &p, const QRectF &area) const;
    // Prints the chart as shown, fitted to one page in the printer's own
    // orientation; false when the printer cannot be used.
    bool Print(QPrinter &printer);
    // The pages printed since the chart was created.
    int Stampe() const { return m_stampe; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void disegnaBarre(QPainter &p, const QRectF &area) const;
    void disegnaTorta(QPainter &p, const QRectF &area) const;
    void disegnaLegenda(QPainter &p, const QRectF &area) const;

    std::vector<Punto> m_punti;
    TipoSerie m_tipo = TipoSerie::Barre;
    bool m_view3D = true;
    bool m_ortogonale = true;
    int m_stampe = 0;
};

enum class EsitoStampaGrafico { Stampato, Annullato, Fallito };
// The print dialog proposing the copies, then one print of the chart per copy
// the dialog gives back, in landscape; the printer's own copy count is kept at
// 1 so that the copies are not multiplied.
EsitoStampaGrafico StampaGrafico(TChart &chart, int copie, QWidget *parent);
