// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decimal_rate.h"
#include "money.h"
#include "outcome.h"

#include <QLocale>
#include <QString>

// The fields that take money or a percent exactly as typed, wherever they are: an extra payment,
// an offer's fees and points, a home's costs. Each reads numbers as the region writes them, as
// the loan amount does ("6,5" is 6.5 in German), and money as the program writes it
// ("$4,500.00"). The window that shows the field words the problem for it.

// Why a money field does not read.
enum class MoneyProblem {
    // Not an amount in the regional format.
    NotANumber,
    // An amount below 0.
    Negative,
    // Beyond what a qint64 of cents holds.
    TooLarge,
    // Finer than a cent, which no payment is: 0.001.
    FinerThanACent,
};

// An amount of at least 0 in whole cents, the decimal typed: an amount finer than a cent is refused
// rather than rounded away. An empty text is 0; a text of blanks is not an amount.
Outcome<Cents, MoneyProblem> readMoneyField(const QString &text, const QLocale &locale);

// Why a percent field does not read.
enum class PercentProblem {
    // Not a number in the regional format, with or without a percent sign.
    NotANumber,
    // Beyond what a double holds.
    TooLarge,
    // More than nine significant digits, which no percent needs and a DecimalRate does not hold.
    TooManyDigits,
};

// Whether the text, blanks aside, starts or ends with a percent sign: the region's own or '%'
// (Turkish writes it first).
bool hasPercentSign(const QString &text, const QLocale &locale);

// A percent with or without its sign, as the decimal typed (DecimalRate::ofTyped()), of any sign.
Outcome<DecimalRate, PercentProblem> readPercentField(const QString &text, const QLocale &locale);

// Whether a percent is above 100, exactly: significand × 10^exponent > 100.
bool aboveHundred(DecimalRate percent);
