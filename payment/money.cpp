#include "money.h"

#include <cmath>

std::optional<CurrencyValue> toCurrencyValue(double amount)
{
    // nearbyint rounds in the current mode, which is round-to-nearest-even unless someone
    // changed it; the program never does.
    const double scaled = std::nearbyint(amount * double(currencyScale));
    // 2^63 is the first magnitude a qint64 cannot hold; the test is written so that NaN fails it.
    if (!(std::fabs(scaled) < 0x1p63))
        return std::nullopt;
    return static_cast<CurrencyValue>(scaled);
}

qint64 wholeCents(CurrencyValue value)
{
    constexpr qint64 perCent = currencyScale / 100;
    constexpr qint64 half = perCent / 2;
    // Division truncates toward zero, so the remainder carries the value's sign.
    const qint64 cents = value / perCent;
    const qint64 rest = value % perCent;
    const bool odd = cents % 2 != 0;
    if (rest > half || (rest == half && odd))
        return cents + 1;
    if (rest < -half || (rest == -half && odd))
        return cents - 1;
    return cents;
}
