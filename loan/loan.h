// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decimal_rate.h"
#include "money.h"
#include "payment_period.h"
#include "period_rate.h"

#include <QDate>
#include <QtGlobal>

// One loan, as the person gave it: what it is, not what it comes to. Everything worked out about
// a loan (its level payment, its schedule, its other terms, what a budget can borrow) starts from
// one of these, so that the amount is the very one typed, to the cent, and the rate the very
// decimal read.
struct Loan
{
    // The amount lent, in exact cents, as typed (never through a binary fraction).
    Cents amount;
    // The annual rate in percent, as the decimal the person reads: 6, 3.125, 1.1.
    DecimalRate annualRate;
    // How many payments repay it, one each period.
    qint16 payments = 0;
    PaymentPeriod period = PaymentPeriod::Monthly;
    // When the first payment falls due; not valid for a loan not yet dated, whose years are then
    // counted from its first payment as if that fell in a January.
    QDate firstPayment;

    // A loan paid monthly, as the list's loans are.
    static Loan monthly(Cents amount, DecimalRate annualRate, qint16 payments, QDate firstPayment = {})
    {
        return Loan{.amount = amount,
                    .annualRate = annualRate,
                    .payments = payments,
                    .period = PaymentPeriod::Monthly,
                    .firstPayment = firstPayment};
    }

    int paymentsPerYear() const { return periodsPerYear(period); }
    // The rate of one period: the annual rate over the payments in a year, exactly.
    PeriodRate periodRate() const { return PeriodRate{annualRate, paymentsPerYear()}; }
    bool isDated() const { return firstPayment.isValid(); }
    // When payment `number` (from 1) falls due; no date for a loan not yet dated.
    QDate paymentDate(qsizetype number) const;
    // The latest first payment that lets every payment of this loan fall due by the end of the year
    // 9999, the last year that dates are written in ISO 8601's four digits.
    QDate latestFirstPayment() const;

    // The same loan over another number of payments, or first paid on another date.
    Loan over(qint16 otherPayments) const;
    Loan firstPaidOn(QDate date) const;

    friend bool operator==(const Loan &, const Loan &) = default;
};

// The loan first paid on the first of the month after `today`, as a loan taken out today usually
// is, unless it is dated already: the one rule for a first payment the person has not chosen.
Loan datedAsUsual(Loan loan, QDate today);
