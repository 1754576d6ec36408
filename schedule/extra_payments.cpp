// SPDX-License-Identifier: GPL-3.0-or-later
#include "extra_payments.h"

std::optional<PaymentCount> ExtraPayments::firstPaymentWithExtra(PaymentCount firstYearlyPayment) const
{
    Q_ASSERT(yearlyMonth >= 1 && yearlyMonth <= 12);
    std::optional<PaymentCount> first;
    if (monthly != Cents())
        first = fromMonth;
    if (yearly != Cents() && firstYearlyPayment >= 1 && (!first || firstYearlyPayment < *first))
        first = firstYearlyPayment;
    for (const OneTimeExtra &extra : oneTime) {
        if (extra.amount != Cents() && (!first || extra.month < *first))
            first = extra.month;
    }
    return first;
}

bool ExtraPayments::any() const
{
    // The extra each year is paid in some year, whichever payment first pays it.
    return firstPaymentWithExtra(1).has_value();
}
