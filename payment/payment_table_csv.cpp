#include "payment_table_csv.h"

#include "csv_file.h"
#include "payment_table.h"
#include "plain_numbers.h"

std::optional<SaveFailure> exportPaymentTable(const PaymentTable &table, const QString &path, WorkProgress &progress)
{
    const QStringList header{QStringLiteral("rate"), QStringLiteral("monthly payment"), QStringLiteral("line")};
    return writeCsvFile(path, header, table.count(), [&table](qsizetype i) {
        return QStringList{plainRate(table.rate(i)), plainCents(wholeCents(table.payment(i))), table.line(i)};
    }, progress);
}
