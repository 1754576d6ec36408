// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rate_terms.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The schedule window's "Rate changes" fields, read as its other fields are read: whole numbers
// and percents as the region writes them ("4,25" is 4.25 in German), a percent with its sign or
// without, as the decimal typed.

// The fields exactly as typed.
struct RateTermTexts
{
    // Unticked, the loan is a fixed one and no field is read.
    bool adjustable = false;
    QString fixedYears;
    QString changeMonths;
    QString index;
    QString margin;
    QString firstCap;
    QString periodicCap;
    QString lifetimeCap;
    // Empty, the floor is the margin.
    QString floor;
    IndexPath path = IndexPath::Stays;
    // The index at each change, separated by semicolons ("4.25; 4.5; 5"); only read along
    // IndexPath::AsTyped.
    QString typedIndex;

    friend bool operator==(const RateTermTexts &, const RateTermTexts &) = default;
};

// The fields, in the window's order.
enum class RateField {
    FixedYears,
    ChangeMonths,
    Index,
    Margin,
    FirstCap,
    PeriodicCap,
    LifetimeCap,
    Floor,
    TypedIndex,
};

// Why a field does not read.
enum class RateTermProblem {
    // Not a whole number of years from 1 to 9,999.
    NotYears,
    // Not a whole number of months from 1 to 32,767: a change every 0 months among them.
    NotMonths,
    // Not a percent in the region's format; an entry of the typed index that is not.
    NotAPercent,
    // Below 0.
    Negative,
    // Above 100.
    AboveHundred,
    // More than nine significant digits.
    TooManyDigits,
    // Left empty where a figure is needed; an entry of the typed index left empty.
    Missing,
};

struct RateTermRefusal
{
    RateField field = RateField::FixedYears;
    RateTermProblem problem = RateTermProblem::Missing;
    // The entry of the typed index refused, from 1; 0 for the other fields, and for a typed index
    // with no entry at all.
    qsizetype entry = 0;

    friend bool operator==(const RateTermRefusal &, const RateTermRefusal &) = default;
};

// The field's name as its caption says it: "Fixed for (years)".
QString nameOf(RateField field);

// What is shown beside the field, with numbers in the region's format: "Enter a percent from 0 to
// 100." A refused entry of the typed index is named by its place: "Entry 3 is not a percent: …".
QString messageOf(const RateTermRefusal &refusal, const QLocale &locale);

// The fields read together: a refusal for each field that does not read, in the fields' order, and
// the terms when the rate is adjustable and every field reads. Nothing is read while the rate is
// not adjustable, and the typed index only along its path.
struct RateTermsReading
{
    std::vector<RateTermRefusal> refusals;
    std::optional<RateTerms> terms;

    // The field's refusal, if it has one.
    std::optional<RateTermRefusal> refusalOf(RateField field) const;
};
RateTermsReading readRateTerms(const RateTermTexts &texts, const QLocale &locale);
