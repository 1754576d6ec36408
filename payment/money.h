// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>

// Money as a payment is worked out: a signed count of ten-thousandths of the currency unit, so
// four decimal places and no binary fractions once a payment has been worked out.
using CurrencyValue = qint64;

inline constexpr qint64 currencyScale = 10'000;

// Money as it is shown, written to files and held in a schedule: a signed count of whole cents.
// A type of its own, so that cents and a CurrencyValue cannot be passed for one another.
struct Cents
{
    qint64 count = 0;

    constexpr Cents() = default;
    constexpr explicit Cents(qint64 cents)
        : count(cents)
    {
    }
    friend constexpr auto operator<=>(Cents, Cents) = default;
};

// The nearest ten-thousandth to `amount` (halves to even), or nothing when the amount is not
// finite or does not fit a CurrencyValue.
std::optional<CurrencyValue> toCurrencyValue(double amount);

// The nearest cent to `amount` (halves to even), or nothing when the amount is not finite or its
// cents do not fit a qint64.
std::optional<Cents> toCents(double amount);

// The value in whole cents. A value exactly halfway between two cents (…50 ten-thousandths)
// goes to the even cent, like every other rounding in the program.
Cents wholeCents(CurrencyValue value);

// |cents| as an unsigned count, which every value has, the most negative qint64 too.
constexpr quint64 magnitude(Cents cents)
{
    return cents.count < 0 ? 0 - quint64(cents.count) : quint64(cents.count);
}

// dividend / divisor rounded to the nearest whole number, halves to the even one, for a positive
// divisor. The program's one rounding of an exact quotient, for 64-bit and wider integers.
template<typename Integer>
constexpr Integer dividedHalvesToEven(Integer dividend, Integer divisor)
{
    Q_ASSERT(divisor > 0);
    // Division truncates toward zero, so the remainder carries the dividend's sign.
    Integer quotient = dividend / divisor;
    const Integer rest = dividend % divisor;
    // |rest| < divisor, so neither it nor the distance to the next multiple can overflow.
    const Integer restMagnitude = rest < 0 ? -rest : rest;
    const Integer toNext = divisor - restMagnitude;
    if (restMagnitude > toNext || (restMagnitude == toNext && quotient % 2 != 0))
        quotient += rest < 0 ? -1 : 1;
    return quotient;
}

// The cents of the shortest decimal that reads back as `amount`, rounded to the cent with halves to
// the even cent, exactly: 287654.33 gives 28,765,433 cents although the double holds
// 287654.3299999999…, and 0.125 gives 12. A typed amount of up to fifteen significant digits is
// its shortest decimal, so it comes back digit for digit. Nothing when the amount is not finite or
// its cents do not fit a qint64.
std::optional<Cents> centsOfDecimal(double amount);

// Whether the shortest decimal of `amount` has no digit finer than a cent: 12.5 and 1e3 have
// none, 0.001 and 12.345 do. Not for an amount that is not finite.
bool isWholeCents(double amount);
