// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"

#include <QString>

// What every schedule owes its reader, written out once for the tests and the fuzzers alike.
// Each gives a description of the first thing that does not hold, or an empty text when all do,
// and leaves it to the caller to fail in its own way (a failed test, or an abort that libFuzzer
// keeps the input of).

// Any schedule, with or without extras, of the loan it keeps:
// - from 1 month (payment, of a loan not paid monthly) to the term (to the last date, for an
//   accelerated loan), every month but the last paying the level payment, which is the loan's
//   exact one (levelPaymentOf()), and every interest the period's, rounded as the loan rounds it;
// - of an adjustable rate, from each change on the level payment of what is then owed over the
//   payments left, at the change's rate, and each month's interest at its own rate: the loan's, or
//   that of the last change of rate before it, as its rate steps say;
// - in every month, the payment and the extra make up the interest and the principal, and the
//   balance falls by the principal, from the amount lent to exactly 0, never passing 0;
// - every month's extra is the one asked for, in the direction the loan is repaid, except that
//   the last month's may be less;
// - each year (a calendar year of a dated schedule, the first and the last possibly short, and a
//   year of the loan's own of an undated one) has a
//   subtotal that adds up its months and ends on its last month's balance, and the totals
//   add up every month: the principal is the amount, and all that is paid is the amount and the
//   interest;
// - the lines shown are the months with their dates, a subtotal after each year, and the totals,
//   in that order;
// - without extras, the last payment of a loan paid over its term differs from the last level
//   payment by no more than a cent a month of rounding could have left since that payment was set
//   (a cent and a half rounding down), grown by the interest.
QString brokenScheduleInvariant(const LoanSchedule &schedule);

// The same loan with more extra payments (at least as much in every month as `less` pays) is
// repaid no later and costs no more interest.
QString brokenExtraInvariant(const LoanSchedule &less, const LoanSchedule &more);
