// SPDX-License-Identifier: GPL-3.0-or-later
#include "other_terms.h"

#include "loan_schedule.h"

#include <algorithm>
#include <optional>

namespace {

TermFigures figuresOf(const LoanSchedule &schedule)
{
    const auto lastNumber = qsizetype(schedule.months().size());
    return TermFigures{.months = schedule.termMonths(),
                       .period = schedule.loan().period,
                       .payment = schedule.levelPayment(),
                       .totalInterest = schedule.totals().interest,
                       .lastPaymentNumber = lastNumber,
                       .lastPayment = schedule.dateOf(lastNumber),
                       .own = false};
}

std::optional<TermFigures> figuresOf(const Loan &loan)
{
    const auto schedule = LoanSchedule::amortize(loan);
    if (!schedule)
        return std::nullopt;
    return figuresOf(*schedule);
}

// The terms to work out beside the loan's own, in its period's payments, shortest first, each
// once, the own term among them.
std::vector<PaymentCount> termsBeside(const Loan &loan)
{
    std::vector<PaymentCount> terms{loan.payments};
    for (const qint16 years : comparedTermYears)
        terms.push_back(paymentsOver(years * 12, loan.period));
    std::sort(terms.begin(), terms.end());
    terms.erase(std::unique(terms.begin(), terms.end()), terms.end());
    return terms;
}

} // namespace

std::vector<TermFigures> otherTerms(const Loan &loan)
{
    Q_ASSERT(loan.isDated());
    std::vector<TermFigures> rows;
    for (const PaymentCount months : termsBeside(loan)) {
        if (std::optional<TermFigures> figures = figuresOf(loan.over(months))) {
            figures->own = months == loan.payments;
            rows.push_back(*figures);
        }
    }
    return rows;
}

std::vector<TermFigures> otherTerms(const LoanSchedule &schedule)
{
    const Loan &loan = schedule.loan();
    // The extras and the changes of rate change the own term's figures: its plain schedule at the
    // fixed rate is worked out then.
    if (schedule.extras().any() || schedule.rateTerms())
        return otherTerms(loan);
    Q_ASSERT(loan.isDated());
    std::vector<TermFigures> rows;
    for (const PaymentCount months : termsBeside(loan)) {
        if (months != loan.payments) {
            if (std::optional<TermFigures> figures = figuresOf(loan.over(months)))
                rows.push_back(*figures);
            continue;
        }
        // The own term's schedule is the one given.
        rows.push_back(figuresOf(schedule));
        rows.back().own = true;
    }
    return rows;
}
