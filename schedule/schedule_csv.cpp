// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_csv.h"

#include "cost_columns.h"
#include "csv_file.h"
#include "loan_schedule.h"
#include "monthly_costs.h"
#include "plain_numbers.h"
#include "rate_column.h"
#include "schedule_columns.h"

Outcome<Done, SaveFailure> exportSchedule(const LoanSchedule &schedule, const std::optional<MonthlyCosts> &costs,
                                          const QString &path, CsvForm form, WorkProgress &progress)
{
    // The table's columns, with the year after the date: the file holds no subtotal lines. Dates
    // are ISO 8601 whatever the region, so that any spreadsheet reads them as dates.
    QStringList header;
    for (const ScheduleColumn &column : scheduleColumns)
        header << QLatin1StringView(column.title);
    header.insert(scheduleDateColumn + 1, QStringLiteral("Year"));
    const bool showsRate = showsRateColumn(schedule);
    if (showsRate)
        header << QLatin1StringView(rateColumnTitle);
    const std::vector<CostColumn> shownCosts = costs ? usedCostColumns(*costs) : std::vector<CostColumn>();
    for (const CostColumn &column : shownCosts)
        header << QLatin1StringView(column.title);
    const std::vector<ScheduleFigures> &months = schedule.months();
    return writeCsvFile(
        path, header, qsizetype(months.size()),
        [&schedule, &months, &costs, &shownCosts, showsRate, form](qsizetype i) {
            const ScheduleFigures &month = months[std::size_t(i)];
            QStringList record{QString::number(i + 1), schedule.dateOf(i + 1).toString(Qt::ISODate),
                               QString::number(schedule.yearNumber(schedule.yearIndexOf(i + 1)))};
            for (const ScheduleColumn &column : scheduleColumns) {
                if (column.figure)
                    record << form.number(plainCents(month.*column.figure));
            }
            // In percent, the decimal the interest is worked out at.
            if (showsRate)
                record << form.number(schedule.stepOf(i + 1).rate.plainText());
            if (!shownCosts.empty()) {
                const CostFigures monthCosts = costs->month(i + 1, month);
                for (const CostColumn &column : shownCosts)
                    record << form.number(plainCents(monthCosts.*column.figure));
            }
            return record;
        },
        form.separator, progress);
}
