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

// The words of a schedule's report besides its table.
struct ScheduleReportWords
{
    // The first page's title and the summary under it.
    QString heading;
    QString summary;
    // The extra payments as planned, under the summary; empty without extras.
    QString extrasPlan;
    // The loan in a few words, at the foot of every page beside its number.
    QString loan;
};

// Prints a schedule, or writes it as PDF, with `painter` onto pages of `device` (a printer or a PDF writer): a heading,
// summary and the extras planned, the chart, then the whole table with its subtotals and totals, its column titles
// repeated on every page, no page starting with a subtotal or the totals, and at the foot of every page the loan and
// "Page 2 of 11". The pages are laid out before any is drawn. `paintChart` draws the chart into the rectangle it is
// given. Runs on any thread, so long reports are painted off the window's; counts the rows in `progress`, and stops
// when it is cancelled, so that the caller can abort the print or drop the file.
Outcome<Done, NoProblem> printScheduleReport(QPainter &painter, QPagedPaintDevice &device, const ScheduleText &text,
                                             const ScheduleReportWords &words,
                                             const std::function<void(QPainter &, const QRectF &)> &paintChart,
                                             WorkProgress &progress);
