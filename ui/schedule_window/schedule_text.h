// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"
#include "regional_wording.h"
#include "schedule_columns.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// A schedule's lines as text, in the user's regional formats: each month, each year's subtotal
// and the totals, as the window's table, its copied rows and the printed report show them. A
// plain value, so that a copy can word the lines on any thread.
class ScheduleText
{
public:
    ScheduleText(LoanSchedule schedule, const QLocale &locale);

    const LoanSchedule &schedule() const { return m_schedule; }
    const RegionalWording &wording() const { return m_wording; }

    // A column's title, translated.
    static QString title(int column);

    qsizetype lineCount() const { return m_schedule.lineCount(); }
    QString cell(qsizetype line, int column) const;
    QStringList cells(qsizetype line) const;
    // Subtotals and totals stand out from the months.
    bool isSum(qsizetype line) const;

    // For each column, the widest text it can show (the longest label or money text).
    QString widestCell(int column) const;

private:
    // A subtotal's label: the calendar year, or "Year 3" of an undated schedule.
    QString yearText(qsizetype year) const;

    LoanSchedule m_schedule;
    QLocale m_locale;
    RegionalWording m_wording;
    // Each figure's least and most over every line, and 0: the widest money texts of a column are
    // theirs, found once for the schedule.
    ScheduleFigures m_least;
    ScheduleFigures m_most;
};
