// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_report.h"

#include "report_pages.h"
#include "schedule_text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include <numeric>
#include <vector>

namespace {

// The table's columns across the page: each as wide as its widest text in the bold of the sums,
// with the room left over shared out among them. Where the texts do not fit the page's width (the
// monthly costs bring up to four more columns), the table's type is made smaller until they do.
struct TableLayout
{
    QFont plain;
    QFont bold;
    std::vector<qreal> widths;
};

TableLayout tableLayout(const ScheduleText &text, const QFont &plain, QPaintDevice &device, qreal pageWidth)
{
    const auto natural = [&text, &device](const QFont &font) {
        QFont bold = font;
        bold.setBold(true);
        const QFontMetricsF metrics(bold, &device);
        // Room on either side, as a share of the type's size.
        const qreal padding = metrics.height() * 0.6;
        std::vector<qreal> widths;
        for (int column = 0; column < text.columnCount(); ++column) {
            widths.push_back(std::max(metrics.horizontalAdvance(text.widestCell(column)),
                                      metrics.horizontalAdvance(text.title(column)))
                             + padding);
        }
        return widths;
    };
    const auto sum = [](const std::vector<qreal> &widths) {
        return std::accumulate(widths.begin(), widths.end(), 0.0);
    };
    TableLayout layout{plain, plain, natural(plain)};
    // Text does not shrink quite in proportion to its size: a few steps find the size that fits.
    for (int step = 0; step < 4 && sum(layout.widths) > pageWidth; ++step) {
        layout.plain.setPointSizeF(layout.plain.pointSizeF() * pageWidth / sum(layout.widths));
        layout.widths = natural(layout.plain);
    }
    layout.bold = layout.plain;
    layout.bold.setBold(true);
    const qreal total = sum(layout.widths);
    for (qreal &width : layout.widths)
        width *= pageWidth / total;
    return layout;
}

struct TablePainter
{
    QPainter &painter;
    const ScheduleText &text;
    QRectF page;
    qreal rowHeight;
    TableLayout layout;

    void paintRow(qreal top, const QStringList &cells, bool emphasised) const
    {
        if (emphasised)
            painter.fillRect(QRectF(page.left(), top, page.width(), rowHeight), QColor(0xee, 0xee, 0xee));
        painter.setFont(emphasised ? layout.bold : layout.plain);
        qreal left = page.left();
        const qreal padding = rowHeight * 0.3;
        for (std::size_t column = 0; column < layout.widths.size(); ++column) {
            const qreal width = layout.widths[column];
            painter.drawText(QRectF(left, top, width - padding, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                             cells[qsizetype(column)]);
            left += width;
        }
    }

    void paintHeader(qreal top) const
    {
        paintRow(top, text.titles(), true);
        painter.drawLine(QPointF(page.left(), top + rowHeight), QPointF(page.right(), top + rowHeight));
    }

    void paintLine(qreal top, int line) const { paintRow(top, text.cells(line), text.isSum(line)); }
};

} // namespace

Outcome<Done, NoProblem> printScheduleReport(QPainter &painter, QPagedPaintDevice &device, const ScheduleText &text,
                                             const ScheduleReportWords &words,
                                             const std::function<void(QPainter &, const QRectF &)> &paintChart,
                                             WorkProgress &progress)
{
    // Device pixels, with the origin at the top left of the printable area.
    const QRectF page(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size());

    QFont plain = QGuiApplication::font();
    plain.setPointSizeF(8.5);
    QFont title = plain;
    title.setPointSizeF(14);
    title.setBold(true);
    // The height of a line of the words around the table, and of a row of the table, whose type
    // may be smaller.
    const qreal lineHeight = QFontMetricsF(plain, &device).height() * 1.35;
    const qreal footerHeight = lineHeight * 1.5;
    TableLayout columns = tableLayout(text, plain, device, page.width());
    const qreal rowHeight = QFontMetricsF(columns.plain, &device).height() * 1.35;
    const TablePainter table{painter, text, page, rowHeight, std::move(columns)};

    // Laid out first: the first page's heading, summary, extras and chart, then how many rows fit
    // below them and on each page after it, and so how many pages there are.
    painter.setFont(title);
    const QRectF headingRect = painter.boundingRect(page, Qt::TextWordWrap, words.heading);
    painter.setFont(plain);
    const auto paragraphBelow = [&](const QRectF &above, const QString &paragraph) {
        if (paragraph.isEmpty())
            return QRectF(page.left(), above.bottom(), page.width(), 0);
        const QRectF area(page.left(), above.bottom() + lineHeight * 0.5, page.width(), page.height());
        return painter.boundingRect(area, Qt::TextWordWrap, paragraph);
    };
    const QRectF summaryRect = paragraphBelow(headingRect, words.summary);
    const QRectF planRect = paragraphBelow(summaryRect, words.extrasPlan);
    const QRectF chartRect(page.left(), planRect.bottom() + lineHeight, page.width(), page.height() * 0.4);
    const qreal firstTop = chartRect.bottom() + lineHeight;

    // Every page's table holds whole rows under the repeated column titles.
    const qreal tableBottom = page.bottom() - footerHeight;
    // A device that reports no resolution gives rows of no height: the count is checked before it
    // becomes an int.
    const auto rowsBetween = [rowHeight](qreal top, qreal bottom) {
        const qreal rows = (bottom - top) / rowHeight;
        return rows >= 1 && rows < 1e6 ? int(rows) - 1 : 0;
    };
    const std::vector<ReportPage> pages =
        reportPages(text.schedule(), rowsBetween(firstTop, tableBottom), rowsBetween(page.top(), tableBottom));
    // At most a payment a week until the year 9999, their years and the totals: far fewer pages than
    // an int holds.
    const int pageCount = int(pages.size());
    progress.setTotal(int(text.lineCount()));

    const auto paintFooter = [&](int pageNumber) {
        painter.setFont(plain);
        const QRectF footer(page.left(), page.bottom() - lineHeight, page.width(), lineHeight);
        painter.drawLine(QPointF(page.left(), footer.top() - lineHeight * 0.25),
                         QPointF(page.right(), footer.top() - lineHeight * 0.25));
        const QString number =
            QCoreApplication::translate("ScheduleReport", "Page %1 of %2").arg(pageNumber).arg(pageCount);
        const qreal numberWidth = QFontMetricsF(plain, &device).horizontalAdvance(number) + lineHeight;
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, number);
        painter.drawText(footer.adjusted(0, 0, -numberWidth, 0), Qt::AlignLeft | Qt::AlignVCenter, words.loan);
    };

    for (int index = 0; index < pageCount; ++index) {
        const ReportPage &lines = pages[std::size_t(index)];
        qreal top = page.top();
        if (index == 0) {
            painter.setFont(title);
            painter.drawText(headingRect, Qt::TextWordWrap, words.heading);
            painter.setFont(plain);
            painter.drawText(summaryRect, Qt::TextWordWrap, words.summary);
            if (!words.extrasPlan.isEmpty())
                painter.drawText(planRect, Qt::TextWordWrap, words.extrasPlan);
            paintChart(painter, chartRect);
            top = firstTop;
        } else {
            if (progress.cancelled())
                return Cancelled();
            progress.advance(int(pages[std::size_t(index) - 1].count));
            device.newPage();
        }
        if (lines.count > 0) {
            table.paintHeader(top);
            top += rowHeight;
        }
        for (qsizetype line = lines.first; line < lines.first + lines.count; ++line) {
            table.paintLine(top, int(line));
            top += rowHeight;
        }
        paintFooter(index + 1);
    }
    return Done();
}
