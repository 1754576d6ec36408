// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan.h"
#include "money.h"

#include <optional>

// The level payment of a loan, exactly: the annuity payment of its amount in cents at its period's
// decimal rate over its payments, A × r ÷ (1 − (1 + r)^−n), rounded to the nearest cent with
// halves to the even cent (a half can happen at a rate of 0, or over a very short term). It is
// decided at the cent exactly, never from a rounded estimate: 297,000.00 at 6% over 30 years pays
// 1,780.66506…, which is 1,780.67. An accelerated loan pays a share of its monthly loan's level
// payment (half every two weeks, a quarter every week), rounded to the cent the same way. Gives
// nothing for a loan without payments, a rate below 0, or a payment that does not fit a qint64 in
// cents.
std::optional<Cents> levelPaymentOf(const Loan &loan);

// The largest amount of at least 0 whose level payment, over the loan's payments at its rate (its
// own amount is not looked at; a loan that is not accelerated), is at most `budget`: the amount's payment fits the
// budget and a cent more does not. Gives nothing when even the largest amount a Cents holds fits, or when the loan has
// no level payment at all.
std::optional<Cents> largestAmountWithin(const Loan &loan, Cents budget);

// Level payments at one rate on balance after balance, as an adjustable loan's schedule recasts
// its payment at each change of rate: each is levelPaymentOf() a loan of that balance over that
// many periods, to the cent. Thousands of recasts would cost milliseconds the exact way, so each
// is estimated first in double precision, with the rate's logarithm found once; only an estimate
// too close to a half cent to tell is worked out the exact way.
class LevelPayments
{
public:
    explicit LevelPayments(const PeriodRate &rate);

    // The payment on `balance` over `periods` (1 to 32,767); nothing where levelPaymentOf() gives
    // nothing.
    std::optional<Cents> of(Cents balance, qint64 periods) const;

private:
    PeriodRate m_rate;
    // The period's rate and log(1 + rate) in double precision; 0 where the rate is 0, or too large
    // or too small for the estimate's error to be bounded, and every payment is worked out exactly.
    double m_perPeriod = 0;
    double m_logGrowth = 0;
};
