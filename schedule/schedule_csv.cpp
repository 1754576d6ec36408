#include "schedule_csv.h"

#include "csv_file.h"
#include "loan_schedule.h"
#include "plain_numbers.h"

std::optional<SaveFailure> exportSchedule(const LoanSchedule &schedule, const QString &path, CsvForm form,
                                          WorkProgress &progress)
{
    const QStringList header{QStringLiteral("payment number"), QStringLiteral("payment"), QStringLiteral("interest"),
                             QStringLiteral("principal"), QStringLiteral("balance")};
    return writeCsvFile(path, header, schedule.lineCount(), [&schedule, form](qsizetype i) {
        const LoanSchedule::Line line = schedule.line(i);
        QString label;
        switch (line.kind) {
        case LoanSchedule::LineKind::Month:
            label = QString::number(line.number);
            break;
        case LoanSchedule::LineKind::YearSubtotal:
            label = QStringLiteral("Year %1").arg(line.number);
            break;
        case LoanSchedule::LineKind::Total:
            label = QStringLiteral("Total");
            break;
        }
        return QStringList{label, form.number(plainCents(line.figures.payment)),
                           form.number(plainCents(line.figures.interest)),
                           form.number(plainCents(line.figures.principal)),
                           form.number(plainCents(line.figures.balance))};
    }, form.separator, progress);
}
