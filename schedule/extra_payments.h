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
// and one-time amounts in given months (two in the same month add up). Amounts are at least 0,
// in the direction the loan is repaid. No extras at all give the plain schedule.
struct ExtraPayments
{
    Cents monthly;
    qint16 fromMonth = 1;
    std::vector<OneTimeExtra> oneTime;

    // Whether any extra is paid at all.
    bool any() const;
    // The first month in which an extra is paid, or nothing when none is.
    std::optional<qint16> firstMonthPaid() const;

    friend bool operator==(const ExtraPayments &, const ExtraPayments &) = default;
};
