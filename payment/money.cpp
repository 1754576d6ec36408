// SPDX-License-Identifier: GPL-3.0-or-later
#include "money.h"

#include "shortest_decimal.h"

#include <cmath>
#include <limits>

namespace {

constexpr qint64 centsScale = 100;

// The nearest whole number of 1/perUnit of the currency unit to `amount`, halves to even.
std::optional<qint64> nearestCount(double amount, qint64 perUnit)
{
    // nearbyint rounds in the current mode, which is round-to-nearest-even unless someone
    // changed it; the program never does.
    const double scaled = std::nearbyint(amount * double(perUnit));
    // 2^63 is the first magnitude a qint64 cannot hold; the test is written so that NaN fails it.
    if (!(std::fabs(scaled) < 0x1p63))
        return std::nullopt;
    return static_cast<qint64>(scaled);
}

} // namespace

std::optional<CurrencyValue> toCurrencyValue(double amount)
{
    return nearestCount(amount, currencyScale);
}

std::optional<Cents> toCents(double amount)
{
    const std::optional<qint64> count = nearestCount(amount, centsScale);
    if (!count)
        return std::nullopt;
    return Cents(*count);
}

Cents wholeCents(CurrencyValue value)
{
    return Cents(dividedHalvesToEven(value, currencyScale / centsScale));
}

std::optional<Cents> centsOfDecimal(double amount)
{
    if (!std::isfinite(amount))
        return std::nullopt;
    const ShortestDecimal decimal = shortestDecimalOf(amount);
    // The amount is digits × 10^power units, digits × 10^(power + 2) cents.
    const int power = decimal.power + 2;
    qint64 cents = decimal.digits;
    if (power >= 0) {
        for (int step = 0; step < power; ++step) {
            if (qMulOverflow(cents, qint64(10), &cents))
                return std::nullopt;
        }
    } else if (power < -18) {
        // Seventeen digits at most: less than a hundredth of a cent.
        cents = 0;
    } else {
        qint64 divisor = 1;
        for (int step = 0; step < -power; ++step)
            divisor *= 10;
        cents = dividedHalvesToEven(decimal.digits, divisor);
    }
    return Cents(decimal.negative ? -cents : cents);
}

bool isWholeCents(double amount)
{
    return std::isfinite(amount) && shortestDecimalOf(amount).power >= -2;
}
