// SPDX-License-Identifier: GPL-3.0-or-later
#include "loan_schedule.h"

#include "level_payment.h"
#include "money.h"
#include "payment_request.h"

#include <QtNumeric>

#include <algorithm>

#include <limits>
#include <optional>

namespace {

constexpr qsizetype monthsPerYear = 12;
// A whole year's months and their subtotal.
constexpr qsizetype linesPerYear = monthsPerYear + 1;

// Checked arithmetic for every figure. The most negative qint64 counts as an overflow too: it
// has no magnitude, so neither it nor its money text could be worked with safely.
constexpr qint64 mostNegative = std::numeric_limits<qint64>::min();

bool add(Cents a, Cents b, Cents *sum)
{
    return !qAddOverflow(a.count, b.count, &sum->count) && sum->count != mostNegative;
}

bool subtract(Cents a, Cents b, Cents *difference)
{
    return !qSubOverflow(a.count, b.count, &difference->count) && difference->count != mostNegative;
}

// The same checks for a month, whose figures are all worked out before any of them is checked:
// each gives whether it overflowed, without a branch of its own.
bool overflowsAdding(Cents a, Cents b, Cents *sum)
{
    return qAddOverflow(a.count, b.count, &sum->count) | (sum->count == mostNegative);
}

bool overflowsSubtracting(Cents a, Cents b, Cents *difference)
{
    return qSubOverflow(a.count, b.count, &difference->count) | (difference->count == mostNegative);
}

// Adds one month into a running sum; false when a figure would overflow, the sum of its
// payments and extras too.
Q_ALWAYS_INLINE bool addInto(ScheduleFigures &sum, const ScheduleFigures &month)
{
    sum.balance = month.balance;
    Cents paid;
    return add(sum.payment, month.payment, &sum.payment) && add(sum.extra, month.extra, &sum.extra)
        && add(sum.interest, month.interest, &sum.interest) && add(sum.principal, month.principal, &sum.principal)
        && add(sum.payment, sum.extra, &paid);
}

// Whether a payment settles everything owed, in the direction the payments go. A payment of 0
// settles nothing, so interest accrues until the last month.
bool settles(Cents payment, Cents owed)
{
    const Cents none;
    return (payment > none && payment >= owed) || (payment < none && payment <= owed);
}

} // namespace

QString messageOf(LoanSchedule::Problem problem)
{
    switch (problem) {
    case LoanSchedule::Problem::NoMonths:
        return QStringLiteral("The length of the loan should be at least one month.");
    case LoanSchedule::Problem::NegativeRate:
        return QStringLiteral("The interest rate should not be below zero.");
    case LoanSchedule::Problem::PaymentTooLarge:
        // The very problem the result list would report.
        return messageOf(RequestProblem::PaymentTooLarge);
    case LoanSchedule::Problem::TooLarge:
        return QStringLiteral("This loan is too large for a schedule in whole cents.");
    case LoanSchedule::Problem::BalanceOutgrows:
        return QStringLiteral("At this rate and term the monthly payment falls short of the interest, and the "
                              "balance grows too large for a schedule in whole cents.");
    }
    Q_UNREACHABLE();
}

LoanSchedule::LoanSchedule(Loan loan, Cents levelPayment, ExtraPayments extras)
    : m_loan(std::move(loan))
    , m_levelPayment(levelPayment)
    , m_extras(std::move(extras))
{
}

Outcome<LoanSchedule, LoanSchedule::Problem> LoanSchedule::amortize(const Loan &loan, const ExtraPayments &extras)
{
    if (loan.payments < 1)
        return Problem::NoMonths;
    if (loan.annualRate.significand < 0)
        return Problem::NegativeRate;
    const std::optional<Cents> payment = levelPaymentOf(loan);
    if (!payment)
        return Problem::PaymentTooLarge;
    LoanSchedule schedule(loan, *payment, extras);
    return repay(schedule);
}

Outcome<LoanSchedule, LoanSchedule::Problem> LoanSchedule::withExtras(const ExtraPayments &extras) const
{
    LoanSchedule schedule(m_loan, m_levelPayment, extras);
    // Before the first month the extras pay anything, a schedule without extras is this one: only
    // the months from there on are worked out again, which keeps an extra late in a long loan
    // quick. (The last month this one has is worked out again too, since it may end the loan.)
    if (!m_extras.any()) {
        const qsizetype firstPaid =
            extras.firstMonthPaid(firstCalendarMonth()).value_or(std::numeric_limits<qint16>::max());
        const qsizetype same = std::min(firstPaid - 1, qsizetype(months().size()) - 1);
        if (same > 0)
            schedule.startWith(*this, same);
    }
    return repay(schedule);
}

Outcome<LoanSchedule, LoanSchedule::Problem> LoanSchedule::withFirstPayment(QDate firstPayment) const
{
    LoanSchedule schedule(m_loan.firstPaidOn(firstPayment), m_levelPayment, m_extras);
    // Without an extra each year the months are the same on any date, and only the years are
    // counted again; with one, the extra's months move.
    if (m_extras.yearly == Cents())
        schedule.startWith(*this, qsizetype(months().size()));
    else
        return repay(schedule);
    return schedule;
}

void LoanSchedule::startWith(const LoanSchedule &other, qsizetype count)
{
    if (count == qsizetype(other.months().size())) {
        // All of them, which stay as they are.
        m_months = other.m_months;
    } else {
        // Room for the whole term at once: the months worked out after these would otherwise move
        // them all to a larger block.
        m_months.vector->reserve(std::size_t(m_loan.payments));
        m_months.vector->assign(other.months().begin(), other.months().begin() + count);
    }
    m_years.clear();
    m_totals = ScheduleFigures();
    // Years counted from the same month are the other's, as far as its months are taken whole;
    // the rest are added up here. (Parts of sums that fitted fit too, and so does the same sum
    // again in other years.)
    qsizetype from = 0;
    if (other.firstCalendarMonth() == firstCalendarMonth() && count >= firstYearMonths()) {
        const qsizetype wholeYears = 1 + (count - firstYearMonths()) / monthsPerYear;
        m_years.assign(other.m_years.begin(), other.m_years.begin() + wholeYears);
        for (const ScheduleFigures &year : m_years)
            addInto(m_totals, year);
        from = firstYearMonths() + (wholeYears - 1) * monthsPerYear;
    }
    for (qsizetype index = from; index < count; ++index) {
        if (index == 0 || (firstCalendarMonth() - 1 + index) % monthsPerYear == 0)
            m_years.emplace_back();
        addInto(m_years.back(), months()[std::size_t(index)]);
        addInto(m_totals, months()[std::size_t(index)]);
    }
}

int LoanSchedule::yearNumber(qsizetype index) const
{
    return int((isDated() ? m_loan.firstPayment.year() : 1) + index);
}

qsizetype LoanSchedule::yearIndexOf(qsizetype number) const
{
    return number <= firstYearMonths() ? 0 : 1 + (number - firstYearMonths() - 1) / monthsPerYear;
}

qsizetype LoanSchedule::firstYearMonths() const
{
    return monthsPerYear + 1 - firstCalendarMonth();
}

qsizetype LoanSchedule::repayPlainStretch(LoanSchedule &schedule, qsizetype number, Cents &balance,
                                          ScheduleFigures &year, int &calendarMonth)
{
    const Loan &loan = schedule.m_loan;
    const Cents level = schedule.m_levelPayment;
    const PeriodRate rate = loan.periodRate();
    const qint64 divisor = rate.narrowDivisor();
    const qint64 significand = rate.annualPercent.significand;
    // Up to 2^46 cents, twelve payments, interests or principals add up far below 2^63, and a
    // balance that never grows times a significand that fits with the amount fits too.
    constexpr quint64 modest = quint64(1) << 46;
    qint64 product = 0;
    if (divisor == 0 || magnitude(loan.amount) > modest || magnitude(level) > modest
        || qMulOverflow(loan.amount.count, significand, &product))
        return number;
    // The stretch ends before the first extra and before the last payment, which settle differently.
    const std::optional<qint16> firstExtra = schedule.m_extras.firstMonthPaid(schedule.firstCalendarMonth());
    const qsizetype end = firstExtra ? std::min<qsizetype>(*firstExtra, loan.payments) : loan.payments;
    const bool negativeLoan = loan.amount < Cents();
    std::vector<ScheduleFigures> &worked = *schedule.m_months.vector;
    // Made room for at once and filled in place, rather than pushed one month at a time.
    const std::size_t held = worked.size();
    worked.resize(held + std::size_t(std::max<qsizetype>(end - number, 0)));
    ScheduleFigures *next = worked.data() + held;
    for (; number < end; ++number) {
        ScheduleFigures &month = *next;
        month.interest = Cents(dividedHalvesToEven(balance.count * significand, divisor));
        month.payment = level;
        month.principal = Cents(level.count - month.interest.count);
        const Cents owed(balance.count + month.interest.count);
        // A payment that falls short of the interest lets the balance grow, and one that settles
        // what is owed ends the loan: the checked months take over from there.
        if ((negativeLoan ? month.principal > Cents() : month.principal < Cents()) || settles(level, owed))
            break;
        month.balance = Cents(owed.count - level.count);
        balance = month.balance;
        year.payment.count += level.count;
        year.interest.count += month.interest.count;
        year.principal.count += month.principal.count;
        year.balance = balance;
        ++next;
        if (++calendarMonth == monthsPerYear) {
            schedule.m_years.push_back(year);
            year = ScheduleFigures();
            calendarMonth = 0;
        }
    }
    worked.resize(std::size_t(next - worked.data()));
    return number;
}

Outcome<LoanSchedule, LoanSchedule::Problem> LoanSchedule::repay(LoanSchedule &schedule)
{
    const qint16 months = schedule.m_loan.payments;
    const PeriodInterest interestOn(schedule.m_loan.periodRate());
    const Cents level = schedule.m_levelPayment;
    // Months are added only to a schedule being worked out, which shares them with no other.
    Q_ASSERT(schedule.m_months.vector.use_count() == 1);
    std::vector<ScheduleFigures> &worked = *schedule.m_months.vector;
    worked.reserve(std::size_t(months));
    schedule.m_years.reserve(std::size_t(months / monthsPerYear + 2));

    // The one-time extras in month order, taken up as their months come.
    std::vector<OneTimeExtra> oneTime = schedule.m_extras.oneTime;
    std::stable_sort(oneTime.begin(), oneTime.end(),
                     [](const OneTimeExtra &a, const OneTimeExtra &b) { return a.month < b.month; });
    auto nextOneTime = oneTime.cbegin();
    // Extras go the way the payments go: a negative amount is repaid by negative payments.
    const bool negativeLoan = schedule.m_loan.amount < Cents();
    const ExtraPayments &extras = schedule.m_extras;
    // Counted from 0 for January, the calendar month of each payment tells when a year starts and
    // when the extra each year is paid.
    const int firstCalendarMonth = schedule.firstCalendarMonth() - 1;

    const qsizetype monthsHeld = qsizetype(worked.size());
    Cents balance = monthsHeld > 0 ? worked.back().balance : schedule.m_loan.amount;
    // Figures that overflow while more is owed than was lent come from a balance that outgrew the loan.
    const auto overflow = [&balance, amount = schedule.m_loan.amount] {
        return magnitude(balance) > magnitude(amount) ? Problem::BalanceOutgrows : Problem::TooLarge;
    };
    // The month's place in its calendar year, counted along rather than divided out each month.
    auto calendarMonth = int((firstCalendarMonth + monthsHeld) % monthsPerYear);
    // The sums of the year under way, kept apart from the years until it ends: a year that the
    // months held began goes on here.
    ScheduleFigures year;
    if (monthsHeld > 0 && calendarMonth != 0) {
        year = schedule.m_years.back();
        schedule.m_years.pop_back();
    }
    qsizetype number = monthsHeld + 1;
    number = repayPlainStretch(schedule, number, balance, year, calendarMonth);
    for (; number <= months; ++number) {
        Cents extra = number >= extras.fromMonth ? extras.monthly : Cents();
        if (calendarMonth == extras.yearlyMonth - 1 && !add(extra, extras.yearly, &extra))
            return Problem::TooLarge;
        for (; nextOneTime != oneTime.cend() && nextOneTime->month <= number; ++nextOneTime) {
            if (nextOneTime->month == number && !add(extra, nextOneTime->amount, &extra))
                return Problem::TooLarge;
        }
        if (negativeLoan && !subtract(Cents(), extra, &extra))
            return Problem::TooLarge;

        // Once the interest is known, every figure of the month is worked out and then checked
        // once: any overflow abandons the schedule with the same problem.
        ScheduleFigures month;
        const std::optional<Cents> interest = interestOn.on(balance);
        if (!interest)
            return overflow();
        month.interest = *interest;
        Cents owed;
        Cents planned;
        // Each check is made whatever the one before found (|=, not ||), so that every figure is set.
        bool overflows = interest->count == mostNegative;
        overflows |= overflowsAdding(balance, *interest, &owed);
        overflows |= overflowsAdding(level, extra, &planned);
        const bool last = number == months || settles(planned, owed);
        Cents paid = planned;
        if (last) [[unlikely]] {
            // Everything owed is paid; the extra is only what the level payment leaves owed.
            Cents beyondLevel;
            overflows |= overflowsSubtracting(owed, level, &beyondLevel);
            const Cents none;
            month.extra = std::clamp(beyondLevel, std::min(extra, none), std::max(extra, none));
            overflows |= overflowsSubtracting(owed, month.extra, &month.payment);
            overflows |= overflowsAdding(month.payment, month.extra, &paid);
        } else {
            month.payment = level;
            month.extra = extra;
        }
        overflows |= overflowsSubtracting(paid, month.interest, &month.principal);
        overflows |= overflowsSubtracting(owed, paid, &month.balance);
        if (overflows)
            return overflow();
        balance = month.balance;

        if (!addInto(year, month))
            return overflow();
        worked.push_back(month);
        if (++calendarMonth == monthsPerYear || last) {
            schedule.m_years.push_back(year);
            year = ScheduleFigures();
            calendarMonth = 0;
        }
        if (last)
            break;
    }
    // The totals add up the years rather than every month: the same sums, a twelfth of the work.
    // (Every sum is of figures of one sign, so one that overflows on the way overflows here too.)
    schedule.m_totals = ScheduleFigures();
    for (const ScheduleFigures &sum : schedule.m_years) {
        if (!addInto(schedule.m_totals, sum))
            return overflow();
    }
    return schedule;
}

qsizetype LoanSchedule::lineCount() const
{
    return qsizetype(months().size() + m_years.size()) + 1;
}

LoanSchedule::Line LoanSchedule::line(qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < lineCount());
    // The first year holds its months and its subtotal; every later year but the last has twelve
    // months, so the lines after the first year come in blocks of thirteen.
    const qsizetype firstYearLines = firstYearMonths() + 1;
    const auto firstLineOf = [firstYearLines](qsizetype year) {
        return year == 0 ? 0 : firstYearLines + (year - 1) * linesPerYear;
    };
    const auto firstMonthOf = [this](qsizetype year) {
        return year == 0 ? 0 : firstYearMonths() + (year - 1) * monthsPerYear;
    };
    const qsizetype lastYear = qsizetype(m_years.size()) - 1;
    const qsizetype year = std::min(index < firstYearLines ? 0 : 1 + (index - firstYearLines) / linesPerYear, lastYear);
    const qsizetype within = index - firstLineOf(year);
    const qsizetype monthsThisYear =
        std::min(year == 0 ? firstYearMonths() : monthsPerYear, qsizetype(months().size()) - firstMonthOf(year));

    if (within < monthsThisYear) {
        const qsizetype number = firstMonthOf(year) + within + 1;
        return {LineKind::Month, number, dateOf(number), months()[std::size_t(number - 1)]};
    }
    if (within == monthsThisYear)
        return {LineKind::YearSubtotal, yearNumber(year), {}, m_years[std::size_t(year)]};
    return {LineKind::Total, 0, {}, m_totals};
}
