// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decimal_rate.h"
#include "money.h"

#include <optional>

// What owning a home costs beside the loan's payments, as the person gave it: money to the cent
// and percents as the decimals typed. Every figure is at least 0.

// A cost given either as money or as a percent of what it is measured against (the home's value,
// the amount borrowed).
struct CostFigure
{
    Cents money;
    // Where set, the cost is this percent, from 0 to 100, and `money` is not looked at.
    std::optional<DecimalRate> percent;

    bool isPercent() const { return percent.has_value(); }

    friend bool operator==(const CostFigure &, const CostFigure &) = default;
};

struct HomeCosts
{
    // The original value the loan is measured against, the lower of the price and the appraisal;
    // nothing where it is not known.
    std::optional<Cents> homeValue;
    // A year: money, or a percent of the home value (which is then known).
    CostFigure propertyTax;
    // A year.
    Cents homeInsurance;
    // A month.
    Cents hoaDues;
    // A year: money, or a percent of the amount borrowed.
    CostFigure mortgageInsurance;
    // Whether the borrower asks to cancel the mortgage insurance at 80 % of the home value.
    bool cancelAt80 = false;

    friend bool operator==(const HomeCosts &, const HomeCosts &) = default;
};
