// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_table_csv.h"

#include "csv_file.h"
#include "payment_table.h"
#include "plain_numbers.h"
#include "regional_wording.h"

Outcome<Done, SaveFailure> exportPaymentTable(const PaymentTable &table, const QString &path, CsvForm form,
                                              WorkProgress &progress)
{
    // The rate as the line shows it comes first, so that a lookup of 5.3 finds the line of 5.3%;
    // the rate as the loop stepped it (5.2999997) has a column of its own, last.
    const QStringList header{QStringLiteral("rate"),  QStringLiteral("monthly payment"),
                             QStringLiteral("line"),  QStringLiteral("amount"),
                             QStringLiteral("years"), QStringLiteral("rate as stepped")};
    const RegionalWording plain(QLocale::c());
    // The amount as the payments were worked out from it, held in single precision: written as
    // the shortest decimal that reads back as that float, as the rates are.
    const QString amount = form.number(shortestDecimal(-table.presentValue()));
    const QString years = QString::number(table.termMonths() / 12);
    return writeCsvFile(
        path, header, table.lineCount(),
        [&](qsizetype i) {
            const float rate = table.rate(i);
            return QStringList{form.number(plain.rateText(rate)),
                               form.number(plainCents(wholeCents(table.payment(i)))),
                               table.line(i),
                               amount,
                               years,
                               form.number(shortestDecimal(rate))};
        },
        form.separator, progress);
}
