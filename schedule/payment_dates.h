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

// The first day of the month after `today`: when a loan taken out today is first paid, unless
// the borrower says otherwise.
QDate usualFirstPayment(QDate today);
