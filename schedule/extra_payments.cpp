// SPDX-License-Identifier: GPL-3.0-or-later
#include "extra_payments.h"

#include <algorithm>

bool ExtraPayments::any() const
{
    return monthly != Cents() || std::any_of(oneTime.begin(), oneTime.end(), [](const OneTimeExtra &extra) {
               return extra.amount != Cents();
           });
}
