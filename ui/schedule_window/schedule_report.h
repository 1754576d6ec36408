// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outcome.h"
#include "work_progress.h"

#include <QString>

#include <functional>

class QPainter;
class QPagedPaintDevice;
class QRectF;
class ScheduleText;

// Prints a schedule, or writes it as PDF, with `painter` onto pages of `device` (a printer or a PDF writer): a heading
// and summary, the chart, then the whole table with its subtotals and totals, its column titles repeated on every page,
// and page numbers. `paintChart` draws the chart into the rectangle it is given. Runs on any thread, so long reports
// are painted off the window's; counts the rows in `progress`, and stops when it is cancelled, so that the caller can
// abort the print or drop the file.
Outcome<Done, NoProblem> printScheduleReport(QPainter &painter, QPagedPaintDevice &device, const ScheduleText &text,
                                             const QString &heading, const QString &summary,
                                             const std::function<void(QPainter &, const QRectF &)> &paintChart,
                                             WorkProgress &progress);
