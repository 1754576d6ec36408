// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_pages.h"

#include <algorithm>

std::vector<ReportPage> reportPages(const LoanSchedule &schedule, qsizetype fitOnFirst, qsizetype fitOnEach)
{
    const qsizetype lines = schedule.lineCount();
    const auto isSum = [&schedule](qsizetype line) {
        return schedule.line(line).kind != LoanSchedule::LineKind::Month;
    };
    std::vector<ReportPage> pages;
    qsizetype first = 0;
    qsizetype room = std::max<qsizetype>(fitOnFirst, 0);
    for (;;) {
        qsizetype end = std::min(lines, first + room);
        if (end < lines) {
            // The next page would start at `end`: it starts instead at the last month before it.
            qsizetype month = end;
            while (month > first && isSum(month))
                --month;
            // A page must hold something, unless it is the first, whose lines can all move on to the
            // next page; only a page with room for a line or two has nowhere else to break.
            if (month > first || pages.empty())
                end = month;
        }
        pages.push_back({first, end - first});
        if (end == lines)
            return pages;
        first = end;
        room = std::max<qsizetype>(fitOnEach, 1);
    }
}
