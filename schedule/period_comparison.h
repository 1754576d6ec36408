// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"
#include "money.h"
#include "outcome.h"

#include <QDate>
#include <QLocale>
#include <QString>

// "If I pay every two weeks instead of monthly, when am I done and what do I save?" A loan paid
// every other period set beside the same loan paid monthly over the same term, both without
// extras: when each is paid off, and what interest each costs.
struct PeriodComparison
{
    PaymentPeriod period = PaymentPeriod::Monthly;
    // When each last payment falls due.
    QDate payoff;
    QDate monthlyPayoff;
    // The calendar months from the month of the period's last payment to the monthly loan's:
    // above 0 where the period pays the loan off sooner, below 0 where later.
    qint64 monthsSooner = 0;
    // The monthly loan's interest less the period's, as positive amounts whatever the loan's
    // direction: above 0 where the period costs less interest.
    Cents interestSaved;

    friend bool operator==(const PeriodComparison &, const PeriodComparison &) = default;
};

// The plain schedule of a dated loan not paid monthly beside the same loan paid monthly
// (Loan::withPeriod()), its interest rounded the same way; the monthly schedule's problem where it
// has none.
Outcome<PeriodComparison, LoanSchedule::Problem> compareWithMonthly(const LoanSchedule &plain);

// The comparison in words, in the region's formats: "Every two weeks, accelerated: paid off in May
// 2051 (4 years 7 months sooner), saving $38,101.19 of interest."
QString comparisonInWords(const PeriodComparison &comparison, const QLocale &locale);
