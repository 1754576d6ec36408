#include "payment_table_csv.h"

#include "monthly_payment.h"
#include "payment_table.h"
#include "plain_numbers.h"

QStringList PaymentTable::csvHeader() const
{
    return {QStringLiteral("rate"), QStringLiteral("monthly payment"), QStringLiteral("line"), QStringLiteral("amount"),
            QStringLiteral("years")};
}

QStringList PaymentTable::csvRecord(qsizetype line, const CsvForm &form) const
{
    const float lineRate = rate(line);
    const CurrencyValue linePayment = monthlyPayment(lineRate, m_months, m_presentValue).value();
    return {form.number(shortestDecimal(lineRate)), form.number(plainCents(wholeCents(linePayment))),
            m_wording.line(lineRate, linePayment), form.number(m_plainAmount), m_plainYears};
}

Outcome<Done, SaveFailure> exportPaymentTable(const PaymentTable &table, const QString &path, CsvForm form,
                                              WorkProgress &progress)
{
    return exportLineTable(table, path, form, progress);
}
