// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"
#include "outcome.h"

#include <QDate>

#include <optional>

// What an adjustable loan's schedule tells of its payments to come, for its summary.

// The first change of rate: the payment it applies from (and when that falls due; no date for an
// undated schedule), the new rate and the payment recast at it.
struct FirstRateChange
{
    qsizetype number = 0;
    QDate date;
    DecimalRate rate;
    Cents payment;

    friend bool operator==(const FirstRateChange &, const FirstRateChange &) = default;
};

// Nothing for a schedule whose rate never changes, or that is repaid before it does.
std::optional<FirstRateChange> firstRateChangeOf(const LoanSchedule &schedule);

// The highest level payment of a schedule, and the first payment (from 1) it is paid from: the
// first level payment where no later one is higher. The last payment, which settles what rounding
// left, is not a level payment.
struct HighestPayment
{
    qsizetype fromPayment = 1;
    Cents payment;

    friend bool operator==(const HighestPayment &, const HighestPayment &) = default;
};
HighestPayment highestPaymentOf(const LoanSchedule &schedule);

// The same schedule with the index rising as fast as the caps allow: the rate at each change the
// highest the caps let it be, and so each payment the highest it can be. The schedule itself where
// it shows that path already, or where its rate is fixed.
Outcome<LoanSchedule, LoanSchedule::Problem> worstCaseOf(const LoanSchedule &schedule);
