// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_numbers.h"

#include <array>
#include <charconv>

QString plainCents(Cents cents)
{
    const quint64 fraction = magnitude(cents) % 100;
    return (cents.count < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude(cents) / 100) + u'.'
        + QChar(u'0' + char16_t(fraction / 10)) + QChar(u'0' + char16_t(fraction % 10));
}

QString shortestDecimal(float value)
{
    // A float in plain notation needs at most 39 integer digits or 45 decimals after "0.".
    std::array<char, 64> digits{};
    const std::to_chars_result written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    Q_ASSERT(written.ec == std::errc());
    return QString::fromLatin1(digits.data(), written.ptr - digits.data());
}
