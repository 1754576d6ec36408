// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A rate as a person reads it and a bank computes with it: the shortest decimal that reads back
// as the single-precision rate the program holds, exactly significand × 10^exponent. A float
// cannot hold 0.005, nor many of the rates the list steps to, but the shortest decimal of each is
// the rate the user meant: 6, 3.125, 1.1. Where the list's single-precision steps drift, the
// decimal shows the drift instead of hiding it: 4.9999995 where 5 was meant.
struct DecimalRate
{
    // At most nine digits (a float's shortest decimal never needs more), with the rate's sign.
    qint32 significand = 0;
    int exponent = 0;

    // Nothing for an infinity or NaN, which have no decimal.
    static std::optional<DecimalRate> of(float rate);
    // A percent typed in full rather than held in single precision (an offer's rate, its points):
    // the shortest decimal of the double read, which is the decimal typed for up to fifteen
    // significant digits. Nothing for an infinity or NaN, or a decimal of more than nine digits,
    // which no rate needs and 32 bits do not hold.
    static std::optional<DecimalRate> ofTyped(double percent);

    // The single-precision rate this is the shortest decimal of.
    float toFloat() const;

    // In plain notation with '.' as the decimal point and no grouping: 3.125, 4.9999995, 0.001,
    // 1000000000000000000000000000000.
    QString plainText() const;

    friend bool operator==(DecimalRate, DecimalRate) = default;
};
