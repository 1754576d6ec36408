// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"

#include <QLocale>
#include <QString>

// How the program words an adjustable rate, with its numbers in the region's formats.

// The summary's sentences on an adjustable rate: when the rate first changes, to what, and the
// payment then; the future of the index the schedule shows; the highest payment the caps allow
// and from when, found on `worst` (worstCaseOf() the schedule); and the interest over the loan
// along the path shown: "The rate first changes with payment 85, due in January 2033: to 7.125%,
// and the payment to $1,983.89. Shown with the index staying at 4.3125%. The caps allow a payment
// of at most $2,345.67, from payment 97, due in January 2034. Along this path the interest over
// the loan comes to $412,345.67." Where the fixed period lasts the whole term, it says that the
// rate never changes. Empty for a fixed rate.
QString rateChangeSummary(const LoanSchedule &schedule, const LoanSchedule &worst, const QLocale &locale);

// The future of the index a schedule shows, as the window's choice of it names it: "Index stays as
// it is".
QString nameOf(IndexPath path);

// The terms in sentences, for the printed plan: "The rate is fixed for 7 years, then changes every
// 6 months to the index, now 4.25%, plus a margin of 2.75%, rounded to the nearest 1/8%, within caps
// of 5, 1 and 5 points (the first change, each later change, and over the loan above the first
// rate), and no lower than 2.75%. Shown with the index staying at 4.25%."
QString rateTermsText(const RateTerms &terms, const QLocale &locale);
