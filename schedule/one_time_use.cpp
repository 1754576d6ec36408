// SPDX-License-Identifier: GPL-3.0-or-later
#include "one_time_use.h"

#include <algorithm>

std::vector<OneTimeUse> oneTimeUse(const LoanSchedule &schedule)
{
    const ExtraPayments &extras = schedule.extras();
    const std::vector<ScheduleFigures> &months = schedule.months();
    const qsizetype lastMonth = qsizetype(months.size());

    // What the last month's extra leaves for its one-time extras once the extra each month, then
    // the extra each year, have had their shares. Magnitudes: on a negative loan the extras are
    // paid as negative amounts.
    quint64 leftInLastMonth = months.empty() ? 0 : magnitude(months.back().extra);
    if (lastMonth >= extras.fromMonth)
        leftInLastMonth -= std::min(leftInLastMonth, magnitude(extras.monthly));
    if (lastMonth >= 1 && schedule.paysExtraEachYear(lastMonth))
        leftInLastMonth -= std::min(leftInLastMonth, magnitude(extras.yearly));

    std::vector<OneTimeUse> uses;
    uses.reserve(extras.oneTime.size());
    for (const OneTimeExtra &extra : extras.oneTime) {
        OneTimeUse use;
        // Amounts are at least 0 (ExtraPayments), whatever the direction of the loan.
        const quint64 wanted = magnitude(extra.amount);
        if (extra.month < lastMonth || wanted == 0) {
            use.used = extra.amount;
        } else if (extra.month > lastMonth || leftInLastMonth == 0) {
            use.kind = OneTimeUse::Kind::NotUsed;
            use.paidOffMonth = lastMonth;
        } else {
            const quint64 taken = std::min(leftInLastMonth, wanted);
            leftInLastMonth -= taken;
            if (taken < wanted)
                use.kind = OneTimeUse::Kind::Partly;
            // Taken from a month's extra, which is a Cents: it fits a qint64.
            use.used = Cents(qint64(taken));
        }
        uses.push_back(use);
    }
    return uses;
}
