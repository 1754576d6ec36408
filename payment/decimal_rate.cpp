// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_rate.h"

#include <QByteArray>

#include <array>
#include <charconv>
#include <cmath>

std::optional<DecimalRate> DecimalRate::of(float rate)
{
    if (!std::isfinite(rate))
        return std::nullopt;
    // Scientific notation gives the shortest digits themselves: in fixed notation a large float
    // is written out to its exact integer (1e30 as 1000000015047466219876688855040).
    std::array<char, 32> text{};
    const std::to_chars_result written =
        std::to_chars(text.data(), text.data() + text.size(), rate, std::chars_format::scientific);
    Q_ASSERT(written.ec == std::errc());

    // "-d.ddde±xx": the digits make the significand, each one after the point lowers the exponent.
    DecimalRate decimal;
    const char *at = text.data();
    const bool negative = *at == '-';
    if (negative)
        ++at;
    int decimals = 0;
    bool afterPoint = false;
    for (; *at != 'e'; ++at) {
        if (*at == '.') {
            afterPoint = true;
            continue;
        }
        decimal.significand = decimal.significand * 10 + (*at - '0');
        decimals += afterPoint ? 1 : 0;
    }
    int exponent = 0;
    const std::from_chars_result read = std::from_chars(at + (at[1] == '+' ? 2 : 1), written.ptr, exponent);
    Q_ASSERT(read.ec == std::errc() && read.ptr == written.ptr);
    decimal.exponent = decimal.significand == 0 ? 0 : exponent - decimals;
    if (negative)
        decimal.significand = -decimal.significand;
    return decimal;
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
