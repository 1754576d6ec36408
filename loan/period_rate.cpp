// SPDX-License-Identifier: GPL-3.0-or-later
#include "period_rate.h"

#include <QtNumeric>

#include <array>
#include <limits>

namespace {

// A balance (under 2^63) times a significand of at most nine digits needs up to 93 bits.
__extension__ using WideInt = __int128;

WideInt absolute(WideInt value)
{
    return value < 0 ? -value : value;
}

} // namespace

qint64 PeriodRate::narrowDivisor() const
{
    static constexpr std::array<qint64, 15> powersOfTen{1,
                                                        10,
                                                        100,
                                                        1'000,
                                                        10'000,
                                                        100'000,
                                                        1'000'000,
                                                        10'000'000,
                                                        100'000'000,
                                                        1'000'000'000,
                                                        10'000'000'000,
                                                        100'000'000'000,
                                                        1'000'000'000'000,
                                                        10'000'000'000'000,
                                                        100'000'000'000'000};
    const int decimals = -annualPercent.exponent;
    // Up to 14 decimals the divisor, at most 36,600 × 10^14, fits.
    if (decimals < 0 || decimals >= int(powersOfTen.size()))
        return 0;
    return divisor() * powersOfTen[std::size_t(decimals)];
}

std::optional<Cents> PeriodRate::interestOn(Cents balance) const
{
    return PeriodInterest(*this).on(balance);
}

std::optional<Cents> PeriodRate::wideInterestOn(Cents balance) const
{
    const WideInt percentPeriodsPerYear = divisor();
    WideInt product = WideInt(balance.count) * annualPercent.significand;
    if (product == 0)
        return Cents(0);

    const WideInt largest = std::numeric_limits<qint64>::max();
    WideInt cents = 0;
    if (annualPercent.exponent >= 0) {
        // From this magnitude on, the interest is at least 2^63 cents whatever the rounding; below
        // it, one more factor of ten still fits 128 bits.
        const WideInt beyond = (largest + 1) * percentPeriodsPerYear;
        for (int power = 0; power < annualPercent.exponent; ++power) {
            if (absolute(product) >= beyond)
                return std::nullopt;
            product *= 10;
        }
        if (absolute(product) >= beyond)
            return std::nullopt;
        cents = RoundedDivision<WideInt>(rounding, percentPeriodsPerYear).divide(product);
    } else {
        // |product| < 10^28, so from 10^-32 on the quotient is far below a cent, which every
        // rounding takes to 0; up to 10^-31, a divisor of 100 × 366 × 10^31 fits 128 bits.
        const int decimals = -annualPercent.exponent;
        if (decimals > 31)
            return Cents(0);
        WideInt scaledDivisor = percentPeriodsPerYear;
        for (int power = 0; power < decimals; ++power)
            scaledDivisor *= 10;
        cents = RoundedDivision<WideInt>(rounding, scaledDivisor).divide(product);
    }
    // A rate of more than 100% a period makes the interest larger than the balance, possibly too large.
    if (cents > largest || cents < -largest)
        return std::nullopt;
    return Cents(static_cast<qint64>(cents));
}
