// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "home_costs.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The schedule window's "Monthly costs" fields, read as its other money fields are read: money
// exactly as typed, in the region's format or as the program writes it ("$4,500.00"), and a
// percent as the decimal typed, with its sign ("1.2%", "1,2 %" in German). The sign is what makes
// a figure a percent: in the fields that take either, a number without it is money.

// The fields exactly as typed.
struct HomeCostTexts
{
    QString homeValue;
    QString propertyTax;
    QString homeInsurance;
    QString hoaDues;
    QString mortgageInsurance;
    bool cancelAt80 = false;
};

// The fields, in the window's order.
enum class CostField {
    HomeValue,
    PropertyTax,
    HomeInsurance,
    HoaDues,
    MortgageInsurance,
};

// Why a field does not read.
enum class CostProblem {
    // Neither money nor, where the field takes one, a percent, in the region's format.
    NotANumber,
    // Below 0.
    Negative,
    // Money finer than a cent.
    FinerThanACent,
    // Money beyond what whole cents in 64 bits hold.
    TooLarge,
    // A percent of more than nine significant digits.
    TooManyDigits,
    // A percent above 100.
    PercentAboveHundred,
    // A percent in a field that takes only money.
    PercentNotTaken,
    // A percent of the home value where no home value is given.
    NeedsHomeValue,
};

struct CostRefusal
{
    CostField field = CostField::HomeValue;
    CostProblem problem = CostProblem::NotANumber;

    friend bool operator==(const CostRefusal &, const CostRefusal &) = default;
};

// The field's name as its caption says it: "Property tax a year".
QString nameOf(CostField field);

// What is shown beside the field, with numbers in the region's format: "Enter a percent from 0
// to 100."
QString messageOf(CostProblem problem, CostField field, const QLocale &locale);

// The same naming the field, for a screen reader and for a list of what is refused:
// "Property tax a year: Enter a percent from 0 to 100."
QString messageOf(const CostRefusal &refusal, const QLocale &locale);

// The fields read together: a refusal for each field that does not read, in the fields' order, and
// the costs when every field reads. Empty fields are no cost, and an empty home value is not known.
// A percent of the home value is refused where the home value is left empty; where the home value
// is refused itself, only it is named.
struct CostsReading
{
    std::vector<CostRefusal> refusals;
    std::optional<HomeCosts> costs;

    // The field's problem, if it has one.
    std::optional<CostProblem> problemOf(CostField field) const;
};
CostsReading readHomeCosts(const HomeCostTexts &texts, const QLocale &locale);
