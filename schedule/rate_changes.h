// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decimal_rate.h"
#include "level_payment.h"
#include "money.h"
#include "outcome.h"
#include "payment_period.h"
#include "rate_terms.h"

#include <QtGlobal>

#include <optional>
#include <vector>

// When an adjustable loan's rate changes, and to what, along one path of the index: the changes
// fall on payment `firstChange`, then every `every` payments to the end of the term. Change k
// (from 0) sets the rate to rates[k]; once the rate has settled where the path leaves it, the last
// of the rates holds for every later change, so that a loan of thousands of changes keeps a short
// list. A fixed loan, or one whose first change falls after its term, has no changes.
struct RateChanges
{
    qint64 firstChange = 0;
    qint64 every = 1;
    std::vector<DecimalRate> rates;

    bool any() const { return !rates.empty(); }
    // The payment of the first change at payment `number` or after it, which may be past the term;
    // the largest qint64 where there is none.
    qint64 nextFrom(qint64 number) const;
    // The rate the change at payment `change` sets; only for a payment that is a change.
    DecimalRate rateAt(qint64 change) const;

    friend bool operator==(const RateChanges &, const RateChanges &) = default;
};

// Why the rates at the changes cannot be worked out.
enum class RateChangeProblem {
    // A rate at a change would need more than nine significant digits (a DecimalRate's), as a
    // first rate of many decimals moved by a cap of many others can.
    TooManyDigits,
};

// The rate at each change of a loan of `payments` payments first lent at `firstRate`, exactly in
// decimals:
// 1. the index along the terms' path, plus the margin,
// 2. rounded to the nearest 1/8 of a percent, halves up (7.0625 % becomes 7.125 %),
// 3. kept within the change's cap of the rate before it: the first cap at the first change, the
//    periodic cap after,
// 4. kept no higher than the first rate plus the lifetime cap, and no lower than the floor.
// Along the rising and the falling paths the index is beyond any cap, so that the rate moves by
// the whole cap each time until the lifetime cap or the floor stops it.
Outcome<RateChanges, RateChangeProblem> rateChangesOf(const RateTerms &terms, DecimalRate firstRate,
                                                      PaymentCount payments);

// Whether two rates are the same number, whatever zeros end their digits: 10 and 1 × 10^1.
bool sameRate(DecimalRate a, DecimalRate b);

// One stretch of a schedule at one rate and one level payment: from payment `fromPayment` on, until
// the next step, interest is worked out at `rate` and `payment` is paid each period.
struct RateStep
{
    PaymentCount fromPayment = 1;
    DecimalRate rate;
    Cents payment;

    friend bool operator==(const RateStep &, const RateStep &) = default;
};

// The payment recast at each change of one schedule, as the schedule reaches it: the level
// payment of the balance then owed over the payments left, at the change's rate.
class PaymentRecasts
{
public:
    PaymentRecasts(const RateChanges &changes, int periodsPerYear, PaymentCount payments);

    // The step the change at payment `change` starts, on `balance`, what is owed before that
    // payment; nothing where its payment does not fit a qint64 in cents.
    std::optional<RateStep> at(qint64 change, Cents balance);

private:
    const RateChanges &m_changes;
    int m_periodsPerYear;
    PaymentCount m_payments;
    // The level payments at the rate of the last change, kept while the rate holds.
    std::optional<LevelPayments> m_levelPayments;
    DecimalRate m_rate;
};
