// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan_schedule.h"
#include "outcome.h"

#include <QDate>
#include <QLocale>
#include <QString>

// Why no extra each month (each payment, for a loan not paid monthly) can repay a loan by the month
// asked for.
enum class PayOffProblem {
    // The month asked for comes before the first payment.
    BeforeFirstPayment,
    // The extra each month starts after the month asked for.
    ExtraStartsLater,
    // The extra each payment of a loan not paid monthly starts after the month asked for.
    ExtraStartsLaterThanPayment,
    // The extra it would take does not fit a schedule in whole cents.
    TooLarge,
};

// The message shown beside the goal's field.
QString messageOf(PayOffProblem problem);

// The smallest extra each month (each payment), in whole cents, from `extras.fromMonth` on and on
// top of the other extras (which stay as they are), that repays `schedule`'s loan with payment
// `lastMonth` or earlier: with it the loan is repaid by then, with one cent less it is not. Gives 0
// when the loan is repaid by then without it. Found with the schedule's own cents, by a search over
// the amount: more extra never repays a loan later.
Outcome<Cents, PayOffProblem> extraToPayOffBy(const LoanSchedule &schedule, const ExtraPayments &extras,
                                              qsizetype lastMonth);

// The same for a dated schedule, by the month of a date: the last payment may fall due in the
// month of `payOffBy` or before. Refuses a month before the first payment's.
Outcome<Cents, PayOffProblem> extraToPayOffBy(const LoanSchedule &schedule, const ExtraPayments &extras,
                                              QDate payOffBy);

// The last payment of a dated schedule that falls due in the month of `payOffBy` or before; 0
// for a month before the first payment's.
qsizetype lastPaymentBy(const LoanSchedule &schedule, QDate payOffBy);

// What the goal's answer means, in words, for the field that shows it: that no extra is needed,
// that only the whole amount at once pays off in the first month, or that a cent less would not do.
QString payOffNote(const LoanSchedule &schedule, Cents extra, QDate payOffBy, const QLocale &locale);
