// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QtGlobal>

#include <algorithm>

// A count of a loan's payments, or the number of one of them (from 1). Wider than the 16 bits a
// term in months takes: a loan of 2730 years paid every week has 141,960 payments.
using PaymentCount = qint32;

// How often a loan is paid. Each period's interest is the annual rate over the periods in a year,
// and the period says when each payment falls due. A new period is added here, in
// periodsPerYear(), in the payment dates and in the words of loan_words.h; callers need not change.
enum class PaymentPeriod {
    Monthly,
    // 24 a year: on the first payment's day and 15 days later, or, when the first payment falls
    // after the 15th, 15 days before that day and on it.
    TwiceMonthly,
    // 26 a year, every 14 days.
    Biweekly,
    // Half the monthly loan's payment every 14 days, until the loan is repaid.
    BiweeklyAccelerated,
    // 52 a year, every 7 days.
    Weekly,
    // A quarter of the monthly loan's payment every 7 days, until the loan is repaid.
    WeeklyAccelerated,
};

// Every period, in the order they are offered.
inline constexpr PaymentPeriod allPaymentPeriods[] = {
    PaymentPeriod::Monthly,  PaymentPeriod::TwiceMonthly,
    PaymentPeriod::Biweekly, PaymentPeriod::BiweeklyAccelerated,
    PaymentPeriod::Weekly,   PaymentPeriod::WeeklyAccelerated,
};

// How many payments a year holds.
int periodsPerYear(PaymentPeriod period);

// Whether the payment is a share of the monthly loan's level payment, paid until the loan is
// repaid, rather than the level payment over the period's own term: paying half the monthly
// payment every two weeks pays a thirteenth month each year.
bool isAccelerated(PaymentPeriod period);
// How many of an accelerated period's payments make the monthly one: 2 every two weeks, 4 every
// week; 1 for a period that is not accelerated.
int sharesOfMonthlyPayment(PaymentPeriod period);

// A term of `months` months in payments of `period`: months × periodsPerYear ÷ 12, to the nearest
// whole payment, halves to even (3 months every two weeks are 6.5 payments, so 6). Exact for whole
// years, and for any term paid monthly or twice a month.
PaymentCount paymentsOver(qint64 months, PaymentPeriod period);
// The term in months of `payments` payments of `period`, to the nearest whole month, halves to
// even. It gives back the months of any term that paymentsOver() took to payments: a payment every
// week or two weeks is within a quarter of a month of any term's end.
PaymentCount monthsOf(qint64 payments, PaymentPeriod period);

// When payment `number` (from 1) falls due, the first falling on `firstPayment`.
QDate paymentDate(PaymentPeriod period, QDate firstPayment, qsizetype number);

// Where a loan's payments fall among the calendar months, counted rather than dated one by one, so
// that a schedule finds where each of its years starts, and the payment an extra each year goes
// with, at little cost: the first payment's calendar is taken apart once.
class PaymentCalendar
{
public:
    // The payments of `period` first paid on `firstPayment`; for no date, the loan's own years of
    // periodsPerYear() payments each, month `month` of which starts at (month - 1) twelfths of
    // them, rounded up.
    PaymentCalendar(PaymentPeriod period, QDate firstPayment);

    // How many payments fall due before the first day of calendar month `month` (1 to 12) of year
    // `year`, counted from the first payment's year (0): 0 for a month before the first payment's.
    qsizetype paymentsBeforeMonth(qsizetype year, int month) const
    {
        // The most common case, at hand where a schedule of monthly payments closes each year.
        if (m_period == PaymentPeriod::Monthly && m_dated)
            return std::max<qsizetype>(year * 12 + (month - m_firstMonth), 0);
        return countedBeforeMonth(year, month);
    }

private:
    qsizetype countedBeforeMonth(qsizetype year, int month) const;

    PaymentPeriod m_period;
    bool m_dated;
    int m_periodsPerYear;
    int m_firstYear = 0;
    int m_firstMonth = 1;
    // Twice a month, 1 where the first payment is the later of its month's two.
    int m_halvesBeforeFirst = 0;
    qint64 m_firstDay = 0;
};

// The last day on which a loan of `payments` payments of `period` may be first paid, so that
// every payment falls due by the end of the year 9999, the last year that dates are written in ISO
// 8601's four digits.
QDate latestFirstPayment(PaymentPeriod period, qsizetype payments);
