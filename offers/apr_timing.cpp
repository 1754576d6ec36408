// SPDX-License-Identifier: GPL-3.0-or-later
#include "apr_timing.h"

#include <algorithm>
#include <array>

namespace {

// A date as year, month and day, counted in whole months and days by plain arithmetic rather than
// through QDate, which works out a date's parts from its day number each time it is asked: the
// APRC counts every payment of a long loan. The year is astronomical (QDate's year -1 is year 0),
// so that leap years and day numbers run on across the years before year 1 as QDate's do.
struct CivilDay
{
    qint64 year = 1;
    int month = 1;
    int day = 1;

    friend auto operator<=>(const CivilDay &, const CivilDay &) = default;
};

CivilDay civilOf(QDate date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    return CivilDay{year < 0 ? year + 1 : year, month, day};
}

bool isLeapYear(qint64 year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int monthLength(qint64 year, int month)
{
    static constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[std::size_t(month - 1)];
}

// Days from March 1 of year 0 (any fixed day would do: only differences are used).
qint64 dayNumber(CivilDay date)
{
    const qint64 year = date.month <= 2 ? date.year - 1 : date.year;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
}

// The month `months` from `date`'s (negative: before it), on `day` or that month's last day where
// it is shorter, as QDate::addMonths() and the payment dates give it.
CivilDay monthsFrom(CivilDay date, qint64 months, int day)
{
    const qint64 index = date.year * 12 + (date.month - 1) + months;
    // Rounded down for the years before year 0 too.
    const qint64 year = index >= 0 ? index / 12 : (index - 11) / 12;
    const int month = int(index - year * 12) + 1;
    return CivilDay{year, month, std::min(day, monthLength(year, month))};
}

// Whole steps of `step` months counted back from `date` as far as they go without passing
// `start`, and the days left over; `guess` is where the count starts (the calendar's months, or the
// count of the payment before plus one), from which it moves a step or two at most.
UnitPeriodTime monthsBack(CivilDay start, CivilDay date, int step, int fractionDays, qint64 guess)
{
    Q_ASSERT(start <= date);
    qint64 steps = std::max<qint64>(guess, 0);
    while (steps > 0 && monthsFrom(date, -steps * step, date.day) < start)
        --steps;
    while (monthsFrom(date, -(steps + 1) * step, date.day) >= start)
        ++steps;
    const qint64 oddDays = dayNumber(monthsFrom(date, -steps * step, date.day)) - dayNumber(start);
    return UnitPeriodTime{qint32(steps), qint32(oddDays), fractionDays};
}

qint64 calendarMonthsBetween(CivilDay start, CivilDay date)
{
    return (date.year - start.year) * 12 + (date.month - start.month);
}

// The days of the year that ends on `date`: from the same day a year before (or February 28 for a
// February 29) to it, 366 where that year holds a February 29.
int yearEndingOn(CivilDay date)
{
    const bool holdsThisFebruary29 = isLeapYear(date.year) && (date.month > 2 || (date.month == 2 && date.day == 29));
    const bool holdsLastFebruary29 =
        isLeapYear(date.year - 1) && date.month <= 2 && !(date.month == 2 && date.day == 29);
    return holdsThisFebruary29 || holdsLastFebruary29 ? 366 : 365;
}

YearFraction yearsFrom(CivilDay start, CivilDay date, qint64 guess)
{
    const UnitPeriodTime months = monthsBack(start, date, 1, 30, guess);
    return YearFraction{months.periods, months.oddDays, yearEndingOn(date)};
}

QDate semimonthBefore(QDate date)
{
    if (date.day() > 15)
        return date.addDays(-15);
    const QDate monthBefore = date.addMonths(-1);
    return QDate(monthBefore.year(), monthBefore.month(), std::min(date.day() + 15, monthBefore.daysInMonth()));
}

} // namespace

long double UnitPeriod::perYear() const
{
    switch (kind) {
    case Kind::Months:
        return 12.0L / length;
    case Kind::Semimonth:
        return 24;
    case Kind::Days:
        return length % 7 == 0 ? 52.0L / (length / 7) : 365.0L / length;
    }
    Q_UNREACHABLE();
}

int UnitPeriod::fractionDays() const
{
    switch (kind) {
    case Kind::Months:
        return length == 12 ? 365 : 30 * length;
    case Kind::Semimonth:
        return 15;
    case Kind::Days:
        return length;
    }
    Q_UNREACHABLE();
}

QDate UnitPeriod::before(QDate date, qint32 count) const
{
    switch (kind) {
    case Kind::Months:
        return date.addMonths(-count * length);
    case Kind::Semimonth: {
        // Two semimonths are a month: whole months first, then the odd one.
        const QDate wholeMonths = date.addMonths(-(count / 2));
        return count % 2 == 0 ? wholeMonths : semimonthBefore(wholeMonths);
    }
    case Kind::Days:
        return date.addDays(-qint64(count) * length);
    }
    Q_UNREACHABLE();
}

UnitPeriodTime unitPeriodsBetween(QDate start, QDate date, UnitPeriod unit)
{
    Q_ASSERT(start.isValid() && date.isValid() && start <= date);
    if (unit.kind == UnitPeriod::Kind::Months) {
        const CivilDay from = civilOf(start);
        const CivilDay to = civilOf(date);
        return monthsBack(from, to, unit.length, unit.fractionDays(), calendarMonthsBetween(from, to) / unit.length);
    }
    // A first guess from the calendar, then the exact count: the most that do not pass `start`.
    qint32 periods = unit.kind == UnitPeriod::Kind::Semimonth
        ? ((date.year() - start.year()) * 12 + (date.month() - start.month())) * 2
        : qint32(start.daysTo(date) / unit.length);
    while (periods > 0 && unit.before(date, periods) < start)
        --periods;
    while (unit.before(date, periods + 1) >= start)
        ++periods;
    return UnitPeriodTime{periods, qint32(start.daysTo(unit.before(date, periods))), unit.fractionDays()};
}

UnitPeriod termAsUnitPeriod(QDate start, QDate payment)
{
    const UnitPeriodTime months = unitPeriodsBetween(start, payment, UnitPeriod::months(1));
    if (months.periods >= 12)
        return UnitPeriod::months(12);
    if (months.oddDays == 0 && months.periods > 0)
        return UnitPeriod::months(months.periods);
    return UnitPeriod::days(qint32(std::max<qint64>(1, start.daysTo(payment))));
}

bool firstPeriodCountsAsMonth(QDate closing, QDate firstPayment, qint32 termMonths)
{
    // Days beyond a regular month: positive for a longer first period, negative for a shorter one.
    const qint64 longer = closing.daysTo(firstPayment.addMonths(-1));
    if (termMonths >= 120)
        return longer <= 32;
    if (termMonths >= 12)
        return longer >= -11 && longer <= 21;
    return longer >= -6 && longer <= 13;
}

UnitPeriodTime firstPaymentTime(QDate closing, QDate firstPayment, qint32 termMonths)
{
    if (firstPeriodCountsAsMonth(closing, firstPayment, termMonths))
        return UnitPeriodTime{1, 0, 30};
    return unitPeriodsBetween(closing, firstPayment, UnitPeriod::months(1));
}

YearFraction yearsBetween(QDate start, QDate date)
{
    Q_ASSERT(start.isValid() && date.isValid() && start <= date);
    const CivilDay from = civilOf(start);
    const CivilDay to = civilOf(date);
    return yearsFrom(from, to, calendarMonthsBetween(from, to));
}

std::vector<MonthlyYearFractions> yearRunsOfMonthlyPayments(QDate start, QDate firstPayment, qint32 count)
{
    Q_ASSERT(start.isValid() && firstPayment.isValid() && start <= firstPayment);
    const CivilDay from = civilOf(start);
    const CivilDay first = civilOf(firstPayment);
    std::vector<MonthlyYearFractions> runs;
    // One more payment, a month after the last one counted: the last run goes on where it can.
    const auto append = [&runs](YearFraction time, qint32 payments) {
        if (!runs.empty()) {
            MonthlyYearFractions &last = runs.back();
            if (time.months == last.first.months + last.count && time.days == last.first.days
                && time.yearDays == last.first.yearDays) {
                last.count += payments;
                return;
            }
        }
        runs.push_back(MonthlyYearFractions{time, payments});
    };
    qint64 guess = calendarMonthsBetween(from, first);
    if (first.day <= 28) {
        // Every payment falls on the same day of its month, which every month has: whole months
        // back from each land on the very day they land on from the first, one month more each
        // time, and only the length of the year that ends on the payment changes. That year holds
        // the same February from a March to the next February, so the payments go a year at a time.
        const YearFraction firstTime = yearsFrom(from, first, guess);
        runs.reserve(std::size_t(count / 12 + 2));
        CivilDay date = first;
        for (qint32 payment = 0; payment < count;) {
            const qint32 untilMarch = date.month >= 3 ? 15 - date.month : 3 - date.month;
            const qint32 payments = std::min(untilMarch, count - payment);
            append(YearFraction{firstTime.months + payment, firstTime.days, yearEndingOn(date)}, payments);
            payment += payments;
            // The next March, on the same day.
            date = CivilDay{date.month >= 3 ? date.year + 1 : date.year, 3, date.day};
        }
        return runs;
    }
    for (qint32 payment = 0; payment < count; ++payment) {
        const YearFraction time = yearsFrom(from, monthsFrom(first, payment, first.day), guess);
        append(time, 1);
        guess = time.months + 1;
    }
    return runs;
}

std::vector<YearFraction> yearsOfMonthlyPayments(QDate start, QDate firstPayment, qint32 count)
{
    std::vector<YearFraction> years;
    years.reserve(std::size_t(std::max(count, 0)));
    for (const MonthlyYearFractions &run : yearRunsOfMonthlyPayments(start, firstPayment, count)) {
        for (qint32 payment = 0; payment < run.count; ++payment)
            years.push_back(YearFraction{run.first.months + payment, run.first.days, run.first.yearDays});
    }
    return years;
}
