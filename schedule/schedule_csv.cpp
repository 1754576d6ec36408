// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_csv.h"

#include "csv_file.h"
#include "loan_schedule.h"
#include "plain_numbers.h"
#include "schedule_columns.h"

Outcome<Done, SaveFailure> exportSchedule(const LoanSchedule &schedule, const QString &path, CsvForm form,
                                          WorkProgress &progress)
{
    // The table's columns, with the year after the number: the file holds no subtotal lines.
    QStringList header;
    for (const ScheduleColumn &column : scheduleColumns) {
        header << QLatin1StringView(column.title);
        if (!column.figure)
            header << QStringLiteral("Year");
    }
    const std::vector<ScheduleFigures> &months = schedule.months();
    return writeCsvFile(
        path, header, qsizetype(months.size()),
        [&months, form](qsizetype i) {
            const ScheduleFigures &month = months[std::size_t(i)];
            QStringList record;
            for (const ScheduleColumn &column : scheduleColumns) {
                if (column.figure)
                    record << form.number(plainCents(month.*column.figure));
                else
                    record << QString::number(i + 1) << QString::number(i / 12 + 1);
            }
            return record;
        },
        form.separator, progress);
}
