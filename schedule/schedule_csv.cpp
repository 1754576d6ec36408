#include "schedule_csv.h"

#include "csv_file.h"
#include "loan_schedule.h"
#include "plain_numbers.h"

std::optional<SaveFailure> exportSchedule(const LoanSchedule &schedule, const QString &path, CsvForm form,
                                          WorkProgress &progress)
{
    // The table's column titles, with the year added: the file holds no subtotal lines.
    const QStringList header{QStringLiteral("No."),    QStringLiteral("Year"),     QStringLiteral("Payment"),
                             QStringLiteral("Extra"),  QStringLiteral("Interest"), QStringLiteral("Principal"),
                             QStringLiteral("Balance")};
    const std::vector<ScheduleFigures> &months = schedule.months();
    return writeCsvFile(
        path, header, qsizetype(months.size()),
        [&months, form](qsizetype i) {
            const ScheduleFigures &month = months[std::size_t(i)];
            return QStringList{QString::number(i + 1),
                               QString::number(i / 12 + 1),
                               form.number(plainCents(month.payment)),
                               form.number(plainCents(month.extra)),
                               form.number(plainCents(month.interest)),
                               form.number(plainCents(month.principal)),
                               form.number(plainCents(month.balance))};
        },
        form.separator, progress);
}
