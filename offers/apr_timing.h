// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QtGlobal>

#include <vector>

// When each payment of a loan falls, counted as the two annual rates of the offers count it: in
// unit periods and a fraction of one for the United States' APR, in years for the European APRC.

// The unit period of the US actuarial method: a number of months (a month, a quarter, a year), a
// semimonth, or a number of days (a week, or the whole term of a loan repaid in one payment).
struct UnitPeriod
{
    enum class Kind { Months, Semimonth, Days };
    Kind kind = Kind::Months;
    // Months (1 to 12) or days (at least 1); 1 for a semimonth.
    int length = 1;

    static UnitPeriod months(int count) { return {Kind::Months, count}; }
    static UnitPeriod semimonth() { return {Kind::Semimonth, 1}; }
    static UnitPeriod days(int count) { return {Kind::Days, count}; }

    // How many make a year: 12 ÷ the months, 24 semimonths, 52 ÷ the weeks for a whole number of
    // weeks, and otherwise 365 ÷ the days.
    long double perYear() const;
    // What a fraction of one is counted in: 30 days a month (365 for a year of 12 months), 15 days
    // a semimonth, and the unit's own days.
    int fractionDays() const;
    // The date `count` of these before `date`. A month back from the 31st is the last day of a
    // shorter month, as payments due on the 31st fall on it; a semimonth back from the 1st to the
    // 15th is the 16th to the last day of the month before, and from the 16th on, 15 days back.
    QDate before(QDate date, qint32 count) const;

    friend bool operator==(UnitPeriod, UnitPeriod) = default;
};

// A payment's place in the US count: whole unit periods from the start, and the odd days left over
// as a fraction of one, each a count of whole days.
struct UnitPeriodTime
{
    qint32 periods = 0;
    qint32 oddDays = 0;
    // What the odd days are a fraction of (UnitPeriod::fractionDays()).
    int fractionDays = 30;

    long double fraction() const { return static_cast<long double>(oddDays) / fractionDays; }

    friend bool operator==(UnitPeriodTime, UnitPeriodTime) = default;
};

// From `start` to `date` (not before it) as the actuarial method counts: whole unit periods counted
// back from `date` as far as they go without passing `start`, then the days left, as a fraction of
// one unit period (days ÷ 30 for a month). January 10 to March 1 is 1 month and 19 days.
UnitPeriodTime unitPeriodsBetween(QDate start, QDate date, UnitPeriod unit);

// The unit period of a loan repaid in one payment: its whole term, at most a year. A term of whole
// months is that many months; any other term of a year or less is its days; a longer term is a year.
UnitPeriod termAsUnitPeriod(QDate start, QDate payment);

// Whether the first period of a monthly loan, from the closing to the first payment, may be taken
// as a regular month in its APR, as US lenders take it: within 6 days shorter or 13 days longer than
// a month for a term under a year, 11 shorter or 21 longer up to 10 years, and any shorter or at
// most 32 days longer from 10 years on. A first period beyond those limits is counted as it falls.
bool firstPeriodCountsAsMonth(QDate closing, QDate firstPayment, qint32 termMonths);

// The first payment's place in a monthly loan's US count: one whole month where the first period
// counts as a month, and otherwise its months and odd days from the closing. Each later payment
// falls one whole month after the one before: all months count as equal.
UnitPeriodTime firstPaymentTime(QDate closing, QDate firstPayment, qint32 termMonths);

// A payment's time in years for the APRC: whole months from the start, each a twelfth of a year,
// counted back from the payment as far as they go, and the days left, a fraction of the year of 365
// or 366 days that ends on the payment's date.
struct YearFraction
{
    qint32 months = 0;
    qint32 days = 0;
    qint32 yearDays = 365;

    long double years() const
    {
        return static_cast<long double>(months) / 12 + static_cast<long double>(days) / yearDays;
    }

    friend bool operator==(YearFraction, YearFraction) = default;
};

// From `start` to `date` (not before it) in years, as YearFraction counts them.
YearFraction yearsBetween(QDate start, QDate date);

// The times of `count` monthly payments: the first at `first`, each later one a month further on,
// with the same odd days and the same year's days. Payments on a day every month has are one run
// from a March to the next February, or longer while the years' lengths stay the same.
struct MonthlyYearFractions
{
    YearFraction first;
    qint32 count = 1;
};

// The times in years from `start` of `count` monthly payments from `firstPayment` (not before
// `start`), each due on the first payment's day of its month or the month's last day, as a loan's
// payments fall (paymentDate()): yearsBetween() of each, in as few runs as they make, worked out
// without a QDate for each and, for payments on a day every month has, a step a year.
std::vector<MonthlyYearFractions> yearRunsOfMonthlyPayments(QDate start, QDate firstPayment, qint32 count);

// The same times one payment at a time.
std::vector<YearFraction> yearsOfMonthlyPayments(QDate start, QDate firstPayment, qint32 count);
