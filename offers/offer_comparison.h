// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "apr_method.h"
#include "break_even.h"
#include "offer.h"
#include "offer_figures.h"
#include "offer_refusal.h"
#include "outcome.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The offers side by side, as the Compare Offers window shows them: one call with everything the
// window's fields hold, and one row per offer, each either its figures or the refusal in words.

// Everything the window's fields hold.
struct ComparisonTexts
{
    QDate closing;
    QDate firstPayment;
    QString keepYears;
    AprMethod aprMethod = AprMethod::UnitedStates;
    // Only when comparing with the current loan, which then is the first row.
    std::optional<CurrentLoanTexts> currentLoan;
    // In the order added.
    std::vector<OfferTexts> offers;
    // How each month's interest is rounded: as the schedule the window was opened from rounds it.
    InterestRounding interestRounding = InterestRounding::HalvesToEven;
};

struct OfferRow
{
    // The offer's name alone, as the Offer column shows it; "Current loan" for the current loan.
    QString name;
    bool isCurrentLoan = false;
    // The figures, or why there are none: a field of the offer, or a shared one that is refused.
    Outcome<OfferFigures, Refusal> figures;
    // Against the first row; Base for the first row itself.
    BreakEven breakEven;
    BreakEven breakEvenWithBalance;
    // The row with the lowest cost in the months kept.
    bool isCheapest = false;
};

struct Comparison
{
    // The refused shared fields (the closing date, "Keep the loan for"), each shown beside its
    // field; while there are any, every row says the first instead of showing figures.
    std::vector<Refusal> sharedRefusals;
    // The current loan first, then the offers in the order added.
    std::vector<OfferRow> rows;
    // The row with the lowest cost in the months kept, the first of equal ones; only where two rows
    // or more have figures to compare.
    std::optional<qsizetype> cheapestRow;
};

Comparison compareOffers(const ComparisonTexts &texts, const QLocale &locale);

// What a screen reader hears of the cheapest row, which the table marks by its look alone: "Lowest
// cost in 5 years".
QString cheapestInWords(qint32 keepMonths, const QLocale &locale);
