#pragma once

#include "money.h"

#include <optional>

// One month's interest on a balance in whole cents, rounded to the nearest cent with halves going
// to the even cent. The monthly rate is a float, so it is an exact binary fraction: the product
// is worked out exactly in integers and rounded once, never through a double that could round a
// value near a half-cent the wrong way. Gives nothing when the interest does not fit a qint64,
// or when the rate is not finite.
std::optional<Cents> monthlyInterest(Cents balance, float monthlyRate);
