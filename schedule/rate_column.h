// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"

#include <QtGlobal>

// The column of each payment's rate, which a schedule whose rate changes within its term shows
// after its own columns (schedule_columns.h) and before the monthly costs' (cost_columns.h), in its
// table, its printed report and its CSV file: a month's rate in percent, nothing for a sum. The
// title is English; the window and the report translate it in the context "ScheduleColumns".
inline constexpr const char *rateColumnTitle = QT_TRANSLATE_NOOP("ScheduleColumns", "Rate");

// Whether a schedule shows the column.
inline bool showsRateColumn(const LoanSchedule &schedule)
{
    return schedule.isAdjustable();
}
