// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cost_columns.h"
#include "loan_schedule.h"
#include "monthly_costs.h"
#include "rate_column.h"
#include "regional_wording.h"
#include "schedule_columns.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A schedule's lines as text, in the user's regional formats: each month, each year's subtotal
// and the totals, as the window's table, its copied rows and the printed report show them. A
// plain value, so that a copy can word the lines on any thread.
//
// The columns are the schedule's own (schedule_columns.h), then each month's rate where the rate
// changes (rate_column.h), then, for a home loan whose monthly costs are given, those of its costs
// that some payment is charged (cost_columns.h).
class ScheduleText
{
public:
    ScheduleText(LoanSchedule schedule, const QLocale &locale, std::optional<MonthlyCosts> costs = {});

    const LoanSchedule &schedule() const { return m_schedule; }
    // The monthly costs shown beside the schedule; none where none are given.
    const std::optional<MonthlyCosts> &costs() const { return m_costs; }
    const RegionalWording &wording() const { return m_wording; }

    int columnCount() const { return firstCostColumn() + int(m_costColumns.size()); }
    // A column's title, translated.
    QString title(int column) const;
    QStringList titles() const;

    qsizetype lineCount() const { return m_schedule.lineCount(); }
    QString cell(qsizetype line, int column) const;
    QStringList cells(qsizetype line) const;
    // Subtotals and totals stand out from the months.
    bool isSum(qsizetype line) const;

    // For each column, the widest text it can show (the longest label or money text).
    QString widestCell(int column) const;

private:
    // A cell of `line`, whose costs are `costs` where a cost column is asked for.
    QString cellOf(const LoanSchedule::Line &line, const std::optional<CostFigures> &costs, int column) const;
    // A subtotal's label: the calendar year, or "Year 3" of an undated schedule.
    QString yearText(qsizetype year) const;

    // The cost column shown as `column`, or null for one of the schedule's own or the rate's.
    const CostColumn *costColumn(int column) const;
    // Whether `column` is the rate's.
    bool isRateColumn(int column) const { return m_showsRate && column == scheduleColumnCount; }
    int firstCostColumn() const { return scheduleColumnCount + (m_showsRate ? 1 : 0); }
    // A payment's rate as the rate column shows it: "7.125%".
    QString rateText(DecimalRate rate) const;

    LoanSchedule m_schedule;
    std::optional<MonthlyCosts> m_costs;
    std::vector<CostColumn> m_costColumns;
    bool m_showsRate = false;
    QLocale m_locale;
    RegionalWording m_wording;
    // Each figure's least and most over every line, and 0: the widest money texts of a column are
    // theirs, found once for the schedule.
    ScheduleFigures m_least;
    ScheduleFigures m_most;
    // Every cost is at least 0 and adds up over the lines: the totals' are the widest.
    CostFigures m_costTotals;
};
