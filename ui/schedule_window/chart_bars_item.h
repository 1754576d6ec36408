// SPDX-License-Identifier: GPL-3.0-or-later
// The bars of a schedule chart, the interest and the principal paid in each bar's years stacked,
// drawn by one item of the chart in one go.
#pragma once

#include <QBrush>
#include <QGraphicsObject>
#include <QList>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <vector>

class QChart;
class QValueAxis;

// How one of a bar's two parts is drawn: its fill and its edge.
struct BarLook
{
    QBrush brush;
    QPen pen;
};

// The bars as a stacked bar series would draw them, in a chart's plot area: bar n centred on n of
// the years' axis, the interest from zero and the principal on top of it (each below zero where it
// is negative), in the units of the paid axis. A series draws each part of each bar as an item of
// its own, antialiased at fractional coordinates, which costs many times what the bars are worth
// when a loan of 2730 years is redrawn as its extras are typed; this item draws them all at once,
// each edge on a device pixel, so that they need no antialiasing and look crisp.
//
// The bars follow the plot area and the two axes' ranges as the chart lays itself out.
class ChartBarsItem : public QGraphicsObject
{
    Q_OBJECT

public:
    ChartBarsItem(QChart *chart, const QValueAxis *yearAxis, const QValueAxis *paidAxis);

    // The values of each bar, in the paid axis's units; both lists as long. Only the bars whose
    // values change are drawn again.
    void setValues(const QList<qreal> &interest, const QList<qreal> &principal);
    const QList<qreal> &interest() const { return m_interest; }
    const QList<qreal> &principal() const { return m_principal; }
    // The share of a bar's year (or decade, or century) that it covers: 1 leaves no gap between bars.
    void setBarWidth(qreal width);

    void setLooks(const BarLook &interest, const BarLook &principal);
    const BarLook &interestLook() const { return m_interestLook; }
    const BarLook &principalLook() const { return m_principalLook; }

    // Where a bar stands in the chart, its two parts together (without their edges); empty where
    // it pays nothing, or the chart is not laid out yet.
    QRectF barRect(qsizetype bar) const;
    // The bar under a point of the chart, or -1 where there is none.
    qsizetype barAt(const QPointF &point) const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    // The mouse came over a bar, or left it.
    void hovered(bool hovered, qsizetype bar);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private slots:
    // Places the bars again where the plot area or an axis's range has changed.
    void followLayout();

private:
    // A bar's parts where they stand in the chart; a part that pays nothing is empty.
    struct Placed
    {
        QRectF interest;
        QRectF principal;
        bool operator==(const Placed &) const = default;
    };
    // Places every bar in the plot area and the axes' ranges as they are now.
    void placeAll();
    // The bars that have both their values.
    qsizetype barCount() const { return std::min(m_interest.size(), m_principal.size()); }
    Placed placed(qsizetype bar) const;
    // The plot's x and y of a point of the axes, in the chart.
    qreal xOf(qreal years) const;
    qreal yOf(qreal paid) const;
    void hoverOver(qsizetype bar);

    const QChart *m_chart;
    const QValueAxis *m_yearAxis;
    const QValueAxis *m_paidAxis;
    QList<qreal> m_interest;
    QList<qreal> m_principal;
    qreal m_barWidth = 0.8;
    BarLook m_interestLook;
    BarLook m_principalLook;
    // What the bars were placed in: the plot area and the axes' ranges.
    QRectF m_plot;
    qreal m_yearMin = 0;
    qreal m_yearMax = 0;
    qreal m_paidMin = 0;
    qreal m_paidMax = 0;
    std::vector<Placed> m_placed;
    qsizetype m_hoveredBar = -1;
};
