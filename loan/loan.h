// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decimal_rate.h"
#include "interest_rounding.h"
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
    // How many payments repay it, one each period. An accelerated loan is repaid when its payments
    // have paid it, often sooner: this is its term's count of the period's payments, and its
    // monthly loan (withPeriod()) is over the months of that term.
    PaymentCount payments = 0;
    PaymentPeriod period = PaymentPeriod::Monthly;
    // When the first payment falls due; not valid for a loan not yet dated, whose years are then
    // its own, counted from its first payment (calendar()).
    QDate firstPayment;
    // How each period's interest is rounded to the cent.
    InterestRounding interestRounding = InterestRounding::HalvesToEven;

    // A loan paid monthly, as the list's loans are.
    static Loan monthly(Cents amount, DecimalRate annualRate, PaymentCount payments, QDate firstPayment = {})
    {
        return Loan{.amount = amount,
                    .annualRate = annualRate,
                    .payments = payments,
                    .period = PaymentPeriod::Monthly,
                    .firstPayment = firstPayment,
                    .interestRounding = InterestRounding::HalvesToEven};
    }

    int paymentsPerYear() const { return periodsPerYear(period); }
    // The rate of one period: the annual rate over the payments in a year, exactly, with the
    // loan's rounding of the interest.
    PeriodRate periodRate() const { return PeriodRate{annualRate, paymentsPerYear(), interestRounding}; }
    bool isDated() const { return firstPayment.isValid(); }
    // When payment `number` (from 1) falls due; no date for a loan not yet dated.
    QDate paymentDate(qsizetype number) const;
    // The latest first payment that lets every payment of this loan fall due by the end of the year
    // 9999, the last year that dates are written in ISO 8601's four digits. An accelerated loan
    // is held to its term's payments, which it repays in or before.
    QDate latestFirstPayment() const;
    // The most payments its schedule may have: as many as fall due by the end of the year 9999,
    // or for an undated loan, as many as 32,767 months hold, the longest term a loan paid monthly
    // could be given.
    PaymentCount mostPayments() const;
    // Where its payments fall among the calendar months: where the schedule's years start, and
    // where an extra each year is paid. An undated loan's years are its own, of paymentsPerYear()
    // payments each, from its first payment.
    PaymentCalendar calendar() const { return PaymentCalendar(period, firstPayment); }

    // The same loan over another number of payments, or first paid on another date.
    Loan over(PaymentCount otherPayments) const;
    Loan firstPaidOn(QDate date) const;
    // The same loan paid every other period over the same term: the term in months (monthsOf())
    // taken to the other period's payments (paymentsOver()). An accelerated loan's payment is
    // a share of the payment of the loan withPeriod(PaymentPeriod::Monthly).
    Loan withPeriod(PaymentPeriod otherPeriod) const;
    // The same loan with its interest rounded another way.
    Loan roundingInterest(InterestRounding rounding) const;

    friend bool operator==(const Loan &, const Loan &) = default;
};

// The loan first paid on the first of the month after `today`, as a loan taken out today usually
// is, unless it is dated already: the one rule for a first payment the person has not chosen.
Loan datedAsUsual(Loan loan, QDate today);
