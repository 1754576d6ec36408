// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_rate.h"

#include "shortest_decimal.h"

#include <QByteArray>

#include <charconv>
#include <cmath>

namespace {

// A shortest decimal of at most nine digits, which 32 bits hold.
DecimalRate rateOf(const ShortestDecimal &decimal)
{
    Q_ASSERT(decimal.digits <= 999'999'999);
    const auto significand = static_cast<qint32>(decimal.digits);
    return DecimalRate{decimal.negative ? -significand : significand, decimal.power};
}

} // namespace

std::optional<DecimalRate> DecimalRate::of(float rate)
{
    if (!std::isfinite(rate))
        return std::nullopt;
    // Nine digits at most: a float's shortest decimal fits 32 bits.
    return rateOf(shortestDecimalOf(rate));
}

std::optional<DecimalRate> DecimalRate::ofTyped(double percent)
{
    if (!std::isfinite(percent))
        return std::nullopt;
    const ShortestDecimal decimal = shortestDecimalOf(percent);
    if (decimal.digits > 999'999'999)
        return std::nullopt;
    return rateOf(decimal);
}

QString DecimalRate::plainText() const
{
    QString digits = QString::number(significand < 0 ? -qint64(significand) : qint64(significand));
    if (exponent >= 0) {
        if (significand != 0)
            digits += QString(exponent, u'0');
    } else {
        const qsizetype decimals = -exponent;
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals - digits.size() + 1, u'0'));
        digits.insert(digits.size() - decimals, u'.');
    }
    return significand < 0 ? u'-' + digits : digits;
}

float DecimalRate::toFloat() const
{
    const QByteArray text = plainText().toLatin1();
    float value = 0;
    const std::from_chars_result read = std::from_chars(text.constData(), text.constData() + text.size(), value);
    Q_ASSERT(read.ec == std::errc() && read.ptr == text.constData() + text.size());
    return value;
}
