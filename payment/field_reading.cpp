// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_reading.h"

#include "number_reading.h"

#include <QStringList>

#include <cmath>

namespace {

// The percent signs a text may carry, the region's first.
QStringList percentSigns(const QLocale &locale)
{
    return {locale.percent(), QStringLiteral("%")};
}

// The text trimmed, without its percent sign at either end where it has one.
QString withoutPercentSign(const QString &text, const QLocale &locale)
{
    QString number = text.trimmed();
    for (const QString &sign : percentSigns(locale)) {
        if (number.endsWith(sign)) {
            number.chop(sign.size());
            break;
        }
        if (number.startsWith(sign)) {
            number.remove(0, sign.size());
            break;
        }
    }
    return number.trimmed();
}

} // namespace

Outcome<Cents, MoneyProblem> readMoneyField(const QString &text, const QLocale &locale)
{
    if (text.isEmpty())
        return Cents();
    const std::optional<double> amount = readAmount(text, locale);
    if (!amount)
        return MoneyProblem::NotANumber;
    if (*amount < 0)
        return MoneyProblem::Negative;
    // Infinite, or beyond a qint64 of cents.
    const std::optional<Cents> cents = centsOfDecimal(*amount);
    if (!cents)
        return MoneyProblem::TooLarge;
    if (!isWholeCents(*amount))
        return MoneyProblem::FinerThanACent;
    return *cents;
}

bool hasPercentSign(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    for (const QString &sign : percentSigns(locale)) {
        if (trimmed.startsWith(sign) || trimmed.endsWith(sign))
            return true;
    }
    return false;
}

Outcome<DecimalRate, PercentProblem> readPercentField(const QString &text, const QLocale &locale)
{
    const std::optional<double> percent = readAmount(withoutPercentSign(text, locale), locale);
    if (!percent)
        return PercentProblem::NotANumber;
    // readAmount() gives an infinity for a number beyond a double.
    if (!std::isfinite(*percent))
        return PercentProblem::TooLarge;
    const std::optional<DecimalRate> decimal = DecimalRate::ofTyped(*percent);
    if (!decimal)
        return PercentProblem::TooManyDigits;
    return *decimal;
}

bool aboveHundred(DecimalRate percent)
{
    if (percent.significand <= 0)
        return false;
    if (percent.exponent >= 3)
        return true;
    // significand > 10^(2 − exponent); a significand has at most nine digits.
    const int power = 2 - percent.exponent;
    if (power > 9)
        return false;
    qint64 hundred = 1;
    for (int step = 0; step < power; ++step)
        hundred *= 10;
    return percent.significand > hundred;
}
