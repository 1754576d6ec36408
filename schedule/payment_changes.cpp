// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_changes.h"

// A schedule whose months end before the first change never reaches it, so it has no first change
// to report, even though its terms have one.
std::optional<FirstRateChange> firstRateChangeOf(const LoanSchedule &schedule)
{
    const RateChanges &changes = schedule.rateChanges();
    if (!changes.any() || changes.firstChange > qsizetype(schedule.months().size()))
        return std::nullopt;
    const qsizetype number = changes.firstChange;
    // The payment is the one in force at the change itself, so it is the level payment recast at
    // the new rate on the balance then owed.
    return FirstRateChange{number, schedule.dateOf(number), changes.rateAt(number), schedule.stepOf(number).payment};
}

HighestPayment highestPaymentOf(const LoanSchedule &schedule)
{
    // Starting from the level payment at payment 1 means a schedule with no steps, or none larger,
    // gives that. The strict comparison keeps the earliest of equal payments.
    HighestPayment highest{1, schedule.levelPayment()};
    for (const RateStep &step : schedule.rateSteps()) {
        // Payments go the way the loan does: a negative amount's highest is its most negative.
        if (magnitude(step.payment) > magnitude(highest.payment))
            highest = {step.fromPayment, step.payment};
    }
    return highest;
}

Outcome<LoanSchedule, LoanSchedule::Problem> worstCaseOf(const LoanSchedule &schedule)
{
    const std::optional<RateTerms> &terms = schedule.rateTerms();
    // Without terms, already on the rising path, or with a fixed rate, the schedule is returned as
    // it is and no new schedule is worked out.
    if (!terms || terms->path == IndexPath::Rises || !schedule.isAdjustable())
        return schedule;
    RateTerms rising = *terms;
    rising.path = IndexPath::Rises;
    // Only the path changes. Any problem the recast schedule meets is passed on instead of a
    // schedule.
    return schedule.withRateTerms(rising);
}
