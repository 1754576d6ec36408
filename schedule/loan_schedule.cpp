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

// The problem of a loan whose payments run past the last of them the calendar holds.
LoanSchedule::Problem pastTheLastPayment(const Loan &loan)
{
    return loan.isDated() ? LoanSchedule::Problem::PastLastDate : LoanSchedule::Problem::TooLong;
}

// Whether a loan paid over its term has more payments than the calendar holds. An accelerated loan
// ends when it is repaid, which its schedule finds out.
bool termPastTheLastPayment(const Loan &loan)
{
    return !isAccelerated(loan.period) && loan.payments > loan.mostPayments();
}

// The changes of rate that the terms make over the loan's term: none for a fixed rate.
Outcome<RateChanges, LoanSchedule::Problem> changesOf(const Loan &loan, const std::optional<RateTerms> &rateTerms)
{
    if (!rateTerms)
        return RateChanges();
    // The terms count years and months between changes, which other periods' payments do not keep.
    if (loan.period != PaymentPeriod::Monthly)
        return LoanSchedule::Problem::RateChangesMonthlyOnly;
    auto changes = rateChangesOf(*rateTerms, loan.annualRate, loan.payments);
    if (!changes)
        return LoanSchedule::Problem::RateTooPrecise;
    return std::move(changes).value();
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
    case LoanSchedule::Problem::NeverRepaid:
        return QStringLiteral("At this rate the accelerated payment does not cover the first period's interest, so "
                              "it would never repay the loan: choose another period.");
    case LoanSchedule::Problem::PastLastDate:
        return QStringLiteral("The last payment would fall due after December 31, 9999, the last date the program "
                              "writes: choose an earlier first payment or a shorter term.");
    case LoanSchedule::Problem::TooLong:
        return QStringLiteral("This loan would take more payments than the longest term, 2730 years 7 months, holds.");
    case LoanSchedule::Problem::RateTooPrecise:
        return QStringLiteral("A rate after a change would need more than nine significant digits: enter the "
                              "rate changes' figures with fewer decimals.");
    case LoanSchedule::Problem::RateChangesMonthlyOnly:
        return QStringLiteral("Rate changes are worked out for loans paid monthly: choose monthly payments to see "
                              "them.");
    }
    Q_UNREACHABLE();
}

LoanSchedule::LoanSchedule(Loan loan, Cents levelPayment, ExtraPayments extras, std::optional<RateTerms> rateTerms,
                           RateChanges rateChanges)
    : m_loan(std::move(loan))
    , m_calendar(m_loan.calendar())
    , m_levelPayment(levelPayment)
    , m_extras(std::move(extras))
    , m_rateTerms(std::move(rateTerms))
    , m_rateChanges(std::move(rateChanges))
    , m_steps{{1, m_loan.annualRate, levelPayment}}
{
}

Outcome<LoanSchedule, LoanSchedule::Problem> LoanSchedule::amortize(const Loan &loan, const ExtraPayments &extras,
                                                                    const std::optional<RateTerms> &rateTerms)
{
    if (loan.payments < 1)
        return Problem::NoMonths;
    if (loan.annualRate.significand < 0)
        return Problem::NegativeRate;
    if (termPastTheLastPayment(loan))
        return pastTheLastPayment(loan);
    const std::optional<Cents> payment = levelPaymentOf(loan);
    if (!payment)
        return Problem::PaymentTooLarge;
    if (isAccelerated(loan.period) && loan.amount != Cents()) {
        // The interest never falls while the balance does not: a payment that does not pass the
        // first period's interest never repays anything.
        const std::optional<Cents> firstInterest = loan.periodRate().interestOn(loan.amount);
        if (!firstInterest)
            return Problem::TooLarge;
        if (magnitude(*payment) <= magnitude(*firstInterest))
            return Problem::NeverRepaid;
    }
    auto changes = changesOf(loan, rateTerms);
    if (!changes)
        return *changes.problem();
    LoanSchedule schedule(loan, *payment, extras, rateTerms, std::move(changes).value());
    return repay(schedule);
}

Outcome<LoanSchedule, LoanSchedule::Problem> LoanSchedule::withRateTerms(
    const std::optional<RateTerms> &rateTerms) const
{
    auto changes = changesOf(m_loan, rateTerms);
    if (!changes)
        return *changes.problem();
    LoanSchedule schedule(m_loan, m_levelPayment, m_extras, rateTerms, std::move(changes).value());
    // Up to the earlier first change the months are this schedule's. (The last month this one has
    // is worked out again, since it may end the loan.)
    const auto firstChange = [](const RateChanges &each) {
        return each.any() ? each.firstChange : std::numeric_limits<qint64>::max();
    };
    const qsizetype same = std::min(
        {firstChange(m_rateChanges) - 1, firstChange(schedule.m_rateChanges) - 1, qsizetype(months().size()) - 1});
    if (same > 0)
        schedule.startWith(*this, same);
    return repay(schedule);
}

Outcome<LoanSchedule, LoanSchedule::Problem> LoanSchedule::withExtras(const ExtraPayments &extras) const
{
    LoanSchedule schedule(m_loan, m_levelPayment, extras, m_rateTerms, m_rateChanges);
    // Before the first month the extras pay anything, a schedule without extras is this one: only
    // the months from there on are worked out again, which keeps an extra late in a long loan
    // quick. (The last month this one has is worked out again too, since it may end the loan.)
    if (!m_extras.any()) {
        // The first payment with the extra each year: in the first year, or else in the second.
        qsizetype firstYearly = firstPaymentInMonth(0, extras.yearlyMonth);
        if (firstYearly == 0)
            firstYearly = firstPaymentInMonth(1, extras.yearlyMonth);
        const qsizetype firstPaid =
            extras.firstPaymentWithExtra(PaymentCount(firstYearly)).value_or(std::numeric_limits<PaymentCount>::max());
        const qsizetype same = std::min(firstPaid - 1, qsizetype(months().size()) - 1);
        if (same > 0)
            schedule.startWith(*this, same);
    }
    return repay(schedule);
}

Outcome<LoanSchedule, LoanSchedule::Problem> LoanSchedule::withFirstPayment(QDate firstPayment) const
{
    LoanSchedule schedule(m_loan.firstPaidOn(firstPayment), m_levelPayment, m_extras, m_rateTerms, m_rateChanges);
    if (termPastTheLastPayment(schedule.m_loan))
        return pastTheLastPayment(schedule.m_loan);
    // With an extra each year, the extra's months move.
    if (m_extras.yearly != Cents())
        return repay(schedule);
    // Without one the months are the same on any date, and only the years are counted again; an
    // accelerated loan's months must still fall due by the last date.
    if (qsizetype(months().size()) > schedule.m_loan.mostPayments())
        return pastTheLastPayment(schedule.m_loan);
    schedule.startWith(*this, qsizetype(months().size()));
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
    // The steps the months taken began, which lead on to the months worked out after them.
    m_steps.assign(other.m_steps.begin(),
                   std::upper_bound(other.m_steps.begin(), other.m_steps.end(), count,
                                    [](qsizetype number, const RateStep &step) { return number < step.fromPayment; }));
    m_years.clear();
    m_yearStarts.clear();
    m_totals = ScheduleFigures();
    // The other's years are these, as far as its months are taken whole and its years hold the
    // same payments: always for the same loan, and for one first paid on another day whose years
    // start with the same payments (paid monthly, in the same calendar month). The rest are added
    // up here. (Parts of sums that fitted fit too, and so does
    // the same sum again in other years.)
    YearUnderWay year = yearUnderWay(0);
    if (other.m_loan == m_loan) {
        // Those before the year of the first month not taken.
        const auto wholeYears =
            std::size_t(std::upper_bound(other.m_yearStarts.begin(), other.m_yearStarts.end(), count + 1)
                        - other.m_yearStarts.begin() - 1);
        m_years.assign(other.m_years.begin(), other.m_years.begin() + qsizetype(wholeYears));
        m_yearStarts.assign(other.m_yearStarts.begin(), other.m_yearStarts.begin() + qsizetype(wholeYears));
        for (const ScheduleFigures &sums : m_years)
            addInto(m_totals, sums);
        year = yearUnderWay(qsizetype(wholeYears));
    } else {
        // Whether the other's year holds the very payments of this one, first to last.
        const auto sameYear = [&other](const YearUnderWay &mine) {
            const auto index = std::size_t(mine.index);
            const qsizetype othersNext = index + 1 < other.m_yearStarts.size() ? other.m_yearStarts[index + 1]
                                                                               : qsizetype(other.months().size()) + 1;
            return other.m_yearStarts[index] == mine.first && othersNext == mine.next;
        };
        while (year.index < qsizetype(other.m_years.size()) && year.next - 1 <= count && sameYear(year)) {
            year.sums = other.m_years[std::size_t(year.index)];
            addInto(m_totals, year.sums);
            closeYear(year);
        }
    }
    for (qsizetype number = year.first; number <= count; ++number) {
        addInto(year.sums, months()[std::size_t(number - 1)]);
        addInto(m_totals, months()[std::size_t(number - 1)]);
        if (number + 1 == year.next || number == count)
            closeYear(year);
    }
}

LoanSchedule::YearUnderWay LoanSchedule::yearUnderWay(qsizetype index, const ScheduleFigures &sums) const
{
    YearUnderWay year;
    year.index = index;
    year.first = m_calendar.paymentsBeforeMonth(index, 1) + 1;
    year.next = m_calendar.paymentsBeforeMonth(index + 1, 1) + 1;
    // Looked for only where there is an extra each year to pay.
    year.yearly = m_extras.yearly != Cents() ? firstPaymentInMonth(index, m_extras.yearlyMonth) : 0;
    year.sums = sums;
    return year;
}

void LoanSchedule::closeYear(YearUnderWay &year)
{
    m_years.push_back(year.sums);
    m_yearStarts.push_back(year.first);
    // The next year starts where this one ends: only where it ends is counted.
    ++year.index;
    year.first = year.next;
    year.next = m_calendar.paymentsBeforeMonth(year.index + 1, 1) + 1;
    year.yearly = m_extras.yearly != Cents() ? firstPaymentInMonth(year.index, m_extras.yearlyMonth) : 0;
    year.sums = ScheduleFigures();
}

qsizetype LoanSchedule::firstPaymentInMonth(qsizetype index, int month) const
{
    const qsizetype before = m_calendar.paymentsBeforeMonth(index, month);
    const qsizetype beforeNext =
        month == 12 ? m_calendar.paymentsBeforeMonth(index + 1, 1) : m_calendar.paymentsBeforeMonth(index, month + 1);
    return beforeNext > before ? before + 1 : 0;
}

const RateStep &LoanSchedule::stepOf(qsizetype number) const
{
    // The last step from this payment or before: the first step starts with payment 1.
    const auto after = std::upper_bound(m_steps.begin(), m_steps.end(), number,
                                        [](qsizetype each, const RateStep &step) { return each < step.fromPayment; });
    Q_ASSERT(after != m_steps.begin());
    return *(after - 1);
}

int LoanSchedule::yearNumber(qsizetype index) const
{
    return int((isDated() ? m_loan.firstPayment.year() : 1) + index);
}

qsizetype LoanSchedule::yearIndexOf(qsizetype number) const
{
    Q_ASSERT(number >= 1 && number <= qsizetype(months().size()));
    // The last year that starts at or before the payment.
    return qsizetype(std::upper_bound(m_yearStarts.begin(), m_yearStarts.end(), number) - m_yearStarts.begin()) - 1;
}

bool LoanSchedule::paysExtraEachYear(qsizetype number) const
{
    return firstPaymentInMonth(yearIndexOf(number), m_extras.yearlyMonth) == number;
}

qsizetype LoanSchedule::firstYearMonths() const
{
    return m_calendar.paymentsBeforeMonth(1, 1);
}

PeriodRate LoanSchedule::rateInForce() const
{
    return PeriodRate{m_steps.back().rate, m_loan.paymentsPerYear(), m_loan.interestRounding};
}

bool LoanSchedule::changeRate(PaymentRecasts &recasts, qsizetype number, Cents balance)
{
    const std::optional<RateStep> step = recasts.at(number, balance);
    if (!step)
        return false;
    // A change that leaves the rate and the payment as they were starts no step.
    const RateStep &before = m_steps.back();
    if (!sameRate(step->rate, before.rate) || step->payment != before.payment)
        m_steps.push_back(*step);
    return true;
}

qsizetype LoanSchedule::repayPlainStretch(LoanSchedule &schedule, qsizetype number, qsizetype months,
                                          qsizetype nextChange, Cents &balance, YearUnderWay &year)
{
    const Loan &loan = schedule.m_loan;
    const Cents level = schedule.m_steps.back().payment;
    const PeriodRate rate = schedule.rateInForce();
    const qint64 divisor = rate.narrowDivisor();
    const qint64 significand = rate.annualPercent.significand;
    // Up to 2^46 cents, a year's payments, interests or principals add up far below 2^63, and a
    // balance that never grows times a significand that fits with the one it starts at fits too.
    constexpr quint64 modest = quint64(1) << 46;
    qint64 product = 0;
    if (divisor == 0 || magnitude(balance) > modest || magnitude(level) > modest
        || qMulOverflow(balance.count, significand, &product))
        return number;
    // Every rounding in one division, without a branch of its own each month.
    const RoundedDivision<qint64> interestOf(rate.rounding, divisor);
    // The stretch ends before the first extra and before the last payment, which settle differently,
    // and before the next change of rate.
    const std::optional<PaymentCount> firstExtra = schedule.m_extras.firstPaymentWithExtra(PaymentCount(year.yearly));
    const qsizetype end = std::min(firstExtra ? std::min<qsizetype>(*firstExtra, months) : months, nextChange);
    const bool negativeLoan = loan.amount < Cents();
    std::vector<ScheduleFigures> &worked = *schedule.m_months.vector;
    // Made room for at once and filled in place, rather than pushed one month at a time.
    const std::size_t held = worked.size();
    worked.resize(held + std::size_t(std::max<qsizetype>(end - number, 0)));
    ScheduleFigures *next = worked.data() + held;
    // The year's sums and its last payment, kept at hand rather than read back from the year each
    // month: the months written could, for all the compiler knows, overwrite it.
    ScheduleFigures sums = year.sums;
    qsizetype lastOfYear = year.next - 1;
    for (; number < end; ++number) {
        ScheduleFigures &month = *next;
        month.interest = Cents(interestOf.divide(balance.count * significand));
        month.payment = level;
        month.principal = Cents(level.count - month.interest.count);
        const Cents owed(balance.count + month.interest.count);
        // A payment that falls short of the interest lets the balance grow, and one that settles
        // what is owed ends the loan: the checked months take over from there.
        if ((negativeLoan ? month.principal > Cents() : month.principal < Cents()) || settles(level, owed))
            break;
        month.balance = Cents(owed.count - level.count);
        balance = month.balance;
        sums.payment.count += level.count;
        sums.interest.count += month.interest.count;
        sums.principal.count += month.principal.count;
        sums.balance = balance;
        ++next;
        if (number == lastOfYear) {
            year.sums = sums;
            schedule.closeYear(year);
            sums = year.sums;
            lastOfYear = year.next - 1;
        }
    }
    year.sums = sums;
    worked.resize(std::size_t(next - worked.data()));
    return number;
}

Outcome<LoanSchedule, LoanSchedule::Problem> LoanSchedule::repay(LoanSchedule &schedule)
{
    const Loan &loan = schedule.m_loan;
    // A loan paid over its term ends with its last payment; an accelerated one pays until it is
    // repaid, as long as the calendar holds its payments.
    const bool accelerated = isAccelerated(loan.period);
    const qsizetype months = accelerated ? loan.mostPayments() : loan.payments;
    // The rate and the payment in force: those of the last step, until the next change of rate.
    PeriodInterest interestOn(schedule.rateInForce());
    Cents level = schedule.m_steps.back().payment;
    PaymentRecasts recasts(schedule.m_rateChanges, loan.paymentsPerYear(), loan.payments);
    // Months are added only to a schedule being worked out, which shares them with no other.
    Q_ASSERT(schedule.m_months.vector.use_count() == 1);
    std::vector<ScheduleFigures> &worked = *schedule.m_months.vector;
    // Room for the term, which an accelerated loan rarely passes.
    worked.reserve(std::size_t(loan.payments));
    schedule.m_years.reserve(std::size_t(loan.payments / loan.paymentsPerYear() + 2));
    schedule.m_yearStarts.reserve(schedule.m_years.capacity());

    // The one-time extras in month order, taken up as their months come.
    std::vector<OneTimeExtra> oneTime = schedule.m_extras.oneTime;
    std::stable_sort(oneTime.begin(), oneTime.end(),
                     [](const OneTimeExtra &a, const OneTimeExtra &b) { return a.month < b.month; });
    auto nextOneTime = oneTime.cbegin();
    // Extras go the way the payments go: a negative amount is repaid by negative payments.
    const bool negativeLoan = loan.amount < Cents();
    const ExtraPayments &extras = schedule.m_extras;

    const qsizetype monthsHeld = qsizetype(worked.size());
    Cents balance = monthsHeld > 0 ? worked.back().balance : loan.amount;
    // Figures that overflow while more is owed than was lent come from a balance that outgrew the loan.
    const auto overflow = [&balance, amount = loan.amount] {
        return magnitude(balance) > magnitude(amount) ? Problem::BalanceOutgrows : Problem::TooLarge;
    };
    // The sums of the year under way, kept apart from the years until it ends: a year that the
    // months held began goes on here.
    YearUnderWay year = schedule.yearUnderWay(qsizetype(schedule.m_years.size()));
    if (monthsHeld > 0 && year.first != monthsHeld + 1) {
        year = schedule.yearUnderWay(year.index - 1, schedule.m_years.back());
        schedule.m_years.pop_back();
        schedule.m_yearStarts.pop_back();
    }
    qsizetype number = monthsHeld + 1;
    qsizetype nextChange = schedule.m_rateChanges.nextFrom(number);
    number = repayPlainStretch(schedule, number, months, nextChange, balance, year);
    for (; number <= months; ++number) {
        // A change of rate recasts the payment on what is owed, and the months up to the next change
        // are plain again.
        while (number == nextChange) {
            if (!schedule.changeRate(recasts, number, balance))
                return Problem::PaymentTooLarge;
            interestOn = PeriodInterest(schedule.rateInForce());
            level = schedule.m_steps.back().payment;
            nextChange = schedule.m_rateChanges.nextFrom(number + 1);
            number = repayPlainStretch(schedule, number, months, nextChange, balance, year);
        }
        Cents extra = number >= extras.fromMonth ? extras.monthly : Cents();
        if (number == year.yearly && !add(extra, extras.yearly, &extra))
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
        // (An accelerated loan of nothing is repaid by its first payment, of nothing.)
        const bool last =
            (number == months && !accelerated) || settles(planned, owed) || (accelerated && owed == Cents());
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

        if (!addInto(year.sums, month))
            return overflow();
        worked.push_back(month);
        if (number + 1 == year.next || last)
            schedule.closeYear(year);
        if (last)
            break;
    }
    // Only an accelerated loan gets here owing anything: its payments ran past the calendar.
    if (balance != Cents())
        return pastTheLastPayment(loan);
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
    // Each year's lines are its months, then its subtotal: a year's first line comes after the
    // months and the subtotals of the years before it. The year of a line is found by halving
    // over the years, which hold however many payments fall in them.
    const auto firstLineOf = [this](qsizetype year) { return m_yearStarts[std::size_t(year)] - 1 + year; };
    qsizetype year = 0;
    qsizetype after = qsizetype(m_years.size());
    while (after - year > 1) {
        const qsizetype middle = year + (after - year) / 2;
        (firstLineOf(middle) <= index ? year : after) = middle;
    }
    const qsizetype within = index - firstLineOf(year);
    const qsizetype firstNumber = m_yearStarts[std::size_t(year)];
    const qsizetype nextYearNumber = year + 1 < qsizetype(m_yearStarts.size()) ? m_yearStarts[std::size_t(year + 1)]
                                                                               : qsizetype(months().size()) + 1;
    const qsizetype monthsThisYear = nextYearNumber - firstNumber;

    if (within < monthsThisYear) {
        const qsizetype number = firstNumber + within;
        return {LineKind::Month, number, dateOf(number), months()[std::size_t(number - 1)]};
    }
    if (within == monthsThisYear)
        return {LineKind::YearSubtotal, yearNumber(year), {}, m_years[std::size_t(year)]};
    return {LineKind::Total, 0, {}, m_totals};
}
