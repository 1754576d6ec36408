// SPDX-License-Identifier: GPL-3.0-or-later
#include "mortgage_insurance.h"

#include <algorithm>

namespace {

// The Act's levels, in percent of the home's original value.
constexpr int automaticPercent = 78;
constexpr int requestPercent = 80;

// A value of up to 2^63 cents times 80 needs up to 70 bits.
__extension__ using WideInt = __int128;

// firstPaymentWithin() among the first `count` payments only: a rule is looked for only before
// the end found so far.
std::optional<qsizetype> firstPaymentWithin(const LoanSchedule &schedule, Cents limit, qsizetype count)
{
    const std::vector<ScheduleFigures> &months = schedule.months();
    const auto end = months.begin() + std::clamp<qsizetype>(count, 0, qsizetype(months.size()));
    const auto above = [limit](const ScheduleFigures &month) { return month.balance > limit; };
    // Where the first payment covers its interest, every later one does too (less owed, no more
    // interest, the same payment or more), so the balance never grows and the payments above the
    // limit all come first: found by halving, a few steps on the longest loan. Where it does not,
    // the balance grows until the last payment settles it, and each month is looked at.
    const bool neverGrows = !months.empty() && months.front().balance <= schedule.amount();
    const auto within =
        neverGrows ? std::partition_point(months.begin(), end, above) : std::find_if_not(months.begin(), end, above);
    if (within == end)
        return std::nullopt;
    return qsizetype(within - months.begin()) + 1;
}

} // namespace

qsizetype midpointPayment(PaymentCount termMonths)
{
    return qsizetype(termMonths) / 2 + 1;
}

Cents balanceLimit(Cents homeValue, int percent)
{
    Q_ASSERT(homeValue.count >= 0 && percent >= 0 && percent <= 100);
    // At most the value itself, so it fits; rounded down, since a balance a fraction of a cent above
    // the level has not reached it.
    return Cents(static_cast<qint64>(WideInt(homeValue.count) * percent / 100));
}

std::optional<qsizetype> firstPaymentWithin(const LoanSchedule &schedule, Cents limit)
{
    return firstPaymentWithin(schedule, limit, qsizetype(schedule.months().size()));
}

InsuranceEnd insuranceEnd(const LoanSchedule &schedule, const LoanSchedule &original, std::optional<Cents> homeValue,
                          bool cancelAt80)
{
    // In order of preference where two fall on the same payment.
    InsuranceEnd end{InsuranceEndRule::Midpoint, midpointPayment(schedule.termMonths()), {}};
    // A rule that ends it before the end found so far, or on the same payment where `orSame`.
    const auto consider = [&end](InsuranceEndRule rule, const LoanSchedule &months, Cents limit, bool orSame) {
        const std::optional<qsizetype> payment =
            firstPaymentWithin(months, limit, orSame ? end.firstPaymentWithout : end.firstPaymentWithout - 1);
        if (payment)
            end = {rule, *payment, {}};
    };
    if (homeValue) {
        // Automatic: on the original schedule alone, as the Act's termination date is.
        consider(InsuranceEndRule::Automatic, original, balanceLimit(*homeValue, automaticPercent), true);
        if (cancelAt80) {
            // The Act's cancellation date: as first scheduled, or as actually paid, whichever is first.
            const Cents limit = balanceLimit(*homeValue, requestPercent);
            consider(InsuranceEndRule::OnRequest, original, limit, false);
            consider(InsuranceEndRule::OnRequest, schedule, limit, false);
        }
    }
    const auto paid = qsizetype(schedule.months().size());
    if (end.firstPaymentWithout > paid) {
        end.rule = InsuranceEndRule::LoanRepaid;
        end.firstPaymentWithout = paid + 1;
        end.date = schedule.lastPaymentDate();
    } else {
        end.date = schedule.dateOf(end.firstPaymentWithout);
    }
    return end;
}
