// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"

#include <QtGlobal>

#include <array>

// The columns of a schedule, in the order the window's table, the printed report and the CSV
// file show them: the line's number, the payment's date, then its figures. The titles are
// English; the window and the report translate them in the context "ScheduleColumns".
struct ScheduleColumn
{
    const char *title;
    // The column's figure, or null for the number and the date columns.
    Cents ScheduleFigures::*figure;
};

inline constexpr std::array<ScheduleColumn, 7> scheduleColumns{{
    {QT_TRANSLATE_NOOP("ScheduleColumns", "No."), nullptr},
    {QT_TRANSLATE_NOOP("ScheduleColumns", "Date"), nullptr},
    {QT_TRANSLATE_NOOP("ScheduleColumns", "Payment"), &ScheduleFigures::payment},
    {QT_TRANSLATE_NOOP("ScheduleColumns", "Extra"), &ScheduleFigures::extra},
    {QT_TRANSLATE_NOOP("ScheduleColumns", "Interest"), &ScheduleFigures::interest},
    {QT_TRANSLATE_NOOP("ScheduleColumns", "Principal"), &ScheduleFigures::principal},
    {QT_TRANSLATE_NOOP("ScheduleColumns", "Balance"), &ScheduleFigures::balance},
}};

inline constexpr int scheduleColumnCount = int(scheduleColumns.size());
inline constexpr int scheduleNumberColumn = 0;
inline constexpr int scheduleDateColumn = 1;
