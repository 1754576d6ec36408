#include "cent_interest.h"

#include <cmath>
#include <limits>

namespace {

// A balance (under 2^63) times a float's 24-bit significand needs up to 87 bits.
__extension__ using WideInt = __int128;

constexpr int significandBits = 24;

} // namespace

std::optional<Cents> monthlyInterest(Cents balance, float monthlyRate)
{
    if (!std::isfinite(monthlyRate))
        return std::nullopt;
    if (balance.count == 0 || monthlyRate == 0)
        return Cents(0);

    // monthlyRate == significand / 2^shift exactly, with |significand| < 2^24. frexp is exact,
    // and so is scaling its fraction back by 2^24, for subnormal rates too.
    int exponent = 0;
    const float fraction = std::frexp(monthlyRate, &exponent);
    const auto significand = static_cast<qint32>(std::ldexp(fraction, significandBits));
    const int shift = significandBits - exponent;

    const WideInt product = WideInt(balance.count) * significand;
    const WideInt largest = std::numeric_limits<qint64>::max();
    const WideInt smallest = std::numeric_limits<qint64>::min();

    if (shift <= 0) {
        // A rate of at least 2^23 a month: the product scaled up. The product is non-zero, so a
        // scale of 2^63 or more cannot fit.
        if (-shift >= 63)
            return std::nullopt;
        const WideInt scale = WideInt(1) << -shift;
        if (product > largest / scale || product < smallest / scale)
            return std::nullopt;
        return Cents(static_cast<qint64>(product * scale));
    }

    // |product| < 2^87, so from a shift of 89 on it is below a quarter of a cent.
    if (shift > 88)
        return Cents(0);
    const WideInt cents = dividedHalvesToEven(product, WideInt(1) << shift);
    // Rates above 1 a month make the interest larger than the balance, possibly too large.
    if (cents > largest || cents < smallest)
        return std::nullopt;
    return Cents(static_cast<qint64>(cents));
}
