// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"

#include <QLocale>
#include <QString>

// The sentence above a schedule: the loan, its payments each period and what they add up to, in
// the user's regional formats. When the schedule has extra payments, it compares them with `withoutExtras`,
// the same loan without them: how much sooner it is paid off and how much interest that saves. A
// dated schedule names the month and year of its last payment, and of the loan's without extras.
// The rate is the one the interest is worked out at (3.125%); where the list's line rounds it
// (3.12%), the summary says so.
QString scheduleSummary(const LoanSchedule &schedule, const LoanSchedule &withoutExtras, const QLocale &locale);

// The window's title, naming the loan with the rate its interest is worked out at, and its period
// where it is not paid monthly: "Schedule of $250,000.00 over 30 years at 3.125% - Loan Tarnwick",
// "Schedule of $250,000.00 over 30 years at 6% (Every two weeks) - Loan Tarnwick".
QString scheduleTitle(const LoanSchedule &schedule, const QLocale &locale);
