#pragma once

#include <QtGlobal>

#include <optional>

// Money as the program holds it: a signed count of ten-thousandths of the currency unit, so four
// decimal places and no binary fractions once a payment has been worked out.
using CurrencyValue = qint64;

inline constexpr qint64 currencyScale = 10'000;

// The nearest ten-thousandth to `amount` (halves to even), or nothing when the amount is not
// finite or does not fit a CurrencyValue.
std::optional<CurrencyValue> toCurrencyValue(double amount);

// The value in whole cents. A value exactly halfway between two cents (…50 ten-thousandths)
// goes to the even cent, like every other rounding in the program.
qint64 wholeCents(CurrencyValue value);
