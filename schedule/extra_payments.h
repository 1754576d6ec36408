// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "money.h"
#include "payment_period.h"

#include <QtGlobal>

#include <optional>
#include <vector>

// One payment on top of the level payment, with one payment of the loan: its month's, for a loan
// paid monthly.
struct OneTimeExtra
{
    // The number (from 1) of the payment it goes with.
    PaymentCount month = 1;
    Cents amount;

    friend bool operator==(const OneTimeExtra &, const OneTimeExtra &) = default;
};

// What a borrower pays on top of the level payment: an amount with each payment from some payment
// on (each month, for a loan paid monthly), one-time amounts with given payments, and an amount
// each year in one calendar month (a bonus, a tax refund), with the first payment that falls in
// that month. Extras that fall on the same payment add up. Amounts are at least 0, in the direction
// the loan is repaid. No extras at all give the plain schedule.
struct ExtraPayments
{
    // The extra with each payment, from payment `fromMonth` (from 1) on.
    Cents monthly;
    PaymentCount fromMonth = 1;
    std::vector<OneTimeExtra> oneTime;
    Cents yearly = Cents();
    // The calendar month of the extra each year, from 1 (January) to 12.
    int yearlyMonth = 1;

    // Whether any extra is paid at all.
    bool any() const;
    // The first payment (from 1) with an extra, or nothing when none is, for a loan whose extra
    // each year would first be paid with payment `firstYearlyPayment` (0 for none).
    std::optional<PaymentCount> firstPaymentWithExtra(PaymentCount firstYearlyPayment) const;

    friend bool operator==(const ExtraPayments &, const ExtraPayments &) = default;
};
