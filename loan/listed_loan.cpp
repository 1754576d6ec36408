// SPDX-License-Identifier: GPL-3.0-or-later
#include "listed_loan.h"

#include "affordable_amount.h"

std::optional<Loan> loanOfLine(const PaymentTable &table, qsizetype line, QDate firstPayment)
{
    // The amount is the table's, the same for every line, and only the rate is the line's own.
    // There is nothing unless the amount fits whole cents and the rate reads as a decimal.
    const std::optional<Cents> amount = table.typedAmount();
    const std::optional<DecimalRate> rate = DecimalRate::of(table.rate(line));
    if (!amount || !rate)
        return std::nullopt;
    return Loan::monthly(*amount, *rate, table.termMonths(), firstPayment);
}

std::optional<Cents> listedPaymentOf(const Loan &loan)
{
    // Only a monthly loan with at least one payment has a listed payment.
    if (loan.period != PaymentPeriod::Monthly || loan.payments < 1)
        return std::nullopt;
    return shownPayment(loan.annualRate.toFloat(), loan.payments, loan.amount);
}
