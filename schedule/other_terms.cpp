// SPDX-License-Identifier: GPL-3.0-or-later
#include "other_terms.h"

#include "loan_schedule.h"
#include "monthly_payment.h"
#include "payment_dates.h"
#include "payment_table.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

std::optional<TermFigures> figuresOf(float annualRatePercent, float presentValue, qint16 months, QDate firstPayment)
{
    // The schedule first: it turns away a term shorter than a month, for which there is no payment.
    const auto schedule = LoanSchedule::amortize(annualRatePercent, months, presentValue);
    if (!schedule)
        return std::nullopt;
    // A payment the list would refuse to show, as it refuses a table that holds one, is not shown
    // here either.
    const double unrounded = levelPayment(monthlyRateOf(annualRatePercent), months, presentValue);
    if (!(std::fabs(unrounded) <= PaymentTable::largestPayment))
        return std::nullopt;
    // The very payment the list shows; the schedule's level payment is this one too.
    const std::optional<CurrencyValue> payment = monthlyPayment(annualRatePercent, months, presentValue);
    if (!payment)
        return std::nullopt;
    const auto lastNumber = qsizetype(schedule->months().size());
    return TermFigures{.months = months,
                       .payment = wholeCents(*payment),
                       .totalInterest = schedule->totals().interest,
                       .lastPaymentNumber = lastNumber,
                       .lastPayment = paymentDate(firstPayment, lastNumber),
                       .own = false};
}

} // namespace

std::vector<TermFigures> otherTerms(float annualRatePercent, float presentValue, qint16 ownMonths, QDate firstPayment)
{
    Q_ASSERT(firstPayment.isValid());
    std::vector<qint16> terms{ownMonths};
    // 30 years is 360 months: every compared term fits 16 bits.
    for (const qint16 years : comparedTermYears)
        terms.push_back(qint16(years * 12));
    std::sort(terms.begin(), terms.end());
    terms.erase(std::unique(terms.begin(), terms.end()), terms.end());

    std::vector<TermFigures> rows;
    for (const qint16 months : terms) {
        if (std::optional<TermFigures> figures = figuresOf(annualRatePercent, presentValue, months, firstPayment)) {
            figures->own = months == ownMonths;
            rows.push_back(*figures);
        }
    }
    return rows;
}
