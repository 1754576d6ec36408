// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>

// The shortest decimal that reads back as a finite float or double: ±digits × 10^power, with no
// trailing zero in its digits (at most nine digits for a float, seventeen for a double). A rate and
// an amount are taken to be the decimal a person typed, which this recovers from the binary value.
struct ShortestDecimal
{
    bool negative = false;
    qint64 digits = 0;
    int power = 0;
};

template<std::floating_point Binary>
ShortestDecimal shortestDecimalOf(Binary value)
{
    Q_ASSERT(std::isfinite(value));
    // Scientific notation gives the shortest digits themselves: in fixed notation a large float is
    // written out to its exact integer (1e30 as 1000000015047466219876688855040).
    std::array<char, 32> text{};
    const std::to_chars_result written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
    Q_ASSERT(written.ec == std::errc());
    // "-d.ddde±xx": the digits, each one after the point lowering the power of ten.
    ShortestDecimal decimal;
    const char *at = text.data();
    decimal.negative = *at == '-';
    if (decimal.negative)
        ++at;
    int decimals = 0;
    bool afterPoint = false;
    for (; *at != 'e'; ++at) {
        if (*at == '.') {
            afterPoint = true;
            continue;
        }
        decimal.digits = decimal.digits * 10 + (*at - '0');
        decimals += afterPoint ? 1 : 0;
    }
    int exponent = 0;
    const std::from_chars_result read = std::from_chars(at + (at[1] == '+' ? 2 : 1), written.ptr, exponent);
    Q_ASSERT(read.ec == std::errc() && read.ptr == written.ptr);
    Q_UNUSED(read);
    decimal.power = decimal.digits == 0 ? 0 : exponent - decimals;
    while (decimal.digits != 0 && decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        ++decimal.power;
    }
    return decimal;
}
