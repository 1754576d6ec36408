// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monthly_costs.h"

#include <QtGlobal>

#include <array>
#include <vector>

// The columns of the monthly costs, which a schedule's table, printed report and CSV file show after
// the schedule's own columns (schedule_columns.h), each only where it is used: where some payment
// is charged that cost. The titles are English; the window and the report translate them in the
// context "ScheduleColumns".
struct CostColumn
{
    const char *title;
    Cents CostFigures::*figure;
    // Whether the column is used.
    bool (MonthlyCosts::*used)() const;
};

inline constexpr std::array<CostColumn, 4> costColumns{{
    {QT_TRANSLATE_NOOP("ScheduleColumns", "Taxes and insurance"), &CostFigures::taxesAndInsurance,
     &MonthlyCosts::chargesTaxesAndInsurance},
    {QT_TRANSLATE_NOOP("ScheduleColumns", "Mortgage insurance"), &CostFigures::mortgageInsurance,
     &MonthlyCosts::chargesMortgageInsurance},
    {QT_TRANSLATE_NOOP("ScheduleColumns", "HOA"), &CostFigures::hoaDues, &MonthlyCosts::chargesHoaDues},
    {QT_TRANSLATE_NOOP("ScheduleColumns", "Monthly cost"), &CostFigures::monthlyCost, &MonthlyCosts::chargesAny},
}};

// The cost columns a schedule with these costs shows, in order; none where no cost is charged.
inline std::vector<CostColumn> usedCostColumns(const MonthlyCosts &costs)
{
    std::vector<CostColumn> used;
    for (const CostColumn &column : costColumns) {
        if ((costs.*column.used)())
            used.push_back(column);
    }
    return used;
}
