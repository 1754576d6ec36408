// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "apr_timing.h"
#include "outcome.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>

// The two annual rates that put a loan's costs into one figure: the rate at which what the
// borrower repays is worth, at the closing, exactly what the borrower was lent net of the charges.
// Both are found by a safeguarded Newton search, which the equations' shape makes quick: the
// present value of a payment falls, ever more slowly, as the rate rises, so that from any rate below
// the answer every Newton step lands nearer to it, still below it, and from one above it one step
// lands below it or is halved back into range. Tens of evaluations, never thousands, to a rate far
// finer than the last decimal shown (the search stops once a step moves the rate by less than 10^-15).
//
// The search ends in long double (64 bits of mantissa on the PCs the program runs on), which keeps the
// sums of a long loan's hundreds of payments exact to far below a cent; the European one starts in
// double, which is quicker, and moves to long double for its last step or two.

// One payment of the United States' actuarial equation: its amount, and when it falls, as whole unit
// periods from the start of the term and a fraction of one for the odd days.
struct UnitPeriodPayment
{
    long double amount = 0;
    UnitPeriodTime time;
    // As many payments of the amount, one unit period apart from `time` on, with the same odd
    // days: a loan's level payments in one entry.
    qint32 count = 1;
};

// One advance or payment of the European equation, at its time in years.
struct DatedAmount
{
    long double amount = 0;
    YearFraction time;
    // As many amounts, a month apart from `time` on, with the same odd days and the same year's
    // days: a year's level payments in one entry.
    qint32 count = 1;
};

// A rate found, and how many times the equation was worked out to find it.
struct RateSolution
{
    // The unit period's rate (the US method) or the annual rate (the European one), as a fraction:
    // 0.005 is 0.5%.
    long double rate = 0;
    int evaluations = 0;
};

// Why no rate is found.
enum class RateProblem {
    // Nothing is advanced: the advance is 0 or less.
    NothingAdvanced,
    // No payment is more than 0, or one is below 0 or not finite.
    NoPayments,
    // The equation has no rate above -100% that solves it, or the search found none within its
    // limit of evaluations.
    NoRateSolves,
};

QString messageOf(RateProblem problem);

// The rate i per unit period that solves the US actuarial equation for a single advance A:
//     A = Σ P_k / ((1 + f_k i) (1 + i)^t_k)
// for payments P_k each t_k whole unit periods and a fraction f_k of one after the advance. `guess`
// is where the search starts (a loan's own rate per period is close to its answer).
Outcome<RateSolution, RateProblem> solveUnitPeriodRate(long double advance, std::span<const UnitPeriodPayment> payments,
                                                       long double guess = 0);

// The annual rate X that solves the European equation, with every time in years from the first
// advance:
//     Σ advances_k (1 + X)^-s_k = Σ payments_l (1 + X)^-t_l
// Its evaluations count those in double and those in long double alike.
Outcome<RateSolution, RateProblem> solveAnnualRate(std::span<const DatedAmount> advances,
                                                   std::span<const DatedAmount> payments, long double guess = 0);

// A percent rounded to a fixed number of decimals, exactly: units × 10^-decimals percent. 9.69 is
// 969 units of 2 decimals.
struct RoundedPercent
{
    qint64 units = 0;
    int decimals = 0;

    // The number in the region's digits, with all its decimals: "9.690", "9,690" in German.
    QString text(const QLocale &locale) const;

    friend bool operator==(RoundedPercent, RoundedPercent) = default;
};

// The percent shown for a rate a solver found: the unit period's rate × `percentPerRate` (1200
// for monthly unit periods), or the annual rate × 100, to `decimals` decimals, halves up, decided
// exactly at the last digit by the equation's sign at the two rounding boundaries rather than by
// rounding the estimate. Nothing for a percent too large to show.
std::optional<RoundedPercent> shownUnitPeriodRate(long double advance, std::span<const UnitPeriodPayment> payments,
                                                  long double rate, long double percentPerRate, int decimals);
std::optional<RoundedPercent> shownAnnualRate(std::span<const DatedAmount> advances,
                                              std::span<const DatedAmount> payments, long double rate, int decimals);

// `percent` to `decimals` decimals (0 to 9), halves up, as rates are disclosed. Nothing for a percent
// that is not finite, or too large to count in units of that size.
std::optional<RoundedPercent> roundedHalfUp(long double percent, int decimals);
