// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_period.h"

#include "money.h"
#include "payment_dates.h"

#include <algorithm>
#include <limits>

namespace {

// The days between two payments of a period paid every so many days; 0 for one paid by the month.
qint64 daysBetweenPayments(PaymentPeriod period)
{
    switch (period) {
    case PaymentPeriod::Monthly:
    case PaymentPeriod::TwiceMonthly:
        return 0;
    case PaymentPeriod::Biweekly:
    case PaymentPeriod::BiweeklyAccelerated:
        return 14;
    case PaymentPeriod::Weekly:
    case PaymentPeriod::WeeklyAccelerated:
        return 7;
    }
    Q_UNREACHABLE();
}

// Twice a month, a first payment after the 15th is the second of its month's pair: counting its
// payments in halves of months, the first is then half a month in.
qsizetype halvesBeforeFirst(QDate firstPayment)
{
    return firstPayment.day() > 15 ? 1 : 0;
}

QDate twiceMonthlyDate(QDate firstPayment, qsizetype number)
{
    const qsizetype half = number - 1 + halvesBeforeFirst(firstPayment);
    const int earlierDay = firstPayment.day() > 15 ? firstPayment.day() - 15 : firstPayment.day();
    // Counted from the first payment's month as the monthly dates are, from its first day, which
    // every month has.
    const QDate month = paymentDate(QDate(firstPayment.year(), firstPayment.month(), 1), half / 2 + 1);
    const int day = half % 2 == 0 ? earlierDay : earlierDay + 15;
    return QDate(month.year(), month.month(), std::min(day, month.daysInMonth()));
}

} // namespace

int periodsPerYear(PaymentPeriod period)
{
    switch (period) {
    case PaymentPeriod::Monthly:
        return 12;
    case PaymentPeriod::TwiceMonthly:
        return 24;
    case PaymentPeriod::Biweekly:
    case PaymentPeriod::BiweeklyAccelerated:
        return 26;
    case PaymentPeriod::Weekly:
    case PaymentPeriod::WeeklyAccelerated:
        return 52;
    }
    Q_UNREACHABLE();
}

bool isAccelerated(PaymentPeriod period)
{
    return sharesOfMonthlyPayment(period) > 1;
}

int sharesOfMonthlyPayment(PaymentPeriod period)
{
    switch (period) {
    case PaymentPeriod::BiweeklyAccelerated:
        return 2;
    case PaymentPeriod::WeeklyAccelerated:
        return 4;
    default:
        return 1;
    }
}

PaymentCount paymentsOver(qint64 months, PaymentPeriod period)
{
    Q_ASSERT(months >= 0 && months <= std::numeric_limits<PaymentCount>::max() / 52);
    return PaymentCount(dividedHalvesToEven(months * periodsPerYear(period), qint64(12)));
}

PaymentCount monthsOf(qint64 payments, PaymentPeriod period)
{
    Q_ASSERT(payments >= 0 && payments <= std::numeric_limits<PaymentCount>::max());
    return PaymentCount(dividedHalvesToEven(payments * 12, qint64(periodsPerYear(period))));
}

QDate paymentDate(PaymentPeriod period, QDate firstPayment, qsizetype number)
{
    Q_ASSERT(firstPayment.isValid() && number >= 1);
    if (period == PaymentPeriod::Monthly)
        return paymentDate(firstPayment, number);
    if (period == PaymentPeriod::TwiceMonthly)
        return twiceMonthlyDate(firstPayment, number);
    return firstPayment.addDays(daysBetweenPayments(period) * (number - 1));
}

PaymentCalendar::PaymentCalendar(PaymentPeriod period, QDate firstPayment)
    : m_period(period)
    , m_dated(firstPayment.isValid())
    , m_periodsPerYear(periodsPerYear(period))
{
    if (m_dated) {
        // QDate works each of these out from the day's number whenever it is asked.
        int day = 1;
        firstPayment.getDate(&m_firstYear, &m_firstMonth, &day);
        m_halvesBeforeFirst = day > 15 ? 1 : 0;
        m_firstDay = firstPayment.toJulianDay();
    }
}

qsizetype PaymentCalendar::countedBeforeMonth(qsizetype year, int month) const
{
    Q_ASSERT(month >= 1 && month <= 12);
    if (!m_dated)
        return std::max<qsizetype>(year * m_periodsPerYear + ((month - 1) * m_periodsPerYear + 11) / 12, 0);
    const qsizetype monthsOn = year * 12 + (month - m_firstMonth);
    if (m_period == PaymentPeriod::Monthly)
        return std::max<qsizetype>(monthsOn, 0);
    if (m_period == PaymentPeriod::TwiceMonthly)
        return std::max<qsizetype>(2 * monthsOn - m_halvesBeforeFirst, 0);
    // Payment n falls (n - 1) × step days after the first: those before the month's first day
    // are the whole steps that start before it.
    const qint64 days = QDate(int(m_firstYear + year), month, 1).toJulianDay() - m_firstDay;
    const qint64 step = daysBetweenPayments(m_period);
    return days <= 0 ? 0 : qsizetype((days + step - 1) / step);
}

QDate latestFirstPayment(PaymentPeriod period, qsizetype payments)
{
    Q_ASSERT(payments >= 1);
    const QDate lastDay(9999, 12, 31);
    if (period == PaymentPeriod::Monthly)
        return latestFirstPayment(payments);
    if (period == PaymentPeriod::TwiceMonthly) {
        // An odd count ends on the first payment's own day of the month: the last day of the month
        // so many months back. An even one ends on the later day of a pair that starts on the 15th
        // at the latest (the pair 15th and 30th, or the month's last day).
        const qsizetype monthsBack = payments / 2;
        if (payments % 2 == 1)
            return lastDay.addMonths(-int(monthsBack));
        const QDate month = lastDay.addMonths(-int(monthsBack - 1));
        return QDate(month.year(), month.month(), 15);
    }
    return lastDay.addDays(-daysBetweenPayments(period) * (payments - 1));
}
