// SPDX-License-Identifier: GPL-3.0-or-later
#include "monthly_payment.h"

#include <cmath>

float monthlyRateOf(float annualRatePercent)
{
    return static_cast<float>(double(annualRatePercent) / 100.0 / 12.0);
}

float presentValueOf(double amount)
{
    return static_cast<float>(amount * -1.0);
}

double levelPayment(float monthlyRate, qint16 months, float presentValue)
{
    const double r = monthlyRate;
    const double pv = presentValue;
    const double n = months;
    if (r == 0.0)
        return -pv / n;
    // The textbook form -pv * (1 + r)^n * r / ((1 + r)^n - 1) overflows to infinity for long
    // terms at high rates although the payment itself is modest. Dividing through by (1 + r)^n
    // gives -pv * r / (1 - (1 + r)^-n), whose denominator lies in (0, 1]; log1p and expm1 keep
    // it accurate when r is tiny and (1 + r)^-n is close to 1.
    const double paidOffShare = -std::expm1(-n * std::log1p(r));
    return -pv * r / paidOffShare;
}

std::optional<CurrencyValue> monthlyPayment(float annualRatePercent, qint16 months, float presentValue)
{
    return toCurrencyValue(levelPayment(monthlyRateOf(annualRatePercent), months, presentValue));
}
