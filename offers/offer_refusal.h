// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"

#include <QLocale>
#include <QString>

#include <optional>

// Why an offer shows no figures: which field, and why, said in words beside the field and in the
// offer's row.

// The fields the offers are read from, each offer's and those all share.
enum class OfferField {
    Amount,
    Rate,
    Years,
    Points,
    Fees,
    OtherCosts,
    CurrentBalance,
    CurrentRate,
    CurrentPaymentsLeft,
    Closing,
    KeepYears,
    // No one field: the offer as a whole.
    WholeOffer,
};

enum class RefusalReason {
    // Not a number in the region's format (an amount, a percent, a count of years).
    NotANumber,
    // Below 0 where nothing below 0 means anything: a rate, fees, other closing costs.
    Negative,
    // 0 or less where only more than 0 means anything: an amount, a balance, the years kept.
    NotPositive,
    // Money finer than a cent, which no payment is.
    FinerThanACent,
    // Beyond what whole cents in 64 bits hold, once worked out.
    TooLarge,
    // A percent of more than nine significant digits.
    TooManyDigits,
    // Years that are not a whole number from 1 to 2730.
    NotWholeYears,
    // Payments left that are not a whole number from 1 to 32,767.
    NotWholePayments,
    // The last payment would fall after the year 9999.
    PastYear9999,
    // The points, fees and prepaid interest take the whole amount.
    NothingFinanced,
    // The schedule cannot repay the loan in whole cents (the schedule's problem says why).
    CannotRepay,
    // No annual rate makes the payments repay what is financed.
    NoRateSolves,
    // The closing is on or after the first payment, or a date is missing.
    ClosingNotBeforeFirstPayment,
};

struct Refusal
{
    OfferField field = OfferField::WholeOffer;
    RefusalReason reason = RefusalReason::NotANumber;
    // Only for CannotRepay: the schedule's own problem.
    std::optional<LoanSchedule::Problem> scheduleProblem;

    friend bool operator==(const Refusal &, const Refusal &) = default;
};

// The field's name as the row says it: "Points", "Keep the loan for".
QString nameOf(OfferField field);

// What is shown beside the field, with numbers in the region's format: "Enter a percent as your
// region writes it, such as 6.5."
QString messageOf(const Refusal &refusal, const QLocale &locale);

// What the offer's row says in place of its figures: the field's name, then the message.
QString rowMessageOf(const Refusal &refusal, const QLocale &locale);
