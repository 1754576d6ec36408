// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"

#include <QLocale>
#include <QString>

// The schedule's extra payments as planned, in one sentence for its printed report: "Extra
// payments: $100.00 each month from month 13; $5,000.00 once in month 24." An extra planned for
// after the loan is paid off is named as such, since it is never paid. Empty when there are none.
QString extrasPlanText(const LoanSchedule &schedule, const QLocale &locale);

// The first payment's date, for the printed report: "First payment: 1/1/2027."; nothing for an
// undated schedule.
QString firstPaymentText(const LoanSchedule &schedule, const QLocale &locale);

// How the loan is paid and its interest rounded, for the printed report: "Payments: Every two
// weeks, accelerated. Interest is rounded to the nearest cent, halves to even."
QString paymentTermsText(const LoanSchedule &schedule);
