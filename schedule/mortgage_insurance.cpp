// SPDX-License-Identifier: GPL-3.0-or-later
#include "mortgage_insurance.h"

#include <algorithm>

namespace {

// The Act's levels, in percent of the home's original value.
constexpr int automaticPercent = 78;
constexpr int requestPercent = 80;

// A value of up to 2^63 cents times 80 needs up to 70 bits.
__extension__ using WideInt = __int128;

} // namespace

qsizetype midpointPayment(qint16 termMonths)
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
    const std::vector<ScheduleFigures> &months = schedule.months();
    const auto within = std::find_if(months.begin(), months.end(),
                                     [limit](const ScheduleFigures &month) { return month.balance <= limit; });
    if (within == months.end())
        return std::nullopt;
    return qsizetype(within - months.begin()) + 1;
}

InsuranceEnd insuranceEnd(const LoanSchedule &schedule, const LoanSchedule &original,
                          std::optional<Cents> homeValue, bool cancelAt80)
{
    // In order of preference where two fall on the same payment.
    InsuranceEnd end{InsuranceEndRule::Midpoint, midpointPayment(schedule.termMonths()), {}};
    const auto consider = [&end](InsuranceEndRule rule, std::optional<qsizetype> payment) {
        if (payment && *payment < end.firstPaymentWithout)
            end = {rule, *payment, {}};
    };
    if (homeValue) {
        // Automatic: on the original schedule alone, as the Act's termination date is.
        const std::optional<qsizetype> automatic =
            firstPaymentWithin(original, balanceLimit(*homeValue, automaticPercent));
        if (automatic && *automatic <= end.firstPaymentWithout)
            end = {InsuranceEndRule::Automatic, *automatic, {}};
        if (cancelAt80) {
            // The Act's cancellation date: as first scheduled, or as actually paid, whichever is first.
            const Cents limit = balanceLimit(*homeValue, requestPercent);
            consider(InsuranceEndRule::OnRequest, firstPaymentWithin(original, limit));
            consider(InsuranceEndRule::OnRequest, firstPaymentWithin(schedule, limit));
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
