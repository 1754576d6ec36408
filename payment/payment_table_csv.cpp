#include "payment_table_csv.h"

#include "csv_file.h"
#include "payment_table.h"
#include "plain_numbers.h"

Outcome<Done, SaveFailure> exportPaymentTable(const PaymentTable &table, const QString &path, CsvForm form,
                                              WorkProgress &progress)
{
    const QStringList header{QStringLiteral("rate"), QStringLiteral("monthly payment"), QStringLiteral("line"),
                             QStringLiteral("amount"), QStringLiteral("years")};
    // The amount as the payments were worked out from it, held in single precision: written as
    // the shortest decimal that reads back as that float, as the rates are.
    const QString amount = form.number(shortestDecimal(-table.presentValue()));
    const QString years = QString::number(table.termMonths() / 12);
    return writeCsvFile(
        path, header, table.lineCount(),
        [&](qsizetype i) {
            return QStringList{form.number(shortestDecimal(table.rate(i))),
                               form.number(plainCents(wholeCents(table.payment(i)))), table.line(i), amount, years};
        },
        form.separator, progress);
}
