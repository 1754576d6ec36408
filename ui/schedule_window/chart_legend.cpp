// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_legend.h"

#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>

#include <cmath>

namespace {

// A legend entry's mark is one and a half lines wide, and the entries of a row stand a line apart.
qreal markWidthOf(const QFontMetricsF &metrics)
{
    return std::round(metrics.height() * 1.5);
}

qreal rowHeightOf(const QFontMetricsF &metrics)
{
    return std::ceil(metrics.height()) + 2;
}

qreal widthOf(const LegendEntry &entry, const QFontMetricsF &metrics)
{
    return markWidthOf(metrics) + metrics.height() / 3 + entry.name->boundingRect().width();
}

// A row of the legend: the entries from `first` to before `end`, and their width with the room
// between them.
struct LegendRow
{
    std::size_t first;
    std::size_t end;
    qreal width;
};

// The entries in rows, each taking as many as fit the room in turn.
std::vector<LegendRow> rowsOf(const std::vector<LegendEntry> &entries, const QFontMetricsF &metrics, qreal room)
{
    std::vector<LegendRow> rows;
    for (std::size_t first = 0; first < entries.size(); first = rows.back().end) {
        LegendRow row{first, first + 1, widthOf(entries[first], metrics)};
        while (row.end < entries.size() && row.width + metrics.height() + widthOf(entries[row.end], metrics) <= room) {
            row.width += metrics.height() + widthOf(entries[row.end], metrics);
            ++row.end;
        }
        rows.push_back(row);
    }
    return rows;
}

qreal heightOf(const std::vector<LegendRow> &rows, const QFontMetricsF &metrics)
{
    return qreal(rows.size()) * rowHeightOf(metrics) + outerMargin;
}

} // namespace

qreal legendHeight(const std::vector<LegendEntry> &entries, const QFont &font, qreal width)
{
    const QFontMetricsF metrics(font);
    return heightOf(rowsOf(entries, metrics, width - 2 * outerMargin), metrics);
}

void layOutLegendRows(const std::vector<LegendEntry> &entries, const QFont &font, const QSizeF &chartSize)
{
    const QFontMetricsF metrics(font);
    const qreal markWidth = markWidthOf(metrics);
    const qreal rowHeight = rowHeightOf(metrics);
    const std::vector<LegendRow> rows = rowsOf(entries, metrics, chartSize.width() - 2 * outerMargin);
    qreal top = chartSize.height() - heightOf(rows, metrics);
    for (const LegendRow &row : rows) {
        qreal left = std::round((chartSize.width() - row.width) / 2);
        const qreal middle = top + rowHeight / 2;
        for (std::size_t index = row.first; index < row.end; ++index) {
            const LegendEntry &entry = entries[index];
            if (auto *box = qgraphicsitem_cast<QGraphicsRectItem *>(entry.mark)) {
                const qreal side = std::round(metrics.height() * 0.6);
                box->setRect(left + (markWidth - side) / 2, std::round(middle - side / 2), side, side);
            } else if (auto *shape = qgraphicsitem_cast<QGraphicsPolygonItem *>(entry.mark)) {
                shape->setPos(left + markWidth / 2, middle);
            } else {
                static_cast<QGraphicsLineItem *>(entry.mark)->setLine(left, middle, left + markWidth, middle);
            }
            entry.name->setPos(left + markWidth + metrics.height() / 3,
                               std::round(middle - entry.name->boundingRect().height() / 2));
            left += widthOf(entry, metrics) + metrics.height();
        }
        top += rowHeight;
    }
}
