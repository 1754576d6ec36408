// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decimal_rate.h"
#include "money.h"

#include <optional>

// The interest rate of one payment period, exactly: the annual rate in percent over 100 times the
// payments in a year (1200 for monthly payments). Nothing here goes through binary fractions: 6% a
// year is exactly 0.005 a month, not the double nearest it.
struct PeriodRate
{
    // The annual rate in percent, as the decimal the person reads.
    DecimalRate annualPercent;
    int periodsPerYear = 12;

    // The period's rate is significand × 10^exponent ÷ divisor() with the annual rate's digits.
    qint64 divisor() const { return qint64(100) * periodsPerYear; }
    bool isZero() const { return annualPercent.significand == 0; }

    // One period's interest on a balance in whole cents, as a bank works it out: balance × rate,
    // rounded once to the nearest cent with halves going to the even cent. A balance of 198,711.00
    // at 6% a year owes exactly 993.555 a month, which goes to 993.56. Gives nothing when the
    // interest does not fit a qint64, the most negative one included, which no figure of a
    // schedule may be.
    std::optional<Cents> interestOn(Cents balance) const;

    friend bool operator==(const PeriodRate &, const PeriodRate &) = default;
};
