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

TermFigures figuresOf(const LoanSchedule &schedule, CurrencyValue payment, QDate firstPayment)
{
    const auto lastNumber = qsizetype(schedule.months().size());
    return TermFigures{.months = schedule.termMonths(),
                       .payment = wholeCents(payment),
                       .totalInterest = schedule.totals().interest,
                       .lastPaymentNumber = lastNumber,
                       .lastPayment = paymentDate(firstPayment, lastNumber),
                       .own = false};
}

// The payment the result list shows for a rate and a term of at least one month, or nothing where
// it would refuse to show one, as it refuses a table that holds one.
std::optional<CurrencyValue> listedPayment(float annualRatePercent, qint16 months, float presentValue)
{
    const double unrounded = levelPayment(monthlyRateOf(annualRatePercent), months, presentValue);
    if (!(std::fabs(unrounded) <= PaymentTable::largestPayment))
        return std::nullopt;
    return monthlyPayment(annualRatePercent, months, presentValue);
}

std::optional<TermFigures> figuresOf(float annualRatePercent, float presentValue, qint16 months, QDate firstPayment)
{
    // The schedule first: it turns away a term shorter than a month, for which there is no payment.
    const auto schedule = LoanSchedule::amortize(annualRatePercent, months, presentValue);
    if (!schedule)
        return std::nullopt;
    // The schedule's level payment is this one too, to the cent.
    const std::optional<CurrencyValue> payment = listedPayment(annualRatePercent, months, presentValue);
    if (!payment)
        return std::nullopt;
    return figuresOf(*schedule, *payment, firstPayment);
}

// The terms to work out beside `ownMonths`, shortest first, each once, the own term among them.
std::vector<qint16> termsBeside(qint16 ownMonths)
{
    std::vector<qint16> terms{ownMonths};
    // 30 years is 360 months: every compared term fits 16 bits.
    for (const qint16 years : comparedTermYears)
        terms.push_back(qint16(years * 12));
    std::sort(terms.begin(), terms.end());
    terms.erase(std::unique(terms.begin(), terms.end()), terms.end());
    return terms;
}

} // namespace

std::vector<TermFigures> otherTerms(float annualRatePercent, float presentValue, qint16 ownMonths, QDate firstPayment)
{
    Q_ASSERT(firstPayment.isValid());
    std::vector<TermFigures> rows;
    for (const qint16 months : termsBeside(ownMonths)) {
        if (std::optional<TermFigures> figures = figuresOf(annualRatePercent, presentValue, months, firstPayment)) {
            figures->own = months == ownMonths;
            rows.push_back(*figures);
        }
    }
    return rows;
}

std::vector<TermFigures> otherTerms(const LoanSchedule &plain, QDate firstPayment)
{
    const float rate = plain.annualRatePercent();
    const float presentValue = plain.presentValue();
    // The extras change the own term's figures: its plain schedule is worked out then.
    if (plain.extras().any())
        return otherTerms(rate, presentValue, plain.termMonths(), firstPayment);
    std::vector<TermFigures> rows;
    for (const qint16 months : termsBeside(plain.termMonths())) {
        if (months != plain.termMonths()) {
            if (std::optional<TermFigures> figures = figuresOf(rate, presentValue, months, firstPayment))
                rows.push_back(*figures);
            continue;
        }
        // The own term's schedule is the one given.
        if (const std::optional<CurrencyValue> payment = listedPayment(rate, months, presentValue)) {
            rows.push_back(figuresOf(plain, *payment, firstPayment));
            rows.back().own = true;
        }
    }
    return rows;
}
