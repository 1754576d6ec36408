// SPDX-License-Identifier: GPL-3.0-or-later
// The legend a schedule chart draws of its own, below its plot, and how its entries are laid out
// in rows: as many rows as they take at the chart's font, so that none is cut short.
#pragma once

#include <QFont>
#include <QSizeF>

#include <vector>

class QGraphicsItem;
class QGraphicsSimpleTextItem;

// The room round the chart, and between its legend and its edge.
inline constexpr int outerMargin = 4;

// An entry of the legend: a mark drawn as its series is, and the series' name beside it. The mark
// of a bar set is a rectangle item, drawn as a square; that of a line a line item; that of marks
// on a line a polygon item of their shape, centred on its origin.
struct LegendEntry
{
    QGraphicsItem *mark;
    QGraphicsSimpleTextItem *name;
};

// The height the legend takes in a chart of this width: its rows, each as many entries as fit.
qreal legendHeight(const std::vector<LegendEntry> &entries, const QFont &font, qreal width);

// Lays the entries out in rows along the foot of a chart of this size, each row centred, within
// the legendHeight() at its bottom.
void layOutLegendRows(const std::vector<LegendEntry> &entries, const QFont &font, const QSizeF &chartSize);
