// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "money.h"

#include <QtGlobal>

// The level payment that repays a loan in equal monthly instalments, each due at the end of its
// month. Rates and the present value are held in single precision, as everywhere in the program;
// the arithmetic on them is done in double precision.

// The monthly rate for an annual rate in percent: rate / 100 / 12, rounded once to single precision.
float monthlyRateOf(float annualRatePercent);

// The present value of a loan amount: minus the amount, rounded once to single precision.
// The amount must lie within the single-precision range.
float presentValueOf(double amount);

// The payment, unrounded, for a monthly rate of at least 0, at least one month and a present value
// of either sign. It stays finite for any such inputs in single-precision range: the formula is
// arranged so that no intermediate value grows with the term.
double levelPayment(float monthlyRate, qint16 months, float presentValue);

// The payment rounded to ten-thousandths (halves to even), or nothing when it does not fit.
std::optional<CurrencyValue> monthlyPayment(float annualRatePercent, qint16 months, float presentValue);
