#include "schedule_csv.h"

#include "csv_file.h"
#include "loan_schedule.h"
#include "plain_numbers.h"

std::optional<SaveFailure> exportSchedule(const LoanSchedule &schedule, const QString &path, WorkProgress &progress)
{
    const QStringList header{QStringLiteral("payment number"), QStringLiteral("payment"), QStringLiteral("interest"),
                             QStringLiteral("principal"), QStringLiteral("balance")};
    return writeCsvFile(path, header, schedule.lineCount(), [&schedule](qsizetype i) {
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
        return QStringList{label, plainCents(line.figures.payment), plainCents(line.figures.interest),
                           plainCents(line.figures.principal), plainCents(line.figures.balance)};
    }, progress);
}
