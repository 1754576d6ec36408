// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_bars_item.h"

#include <QChart>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The level Qt Charts draws a chart's series at: over its grid (2) and its axes (3), under its
// legend (5). The lines' series, made after the bars, are drawn over them at the same level.
constexpr qreal barsZValue = 4;

// Room round the plot for what is drawn outside the bars' rectangles: their edges, which stand a
// pen's width to the right of and below them, and their rounding to the device's pixels.
constexpr qreal edgeRoom = 3;

} // namespace

ChartBarsItem::ChartBarsItem(QChart *chart, const QValueAxis *yearAxis, const QValueAxis *paidAxis)
    : QGraphicsObject(chart)
    , m_chart(chart)
    , m_yearAxis(yearAxis)
    , m_paidAxis(paidAxis)
{
    // Where a series' bars would be: above the grid and the axes, below the lines drawn after them.
    setZValue(barsZValue);
    setAcceptHoverEvents(true);
    // Hovered only: clicks go on to the chart as they did to a series.
    setAcceptedMouseButtons(Qt::NoButton);
    connect(chart, &QChart::plotAreaChanged, this, &ChartBarsItem::followLayout);
    connect(yearAxis, &QValueAxis::rangeChanged, this, &ChartBarsItem::followLayout);
    connect(paidAxis, &QValueAxis::rangeChanged, this, &ChartBarsItem::followLayout);
}

void ChartBarsItem::setValues(const QList<qreal> &interest, const QList<qreal> &principal)
{
    Q_ASSERT(interest.size() == principal.size());
    m_interest = interest;
    m_principal = principal;
    // A recomputed schedule usually differs from its last one in its last bars only: only they
    // are drawn again.
    std::vector<Placed> placedNow;
    placedNow.reserve(std::size_t(barCount()));
    for (qsizetype bar = 0; bar < barCount(); ++bar)
        placedNow.push_back(placed(bar));
    QRectF changed;
    for (std::size_t bar = 0; bar < std::max(placedNow.size(), m_placed.size()); ++bar) {
        const Placed before = bar < m_placed.size() ? m_placed[bar] : Placed{};
        const Placed now = bar < placedNow.size() ? placedNow[bar] : Placed{};
        if (!(before == now))
            changed |= before.interest | before.principal | now.interest | now.principal;
    }
    m_placed = std::move(placedNow);
    if (!changed.isNull())
        update(changed.adjusted(-edgeRoom, -edgeRoom, edgeRoom, edgeRoom));
}

void ChartBarsItem::setBarWidth(qreal width)
{
    if (width == m_barWidth)
        return;
    m_barWidth = width;
    placeAll();
}

void ChartBarsItem::setLooks(const BarLook &interest, const BarLook &principal)
{
    m_interestLook = interest;
    m_principalLook = principal;
    update();
}

QRectF ChartBarsItem::barRect(qsizetype bar) const
{
    if (bar < 0 || bar >= qsizetype(m_placed.size()))
        return {};
    const Placed &parts = m_placed[std::size_t(bar)];
    return parts.interest | parts.principal;
}

qsizetype ChartBarsItem::barAt(const QPointF &point) const
{
    if (m_placed.empty() || m_plot.width() <= 0)
        return -1;
    // Bar n stands within half a bar of n on the years' axis. Checked finite and within the bars
    // before it becomes an index.
    const qreal nearest =
        std::round(m_yearMin + (point.x() - m_plot.left()) / m_plot.width() * (m_yearMax - m_yearMin));
    if (!std::isfinite(nearest) || nearest < 0 || nearest >= qreal(m_placed.size()))
        return -1;
    const auto bar = qsizetype(nearest);
    // With the edge drawn round it, as a series' bar is hovered.
    const qreal edge = std::max(m_interestLook.pen.widthF(), m_principalLook.pen.widthF()) / 2;
    return barRect(bar).adjusted(-edge, -edge, edge, edge).contains(point) ? bar : -1;
}

QRectF ChartBarsItem::boundingRect() const
{
    if (m_plot.isEmpty())
        return {};
    return m_plot.adjusted(-edgeRoom, -edgeRoom, edgeRoom, edgeRoom);
}

void ChartBarsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    // Each rectangle is drawn on whole device pixels, crisp without antialiasing, which is what
    // makes many bars at fractional coordinates dear.
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QTransform toDevice = painter->deviceTransform();
    // A chart is only ever moved and scaled, on screen and on paper; turned, it gets its bars as
    // they are.
    const bool upright = toDevice.type() <= QTransform::TxScale && toDevice.isInvertible();
    const QTransform fromDevice = toDevice.inverted();
    // The edges a pen's width thick on the device, at least a pixel.
    const auto edgeOf = [](const QPen &pen, qreal scale) {
        return std::max(1.0, std::round(pen.isCosmetic() ? pen.widthF() : pen.widthF() * std::fabs(scale)));
    };
    const auto fill = [&](QPointF topLeft, QPointF bottomRight, const QBrush &brush) {
        painter->fillRect(fromDevice.mapRect(QRectF(topLeft, bottomRight)), brush);
    };
    const auto paintPart = [&](const QRectF &part, const BarLook &look) {
        if (part.isNull())
            return;
        if (!upright) {
            painter->setPen(look.pen);
            painter->setBrush(look.brush);
            painter->drawRect(part);
            return;
        }
        // As a one-pixel pen draws a rectangle without antialiasing: its fill, and its edge along
        // the fill's left and top and just outside its right and bottom, so that the edges of
        // parts and of bars that meet fall on the same pixels.
        const QRectF device = toDevice.mapRect(part);
        const qreal left = std::round(device.left());
        const qreal top = std::round(device.top());
        const qreal right = std::round(device.right());
        const qreal bottom = std::round(device.bottom());
        fill({left, top}, {right, bottom}, look.brush);
        if (look.pen.style() == Qt::NoPen)
            return;
        const qreal edgeX = edgeOf(look.pen, toDevice.m11());
        const qreal edgeY = edgeOf(look.pen, toDevice.m22());
        const QBrush edge = look.pen.brush();
        fill({left, top}, {right + edgeX, top + edgeY}, edge);
        fill({left, bottom}, {right + edgeX, bottom + edgeY}, edge);
        fill({left, top + edgeY}, {left + edgeX, bottom}, edge);
        fill({right, top + edgeY}, {right + edgeX, bottom}, edge);
    };
    for (const Placed &bar : m_placed) {
        paintPart(bar.interest, m_interestLook);
        paintPart(bar.principal, m_principalLook);
    }
    painter->restore();
}

void ChartBarsItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    hoverOver(barAt(event->pos()));
}

void ChartBarsItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    hoverOver(barAt(event->pos()));
}

void ChartBarsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    hoverOver(-1);
}

void ChartBarsItem::hoverOver(qsizetype bar)
{
    if (bar == m_hoveredBar)
        return;
    const qsizetype left = m_hoveredBar;
    m_hoveredBar = bar;
    if (left >= 0)
        emit hovered(false, left);
    if (bar >= 0)
        emit hovered(true, bar);
}

void ChartBarsItem::followLayout()
{
    if (m_chart->plotArea() != m_plot || m_yearAxis->min() != m_yearMin || m_yearAxis->max() != m_yearMax
        || m_paidAxis->min() != m_paidMin || m_paidAxis->max() != m_paidMax)
        placeAll();
}

void ChartBarsItem::placeAll()
{
    if (m_chart->plotArea() != m_plot)
        prepareGeometryChange();
    m_plot = m_chart->plotArea();
    m_yearMin = m_yearAxis->min();
    m_yearMax = m_yearAxis->max();
    m_paidMin = m_paidAxis->min();
    m_paidMax = m_paidAxis->max();
    m_placed.clear();
    for (qsizetype bar = 0; bar < barCount(); ++bar)
        m_placed.push_back(placed(bar));
    update();
}

ChartBarsItem::Placed ChartBarsItem::placed(qsizetype bar) const
{
    Placed parts;
    if (m_plot.isEmpty() || m_yearMax <= m_yearMin || m_paidMax <= m_paidMin)
        return parts;
    const qreal left = xOf(qreal(bar) - m_barWidth / 2);
    const qreal right = xOf(qreal(bar) + m_barWidth / 2);
    // Stacked as a series stacks them: each part from where the parts of its sign before it end,
    // upwards from zero where it is positive and downwards where it is negative. A part that pays
    // nothing is not drawn.
    qreal above = 0;
    qreal below = 0;
    const auto part = [&](qreal value) {
        if (value == 0)
            return QRectF();
        qreal &from = value > 0 ? above : below;
        const QRectF rect = QRectF(QPointF(left, yOf(from + value)), QPointF(right, yOf(from))).normalized();
        from += value;
        return rect;
    };
    parts.interest = part(m_interest[bar]);
    parts.principal = part(m_principal[bar]);
    return parts;
}

qreal ChartBarsItem::xOf(qreal years) const
{
    return m_plot.left() + (years - m_yearMin) / (m_yearMax - m_yearMin) * m_plot.width();
}

qreal ChartBarsItem::yOf(qreal paid) const
{
    return m_plot.bottom() - (paid - m_paidMin) / (m_paidMax - m_paidMin) * m_plot.height();
}
