// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_table_csv.h"

#include "monthly_payment.h"
#include "payment_table.h"
#include "plain_numbers.h"
#include "regional_wording.h"

QStringList PaymentTable::csvHeader() const
{
    // The rate as the line shows it comes first, so that a lookup of 5.3 finds the line of 5.3%;
    // the rate as the loop stepped it (5.2999997) has a column of its own, last.
    return {QStringLiteral("rate"),   QStringLiteral("monthly payment"), QStringLiteral("line"),
            QStringLiteral("amount"), QStringLiteral("years"),           QStringLiteral("rate as stepped")};
}

QStringList PaymentTable::csvRecord(qsizetype line, const CsvForm &form) const
{
    const float lineRate = rate(line);
    const CurrencyValue linePayment = monthlyPayment(lineRate, m_months, m_presentValue).value();
    // The rate in the line's own rounding, written with the decimal point and no grouping.
    static const RegionalWording plain(QLocale::c());
    return {form.number(plain.rateText(lineRate)),
            form.number(plainCents(wholeCents(linePayment))),
            m_wording.line(lineRate, linePayment),
            form.number(m_plainAmount),
            m_plainYears,
            form.number(shortestDecimal(lineRate))};
}

Outcome<Done, SaveFailure> exportPaymentTable(const PaymentTable &table, const QString &path, CsvForm form,
                                              WorkProgress &progress)
{
    return exportLineTable(table, path, form, progress);
}
