// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <limits>

// How a bank rounds a period's interest to the cent. Most round to the nearest cent with halves to
// the even cent, as the program does everywhere else; some round halves up, some drop what is
// below the cent. The rule is the same on a negative loan, mirrored: "halves up" goes away from
// zero and "down" toward it, so that a loan and its negative have the same figures but for sign.
enum class InterestRounding {
    HalvesToEven,
    HalvesUp,
    Down,
};

// Division by one divisor with the quotient rounded by one of the rules, as a schedule divides
// balance after balance: the rule is turned into two numbers once, so that each division rounds
// by any rule without a branch. The quotient moves one away from zero when
//     (twice the remainder's magnitude − the divisor) + tieBreak + (the quotient's lowest bit & oddMask)
// is above 0. The first term is below 0 under a half, 0 at a half and above 0 past it. Halves to
// even adds the quotient's lowest bit, which moves an odd quotient at a half; halves up adds 1,
// which moves every half; down adds minus the divisor, which moves none.
template<typename Integer>
class RoundedDivision
{
public:
    constexpr RoundedDivision(InterestRounding rounding, Integer divisor)
        : m_divisor(divisor)
        , m_oddMask(rounding == InterestRounding::HalvesToEven ? 1 : 0)
        , m_tieBreak(rounding == InterestRounding::HalvesUp   ? 1
                         : rounding == InterestRounding::Down ? -divisor
                                                              : 0)
    {
        // Twice the divisor must fit for the sum above not to overflow; the interest's divisors
        // are far smaller.
        Q_ASSERT(divisor > 0 && divisor <= std::numeric_limits<Integer>::max() / 2);
    }

    constexpr Integer divide(Integer dividend) const
    {
        // Division truncates toward zero, so the remainder carries the dividend's sign.
        const Integer quotient = dividend / m_divisor;
        const Integer rest = dividend % m_divisor;
        const Integer restMagnitude = rest < 0 ? -rest : rest;
        const Integer pastHalf = restMagnitude - (m_divisor - restMagnitude);
        const bool away = pastHalf + m_tieBreak + (quotient & m_oddMask) > 0;
        return quotient + (away ? (rest < 0 ? -1 : 1) : 0);
    }

private:
    Integer m_divisor;
    Integer m_oddMask;
    Integer m_tieBreak;
};
