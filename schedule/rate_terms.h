// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decimal_rate.h"

#include <QtGlobal>

#include <vector>

// The future of the index that a schedule of an adjustable rate shows.
enum class IndexPath {
    // The index stays as it is now.
    Stays,
    // It rises as fast as the caps allow: the rate steps up by the caps to the lifetime cap. The
    // worst case, whose payments are the highest the caps allow.
    Rises,
    // It falls as fast as the caps allow: the rate steps down by the caps to the floor.
    Falls,
    // It is what the person typed for each change, the last entry held from there on.
    AsTyped,
};

// The terms of an adjustable rate, as the person gave them: the loan's own rate holds for a
// number of years, then changes every so many months to the index plus the margin, within the
// caps and the floor. Every percent is the decimal typed, at least 0.
struct RateTerms
{
    // Whole years the loan's first rate holds, from 1 to 9,999: the first change applies from
    // payment fixedYears × 12 + 1. As long as the term or longer, the loan is a fixed one.
    int fixedYears = 1;
    // Payments from one change to the next, from 1 to 32,767 (the longest term).
    int changeMonths = 1;
    // The index now, and the margin added to it, in percent a year.
    DecimalRate index;
    DecimalRate margin;
    // In percentage points: how far the first change may move the rate from the loan's first
    // rate, how far each later change may move it from the rate before, and how far above the
    // first rate it may ever go.
    DecimalRate firstCap;
    DecimalRate periodicCap;
    DecimalRate lifetimeCap;
    // The lowest the rate may go, in percent a year.
    DecimalRate floor;
    IndexPath path = IndexPath::Stays;
    // The index at each change, from the first; the last entry holds for every later change. Only
    // looked at along IndexPath::AsTyped, where it has at least one entry.
    std::vector<DecimalRate> typedIndex;

    // The payment the first change applies from.
    qint64 firstChange() const { return qint64(fixedYears) * 12 + 1; }

    friend bool operator==(const RateTerms &, const RateTerms &) = default;
};
