#pragma once

#include <QString>

#include <functional>

class QPainter;
class QPagedPaintDevice;
class QRectF;
class ScheduleModel;

// Prints a schedule, or writes it as PDF, onto pages of `device` (a printer or a PDF writer): a heading and summary, the chart, then the whole table
// with its subtotals and totals, its column titles repeated on every page, and page numbers.
// `paintChart` draws the chart into the rectangle it is given.
void printScheduleReport(QPagedPaintDevice &device, const ScheduleModel &model, const QString &heading, const QString &summary,
                         const std::function<void(QPainter &, const QRectF &)> &paintChart);
