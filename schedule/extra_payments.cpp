// SPDX-License-Identifier: GPL-3.0-or-later
#include "extra_payments.h"

std::optional<qint16> ExtraPayments::firstMonthPaid() const
{
    std::optional<qint16> first;
    if (monthly != Cents())
        first = fromMonth;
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
