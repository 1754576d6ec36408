// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_dates.h"

#include <algorithm>

QDate paymentDate(QDate firstPayment, qsizetype number)
{
    Q_ASSERT(firstPayment.isValid() && number >= 1);
    // Counted from the first payment's month rather than stepped from month to month, so that a
    // 31st shortened to the 30th in one month is the 31st again in the next.
    const qsizetype monthIndex = qsizetype(firstPayment.month() - 1) + (number - 1);
    const int year = int(firstPayment.year() + monthIndex / 12);
    const int month = int(monthIndex % 12) + 1;
    const int day = std::min(firstPayment.day(), QDate(year, month, 1).daysInMonth());
    return QDate(year, month, day);
}

qsizetype paymentNumberInMonthOf(QDate firstPayment, QDate date)
{
    Q_ASSERT(firstPayment.isValid() && date.isValid());
    return qsizetype(date.year() - firstPayment.year()) * 12 + (date.month() - firstPayment.month()) + 1;
}

QDate latestFirstPayment(qsizetype termMonths)
{
    Q_ASSERT(termMonths >= 1);
    // Counted back whole months from December 31, 9999: the 31st, or the month's last day.
    return QDate(9999, 12, 31).addMonths(-int(termMonths - 1));
}

QDate usualFirstPayment(QDate today)
{
    const QDate nextMonth = today.addMonths(1);
    return QDate(nextMonth.year(), nextMonth.month(), 1);
}
