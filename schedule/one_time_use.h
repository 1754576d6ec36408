// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"
#include "money.h"

#include <QtGlobal>

#include <vector>

// What became of one one-time extra in a worked-out schedule.
struct OneTimeUse
{
    enum class Kind {
        // Paid in full: its month came before the loan's last one, or the last month owed enough.
        Whole,
        // The loan's last month owed less than the level payment and the extras due then: only
        // `used` of this one went to the loan.
        Partly,
        // The loan was paid off in `paidOffMonth`, before this extra's month, or by the level
        // payment and the extras before it in the very month it falls in.
        NotUsed,
    };
    Kind kind = Kind::Whole;
    // How much of it was used, as a positive amount, whatever the direction of the loan.
    Cents used;
    // The loan's last month, for an extra not used.
    qsizetype paidOffMonth = 0;

    friend bool operator==(const OneTimeUse &, const OneTimeUse &) = default;
};

// What became of each of the schedule's one-time extras, in the order its ExtraPayments gives them.
//
// Only the loan's last month can use less than its extras: the month that settles the loan takes
// just what the level payment leaves owed. That month's extra is shared out first to the extra
// each month, when it is paid that month, then to the extra each year, when that month is its
// month, then to the one-time extras of the month in their order,
// each taking all it can: so the first rows entered are the ones used, and a row after them is
// used in part or not at all. An extra of 0 is always used whole.
std::vector<OneTimeUse> oneTimeUse(const LoanSchedule &schedule);
