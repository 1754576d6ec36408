// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_report.h"

#include "schedule_text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include <array>

namespace {

// The translation context of the printout's own texts.
struct ScheduleReport
{
    Q_DECLARE_TR_FUNCTIONS(ScheduleReport)
};

// Shares of the page width for the number and date columns and the five money columns.
constexpr std::array<qreal, scheduleColumnCount> columnShares{0.08, 0.14, 0.156, 0.156, 0.156, 0.156, 0.156};

struct TablePainter
{
    QPainter &painter;
    const ScheduleText &text;
    QRectF page;
    qreal rowHeight;
    QFont plain;
    QFont bold;

    void paintRow(qreal top, const QStringList &cells, bool emphasised) const
    {
        if (emphasised)
            painter.fillRect(QRectF(page.left(), top, page.width(), rowHeight), QColor(0xee, 0xee, 0xee));
        painter.setFont(emphasised ? bold : plain);
        qreal left = page.left();
        const qreal padding = rowHeight * 0.3;
        for (int column = 0; column < scheduleColumnCount; ++column) {
            const qreal width = page.width() * columnShares[std::size_t(column)];
            painter.drawText(QRectF(left, top, width - padding, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                             cells[column]);
            left += width;
        }
    }

    void paintHeader(qreal top) const
    {
        QStringList titles;
        for (int column = 0; column < scheduleColumnCount; ++column)
            titles << ScheduleText::title(column);
        paintRow(top, titles, true);
        painter.drawLine(QPointF(page.left(), top + rowHeight), QPointF(page.right(), top + rowHeight));
    }

    void paintLine(qreal top, int line) const { paintRow(top, text.cells(line), text.isSum(line)); }
};

} // namespace

Outcome<Done, NoProblem> printScheduleReport(QPainter &painter, QPagedPaintDevice &device, const ScheduleText &text,
                                             const QString &heading, const QString &summary,
                                             const std::function<void(QPainter &, const QRectF &)> &paintChart,
                                             WorkProgress &progress)
{
    // Device pixels, with the origin at the top left of the printable area.
    const QRectF page(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size());

    QFont plain = QGuiApplication::font();
    plain.setPointSizeF(8.5);
    QFont bold = plain;
    bold.setBold(true);
    QFont title = plain;
    title.setPointSizeF(14);
    title.setBold(true);
    const qreal rowHeight = QFontMetricsF(plain, &device).height() * 1.35;
    const qreal footerHeight = rowHeight * 1.5;
    const TablePainter table{painter, text, page, rowHeight, plain, bold};

    // The first page: heading, summary and chart, then as many rows as fit below.
    painter.setFont(title);
    QRectF headingRect = painter.boundingRect(page, Qt::TextWordWrap, heading);
    painter.drawText(headingRect, Qt::TextWordWrap, heading);
    painter.setFont(plain);
    const QRectF summaryArea(page.left(), headingRect.bottom() + rowHeight * 0.5, page.width(), page.height());
    const QRectF summaryRect = painter.boundingRect(summaryArea, Qt::TextWordWrap, summary);
    painter.drawText(summaryRect, Qt::TextWordWrap, summary);
    const QRectF chartRect(page.left(), summaryRect.bottom() + rowHeight, page.width(), page.height() * 0.4);
    paintChart(painter, chartRect);
    const qreal firstTop = chartRect.bottom() + rowHeight;

    // Every page's table holds whole rows under the repeated column titles.
    const qreal tableBottom = page.bottom() - footerHeight;
    const int rowsOnFirstPage = std::max(0, int((tableBottom - firstTop) / rowHeight) - 1);
    const int rowsPerPage = std::max(1, int((tableBottom - page.top()) / rowHeight) - 1);
    // At most 32,760 months, their years and the totals.
    const int rows = int(text.lineCount());
    const int pages = 1 + (std::max(0, rows - rowsOnFirstPage) + rowsPerPage - 1) / rowsPerPage;
    progress.setTotal(rows);
    int rowsCounted = 0;

    const auto paintFooter = [&](int pageNumber) {
        painter.setFont(plain);
        painter.drawText(QRectF(page.left(), page.bottom() - rowHeight, page.width(), rowHeight), Qt::AlignCenter,
                         ScheduleReport::tr("Page %1 of %2").arg(pageNumber).arg(pages));
    };

    int row = 0;
    qreal top = firstTop;
    int rowsLeftOnPage = rowsOnFirstPage;
    int pageNumber = 1;
    if (rowsLeftOnPage > 0) {
        table.paintHeader(top);
        top += rowHeight;
    }
    while (row < rows) {
        if (rowsLeftOnPage == 0) {
            if (progress.cancelled())
                return Cancelled();
            progress.advance(row - rowsCounted);
            rowsCounted = row;
            paintFooter(pageNumber++);
            device.newPage();
            top = page.top();
            table.paintHeader(top);
            top += rowHeight;
            rowsLeftOnPage = rowsPerPage;
        }
        table.paintLine(top, row++);
        top += rowHeight;
        --rowsLeftOnPage;
    }
    paintFooter(pageNumber);
    return Done();
}
