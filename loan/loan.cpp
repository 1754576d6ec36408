// SPDX-License-Identifier: GPL-3.0-or-later
#include "loan.h"

#include "payment_dates.h"

namespace {

// The longest term in months a loan paid monthly could be given: what 16 bits hold.
constexpr qint64 longestTermMonths = 32767;

} // namespace

QDate Loan::paymentDate(qsizetype number) const
{
    return isDated() ? ::paymentDate(period, firstPayment, number) : QDate();
}

QDate Loan::latestFirstPayment() const
{
    return ::latestFirstPayment(period, payments);
}

PaymentCount Loan::mostPayments() const
{
    // An undated loan has no year to stop at, so its limit is the longest monthly term taken to
    // this period's payments. A dated one hands the calendar the years left before 10000, 7975 for
    // a first payment in 2025.
    if (!isDated())
        return paymentsOver(longestTermMonths, period);
    // Every payment before the first of January 10000.
    return PaymentCount(calendar().paymentsBeforeMonth(10000 - firstPayment.year(), 1));
}

// Each of these copies the whole loan and changes one field, so the rate, dates and rounding carry
// over unchanged.
Loan Loan::over(PaymentCount otherPayments) const
{
    Loan other = *this;
    other.payments = otherPayments;
    return other;
}

Loan Loan::firstPaidOn(QDate date) const
{
    Loan other = *this;
    other.firstPayment = date;
    return other;
}

Loan Loan::withPeriod(PaymentPeriod otherPeriod) const
{
    Loan other = *this;
    other.period = otherPeriod;
    // Keeping the same period keeps the count as it is; another period goes through the term in
    // months.
    other.payments = otherPeriod == period ? payments : paymentsOver(monthsOf(payments, period), otherPeriod);
    return other;
}

Loan Loan::roundingInterest(InterestRounding rounding) const
{
    Loan other = *this;
    other.interestRounding = rounding;
    return other;
}

Loan datedAsUsual(Loan loan, QDate today)
{
    if (!loan.isDated())
        loan.firstPayment = usualFirstPayment(today);
    return loan;
}
