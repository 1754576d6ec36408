// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QtGlobal>

// When each payment of a loan falls due. Payment `number` (from 1) falls `number` - 1 months after
// the first payment, on the first payment's day of the month, or on the month's last day where
// that month is shorter: a first payment on January 31 gives February 28 (29 in a leap year), then
// March 31. Dates only label the months: every payment's interest is one month's, whatever the
// calendar month's length.
QDate paymentDate(QDate firstPayment, qsizetype number);

// The number of the payment that falls in the calendar month of `date`, counted from the first
// payment as paymentDate() counts: 1 in the first payment's own month, 0 or less before it.
qsizetype paymentNumberInMonthOf(QDate firstPayment, QDate date);

// The last day on which a loan of `termMonths` payments may be first paid, so that every payment
// falls due by the end of the year 9999, the last that dates are written in ISO 8601's four digits.
QDate latestFirstPayment(qsizetype termMonths);

// The first day of the month after `today`: when a loan taken out today is first paid, unless
// the borrower says otherwise.
QDate usualFirstPayment(QDate today);
