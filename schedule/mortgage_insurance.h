// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"
#include "money.h"

#include <QDate>
#include <QtGlobal>

#include <optional>

// When mortgage insurance the borrower pays stops, by the US Homeowners Protection Act (12 U.S.C.
// 4901 and 4902), for a fixed-rate loan. The Act measures the balance against the home's original
// value, the lower of the price and the appraisal, and ends the insurance on whichever date comes
// first:
// - automatic termination (4902(b)): the date the balance is first scheduled to reach 78 % of the
//   original value, on the loan's original amortization schedule, whatever was paid on top;
// - final termination (4902(c)): the first day of the month after the midpoint of the amortization
//   period, whatever the balance;
// - cancellation on the borrower's request (4902(a)): the date the balance is first scheduled to
//   reach 80 % of the original value, or reaches it with the payments actually made, extras and
//   all. The Act also asks for a good payment history, no second lien and, where the lender wants
//   it, evidence that the home has kept its value: the program takes those as met when asked to.
// A payment "brings the balance to" a level when the balance it leaves is at that level or less.
// The payment due on the termination date is the first without the insurance: every payment due
// before it carries the insurance, and none after it.

// Which rule ends the insurance.
enum class InsuranceEndRule {
    // The balance of the original schedule reaches 78 % of the home's value.
    Automatic,
    // The midpoint of the loan's term.
    Midpoint,
    // Asked for: the balance, as scheduled or as paid, reaches 80 % of the home's value.
    OnRequest,
    // None of them ends it before the loan is repaid (extras can repay a loan before any of the
    // dates): every payment carries it, and it ends with the loan.
    LoanRepaid,
};

struct InsuranceEnd
{
    InsuranceEndRule rule = InsuranceEndRule::Midpoint;
    // The number (from 1) of the first payment without the insurance: one past the last payment
    // where it ends with the loan.
    qsizetype firstPaymentWithout = 1;
    // When it ends: the due date of that payment, or of the last payment where it ends with the
    // loan; not valid for an undated schedule.
    QDate date;

    // How many of the schedule's payments carry the insurance.
    qsizetype paymentsWith() const { return firstPaymentWithout - 1; }

    friend bool operator==(const InsuranceEnd &, const InsuranceEnd &) = default;
};

// The payment due on the first day of the month after the midpoint of a term of `termMonths`
// (4902(c)): the term runs from a month before the first payment to the last, so its midpoint
// falls on payment n ÷ 2 of an even term and within the month before payment (n + 1) ÷ 2 of an odd
// one, and the payment after it is n ÷ 2 + 1 either way: 181 of 360, 91 of 181.
qsizetype midpointPayment(PaymentCount termMonths);

// The largest balance in whole cents that is at most `percent` % of `homeValue`, worked out
// exactly, for a value of at least 0: the balance the insurance may end at.
Cents balanceLimit(Cents homeValue, int percent);

// The number (from 1) of the first of the schedule's payments that brings its balance to `limit`
// or less; nothing when none does.
std::optional<qsizetype> firstPaymentWithin(const LoanSchedule &schedule, Cents limit);

// When the insurance on `schedule`'s loan ends: its months are those the borrower pays, extras and
// all, and `original` is the same loan's schedule without extras. Without a home value only the
// midpoint applies; with one, the automatic termination too, and the cancellation where
// `cancelAt80` asks for it. Where two rules fall on the same payment the one named is the first of
// automatic, midpoint and on request: the borrower need not ask for what comes anyway.
InsuranceEnd insuranceEnd(const LoanSchedule &schedule, const LoanSchedule &original, std::optional<Cents> homeValue,
                          bool cancelAt80);
