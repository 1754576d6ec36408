// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_rate.h"

#include "shortest_decimal.h"

#include <QByteArray>

#include <charconv>
#include <cmath>

std::optional<DecimalRate> DecimalRate::of(float rate)
{
    if (!std::isfinite(rate))
        return std::nullopt;
    const ShortestDecimal decimal = shortestDecimalOf(rate);
    // Nine digits at most: a float's shortest decimal fits 32 bits.
    const auto significand = static_cast<qint32>(decimal.digits);
    return DecimalRate{decimal.negative ? -significand : significand, decimal.power};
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
