// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "apr.h"
#include "loan.h"
#include "loan_schedule.h"
#include "money.h"
#include "offer.h"
#include "offer_refusal.h"
#include "outcome.h"

#include <memory>

// What one offer comes to, every figure in exact cents from the fields as typed.

// What is paid and repaid in the months the borrower keeps the loan.
struct KeptFigures
{
    // The months kept: "Keep the loan for", or the whole term where that is shorter.
    qint32 months = 0;
    // Whether the loan is repaid within the months asked for, so that these are its whole term's.
    bool wholeTerm = false;
    // Paid at closing and every payment in those months.
    Cents paid;
    // The principal those payments repaid.
    Cents principal;
    // What was paid less the principal repaid: the interest, the points, the fees, the other
    // closing costs and the prepaid interest.
    Cents cost;
};

struct OfferFigures
{
    Offer offer;
    // The loan, first paid on the shared first payment, and its schedule.
    Loan loan;
    std::shared_ptr<const LoanSchedule> schedule;

    // The points as money: the amount × the points' percent, rounded to the cent.
    Cents pointsCost;
    // Interest from the closing up to a month before the first payment, per day at the amount ×
    // the annual rate ÷ 365 (the per-day figure rounded to the cent). Below 0 where the closing
    // falls less than a month before the first payment: the lender's interest credit for the days
    // the first payment's month of interest runs before the closing.
    Cents prepaidInterest;
    // Points, fees, other closing costs and prepaid interest.
    Cents paidAtClosing;
    // What the APR is worked out on: the amount less points, fees and prepaid interest.
    Cents amountFinanced;
    // Principal and interest, exactly as the schedule works it out.
    Cents monthlyPayment;

    // The APR by the shared method, to that method's decimals, and how many times the search for it
    // worked out the equation.
    RoundedPercent apr;
    int aprEvaluations = 0;

    KeptFigures kept;

    // The schedule's interest and the prepaid interest, as US lenders count the total interest.
    Cents totalInterest;
    // The total interest as a percent of the amount, to 3 decimals, halves up.
    RoundedPercent totalInterestPercent;
};

// Works out an offer's figures over the shared terms, or says why it has none: its last payment
// falls after the year 9999, its schedule cannot repay it, nothing is financed, or no rate solves
// its APR.
Outcome<OfferFigures, Refusal> workOutOffer(const Offer &offer, const SharedTerms &terms);
