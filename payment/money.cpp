// SPDX-License-Identifier: GPL-3.0-or-later
#include "money.h"

#include <array>
#include <charconv>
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

namespace {

// The shortest decimal that reads back as a finite double: ±digits × 10^power, at most seventeen digits.
struct ShortestDecimal
{
    bool negative = false;
    qint64 digits = 0;
    int power = 0;
};

ShortestDecimal shortestDecimalOf(double amount)
{
    Q_ASSERT(std::isfinite(amount));
    // "-d.ddde±xx": the digits, each one after the point lowering the power of ten.
    std::array<char, 32> text{};
    const std::to_chars_result written =
        std::to_chars(text.data(), text.data() + text.size(), amount, std::chars_format::scientific);
    Q_ASSERT(written.ec == std::errc());
    ShortestDecimal decimal;
    const char *at = text.data();
    decimal.negative = *at == '-';
    if (decimal.negative)
        ++at;
    int decimals = 0;
    bool afterPoint = false;
    for (; *at != 'e'; ++at) {
        if (*at == '.') {
            afterPoint = true;
            continue;
        }
        decimal.digits = decimal.digits * 10 + (*at - '0');
        decimals += afterPoint ? 1 : 0;
    }
    int exponent = 0;
    const std::from_chars_result read = std::from_chars(at + (at[1] == '+' ? 2 : 1), written.ptr, exponent);
    Q_ASSERT(read.ec == std::errc() && read.ptr == written.ptr);
    decimal.power = exponent - decimals;
    // Trailing zeros say nothing: 1.50 is 15 tenths.
    while (decimal.digits != 0 && decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        ++decimal.power;
    }
    return decimal;
}

} // namespace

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
