// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decimal_rate.h"
#include "money.h"

#include <optional>

// One month's interest on a balance in whole cents at an annual rate in percent, as a bank works
// it out: balance × rate ÷ 1200, rounded once to the nearest cent with halves going to the even
// cent. The rate is the decimal the user reads (6, not the float nearest 0.005 a month), so a
// balance of 198,711.00 at 6% owes exactly 993.555, which goes to 993.56. The whole product is
// worked out exactly in integers, never through binary fractions that could put a value near a
// half-cent on the wrong side. Gives nothing when the interest does not fit a qint64, the most
// negative one included, which no figure of a schedule may be.
std::optional<Cents> monthlyInterest(Cents balance, DecimalRate annualRatePercent);
