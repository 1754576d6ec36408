// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decimal_rate.h"
#include "interest_rounding.h"
#include "money.h"

#include <QtNumeric>

#include <optional>

// The interest rate of one payment period, exactly: the annual rate in percent over 100 times the
// payments in a year (1200 for monthly payments). Nothing here goes through binary fractions: 6% a
// year is exactly 0.005 a month, not the double nearest it.
struct PeriodRate
{
    // The annual rate in percent, as the decimal the person reads.
    DecimalRate annualPercent;
    int periodsPerYear = 12;
    // How the interest is rounded to the cent.
    InterestRounding rounding = InterestRounding::HalvesToEven;

    // The period's rate is significand × 10^exponent ÷ divisor() with the annual rate's digits.
    qint64 divisor() const { return qint64(100) * periodsPerYear; }
    bool isZero() const { return annualPercent.significand == 0; }

    // One period's interest on a balance in whole cents, as a bank works it out: balance × rate,
    // rounded once to the cent by the rate's rounding. A balance of 198,711.00 at 6% a year owes
    // exactly 993.555 a month, which goes to 993.56 with halves to even or up, and to 993.55 rounded
    // down. Gives nothing when the
    // interest does not fit a qint64, the most negative one included, which no figure of a
    // schedule may be.
    std::optional<Cents> interestOn(Cents balance) const;

    // What balance × significand is divided by to give the interest in 64 bits, where the rate's
    // decimals let that divisor fit; 0 where they do not.
    qint64 narrowDivisor() const;
    // interestOn() worked out in 128 bits, for any balance and rate.
    std::optional<Cents> wideInterestOn(Cents balance) const;

    friend bool operator==(const PeriodRate &, const PeriodRate &) = default;
};

// One rate's interest on balance after balance, as a schedule works it out month by month: the
// rate's divisor is found once. Most rates have few decimals and most balances are modest, and then
// 64 bits hold the whole product and the divisor: a month's interest then costs one multiplication
// and one division in registers, many times quicker than dividing 128 bits.
class PeriodInterest
{
public:
    explicit PeriodInterest(const PeriodRate &rate)
        : m_rate(rate)
        , m_narrowDivisor(rate.narrowDivisor())
        , m_narrow(rate.rounding, m_narrowDivisor != 0 ? m_narrowDivisor : 1)
    {
    }

    std::optional<Cents> on(Cents balance) const
    {
        qint64 product = 0;
        if (m_narrowDivisor != 0 && !qMulOverflow(balance.count, qint64(m_rate.annualPercent.significand), &product))
            return Cents(m_narrow.divide(product));
        return m_rate.wideInterestOn(balance);
    }

private:
    PeriodRate m_rate;
    qint64 m_narrowDivisor;
    // Division by the narrow divisor (by 1 where there is none, never used then).
    RoundedDivision<qint64> m_narrow;
};
