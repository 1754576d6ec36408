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

    // The single-precision rate this is the shortest decimal of.
    float toFloat() const;

    // In plain notation with '.' as the decimal point and no grouping: 3.125, 4.9999995, 0.001,
    // 1000000000000000000000000000000.
    QString plainText() const;

    friend bool operator==(DecimalRate, DecimalRate) = default;
};
