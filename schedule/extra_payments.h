// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "money.h"

#include <QtGlobal>

#include <optional>
#include <vector>

// One payment on top of the level payment, in one month.
struct OneTimeExtra
{
    qint16 month = 1;
    Cents amount;

    friend bool operator==(const OneTimeExtra &, const OneTimeExtra &) = default;
};

// What a borrower pays on top of the level payment: an amount each month from some month on,
// one-time amounts in given months, and an amount each year in one calendar month (a bonus, a tax
// refund). Extras that fall in the same month add up. Amounts are at least 0, in the direction the
// loan is repaid. No extras at all give the plain schedule.
struct ExtraPayments
{
    Cents monthly;
    qint16 fromMonth = 1;
    std::vector<OneTimeExtra> oneTime;
    Cents yearly = Cents();
    // The calendar month of the extra each year, from 1 (January) to 12.
    int yearlyMonth = 1;

    // Whether any extra is paid at all.
    bool any() const;
    // The first payment (from 1) with an extra, or nothing when none is, for a loan whose first
    // payment falls in calendar month `firstCalendarMonth` (1 to 12).
    std::optional<qint16> firstMonthPaid(int firstCalendarMonth = 1) const;

    friend bool operator==(const ExtraPayments &, const ExtraPayments &) = default;
};
