// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "offer_figures.h"

#include <QDate>
#include <QLocale>
#include <QString>

// When an offer's savings have paid back what it costs at closing beyond the first row's: the
// extra cost is this offer's paid at closing less the first row's.
struct BreakEven
{
    enum class Kind {
        // The first row itself, which the others are compared with.
        Base,
        // The first row has no figures, so there is nothing to compare with.
        NoBase,
        // The extra cost is 0 or less: nothing to pay back.
        AtOnce,
        // Paid back in `months` months.
        InMonths,
        // Not paid back within the longer of the two terms.
        Never,
    };
    Kind kind = Kind::NoBase;
    // For InMonths: the months, and when this offer's payment of that month falls due.
    qint32 months = 0;
    QDate date;

    friend bool operator==(const BreakEven &, const BreakEven &) = default;
};

// The first month m with m × (the base's monthly payment − the offer's) ≥ the extra cost.
BreakEven plainBreakEven(const OfferFigures &base, const OfferFigures &offer);

// The first month m where the payments saved over m months, plus the base's balance after m less
// the offer's, reach the extra cost: the offer then owes that much less, too. Payments and balances
// are the schedules' own cents; after a loan is repaid, it pays and owes nothing.
BreakEven breakEvenWithBalance(const OfferFigures &base, const OfferFigures &offer);

// The cell's words: "46 months (October 2031)", "never", "at once", with numbers and the month in
// the region's words.
QString wordsOf(const BreakEven &breakEven, const QLocale &locale);
