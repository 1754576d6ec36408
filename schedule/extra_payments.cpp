// SPDX-License-Identifier: GPL-3.0-or-later
#include "extra_payments.h"

std::optional<qint16> ExtraPayments::firstMonthPaid(int firstCalendarMonth) const
{
    Q_ASSERT(firstCalendarMonth >= 1 && firstCalendarMonth <= 12 && yearlyMonth >= 1 && yearlyMonth <= 12);
    std::optional<qint16> first;
    if (monthly != Cents())
        first = fromMonth;
    if (yearly != Cents()) {
        // The first payment that falls in the extra's calendar month: within the first twelve.
        const auto firstYearly = qint16((yearlyMonth - firstCalendarMonth + 12) % 12 + 1);
        if (!first || firstYearly < *first)
            first = firstYearly;
    }
    for (const OneTimeExtra &extra : oneTime) {
        if (extra.amount != Cents() && (!first || extra.month < *first))
            first = extra.month;
    }
    return first;
}

bool ExtraPayments::any() const
{
    return firstMonthPaid().has_value();
}
