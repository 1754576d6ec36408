// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_invariants.h"

#include "level_payment.h"

#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Sums of a run of months, added with a check: a schedule whose figures do not fit breaks its
// promise that they add up, and the checker itself must not overflow on a faulty one.
struct Sums
{
    qint64 payment = 0;
    qint64 extra = 0;
    qint64 interest = 0;
    qint64 principal = 0;
    bool fits = true;

    void add(const ScheduleFigures &month)
    {
        fits = fits && !qAddOverflow(payment, month.payment.count, &payment)
            && !qAddOverflow(extra, month.extra.count, &extra)
            && !qAddOverflow(interest, month.interest.count, &interest)
            && !qAddOverflow(principal, month.principal.count, &principal);
    }
};

// The first figure of a subtotal or of the totals that is not what its months add up to.
QString sumBroken(const QString &where, const ScheduleFigures &figures, const Sums &sums)
{
    if (!sums.fits)
        return where + u": its months add up beyond 64 bits"_s;
    const struct
    {
        QString name;
        qint64 shown;
        qint64 added;
    } fields[] = {{u"payment"_s, figures.payment.count, sums.payment},
                  {u"extra"_s, figures.extra.count, sums.extra},
                  {u"interest"_s, figures.interest.count, sums.interest},
                  {u"principal"_s, figures.principal.count, sums.principal}};
    for (const auto &field : fields) {
        if (field.shown != field.added)
            return u"%1: %2 %3, while its months add up to %4"_s.arg(where, field.name)
                .arg(field.shown)
                .arg(field.added);
    }
    return {};
}

// The calendar year (from 0 for the first payment's) and month (1 to 12) of payment `number`: of
// its date, for a dated schedule; for an undated one, of the loan's own years of a year's payments
// each, whose months start at a twelfth of them each, rounded up.
struct YearAndMonth
{
    qsizetype year = 0;
    int month = 1;
    friend bool operator==(YearAndMonth, YearAndMonth) = default;
};

YearAndMonth yearAndMonthOf(const LoanSchedule &schedule, qsizetype number)
{
    if (schedule.isDated()) {
        const QDate date = schedule.dateOf(number);
        return {date.year() - schedule.firstPayment().year(), date.month()};
    }
    const qsizetype perYear = schedule.loan().paymentsPerYear();
    const qsizetype within = (number - 1) % perYear;
    int month = 12;
    while (month > 1 && ((month - 1) * perYear + 11) / 12 > within)
        --month;
    return {(number - 1) / perYear, month};
}

// Whether payment `number` is the last of its year: the next one falls in another year.
bool endsAYear(const LoanSchedule &schedule, qsizetype number)
{
    return yearAndMonthOf(schedule, number).year != yearAndMonthOf(schedule, number + 1).year;
}

// Whether payment `number` is the first in the calendar month of the extra each year.
bool paysTheYearlyExtra(const LoanSchedule &schedule, qsizetype number)
{
    const YearAndMonth paid = yearAndMonthOf(schedule, number);
    return paid.month == schedule.extras().yearlyMonth && (number == 1 || yearAndMonthOf(schedule, number - 1) != paid);
}

// The extra asked for in a month (the monthly one from its month on, the yearly one in its
// calendar month and the one-time ones of that month), in the direction the loan is repaid;
// nothing if it does not fit 64 bits.
std::optional<qint64> extraAskedFor(const LoanSchedule &schedule, qsizetype month, bool negativeLoan)
{
    const ExtraPayments &extras = schedule.extras();
    qint64 asked = month >= extras.fromMonth ? extras.monthly.count : 0;
    if (paysTheYearlyExtra(schedule, month) && qAddOverflow(asked, extras.yearly.count, &asked))
        return std::nullopt;
    for (const OneTimeExtra &once : extras.oneTime) {
        if (once.month == month && qAddOverflow(asked, once.amount.count, &asked))
            return std::nullopt;
    }
    if (negativeLoan && qSubOverflow(qint64(0), asked, &asked))
        return std::nullopt;
    return asked;
}

// The rate payment `number` is worked out at, from the loan's terms alone: the loan's own rate until
// the first change, then the rate of the last change at or before it.
DecimalRate rateOfPayment(const LoanSchedule &schedule, qsizetype number)
{
    const RateChanges &changes = schedule.rateChanges();
    if (!changes.any() || number < changes.firstChange)
        return schedule.decimalRate();
    return changes.rateAt(number - (number - changes.firstChange) % changes.every);
}

// The first rate step that does not hold: the first is the loan's own rate and level payment, each
// later one starts at a change of rate, after the one before, with another rate or payment.
QString stepsBroken(const LoanSchedule &schedule)
{
    const std::vector<RateStep> &steps = schedule.rateSteps();
    if (steps.empty() || steps.front() != RateStep{1, schedule.decimalRate(), schedule.levelPayment()})
        return u"the first rate step is not the loan's rate and level payment"_s;
    const RateChanges &changes = schedule.rateChanges();
    for (std::size_t index = 1; index < steps.size(); ++index) {
        const RateStep &step = steps[index];
        const RateStep &before = steps[index - 1];
        if (!changes.any() || changes.nextFrom(step.fromPayment) != step.fromPayment)
            return u"a rate step starts at payment %1, which is no change of rate"_s.arg(step.fromPayment);
        if (step.fromPayment <= before.fromPayment
            || (sameRate(step.rate, before.rate) && step.payment == before.payment))
            return u"the rate step of payment %1 is out of order, or changes nothing"_s.arg(step.fromPayment);
    }
    return {};
}

QString figuresText(const ScheduleFigures &figures)
{
    return u"payment %1, extra %2, interest %3, principal %4, balance %5"_s.arg(figures.payment.count)
        .arg(figures.extra.count)
        .arg(figures.interest.count)
        .arg(figures.principal.count)
        .arg(figures.balance.count);
}

// How many years the first `count` payments reach into.
qsizetype yearsOf(const LoanSchedule &schedule, qsizetype count)
{
    qsizetype years = 0;
    for (qsizetype number = 1; number <= count; ++number)
        years += endsAYear(schedule, number) || number == count ? 1 : 0;
    return years;
}

// The lines as shown: each month with its date, a subtotal after each year's last month, then
// the totals.
QString linesBroken(const LoanSchedule &schedule)
{
    const auto count = qsizetype(schedule.months().size());
    const qsizetype years = yearsOf(schedule, count);
    if (schedule.lineCount() != count + years + 1)
        return u"%1 lines for %2 months and %3 years"_s.arg(schedule.lineCount()).arg(count).arg(years);
    const auto lineBroken = [&schedule](qsizetype index, LoanSchedule::LineKind kind, qsizetype number, QDate date,
                                        const ScheduleFigures &figures) -> QString {
        const LoanSchedule::Line line = schedule.line(index);
        if (line.kind != kind || line.number != number || line.date != date || line.figures != figures)
            return u"line %1 is kind %2, number %3, date %4, %5; expected kind %6, number %7, date %8, %9"_s.arg(index)
                .arg(int(line.kind))
                .arg(line.number)
                .arg(line.date.toString(Qt::ISODate), figuresText(line.figures))
                .arg(int(kind))
                .arg(number)
                .arg(date.toString(Qt::ISODate), figuresText(figures));
        return {};
    };
    qsizetype index = 0;
    qsizetype year = 0;
    for (qsizetype number = 1; number <= count; ++number) {
        QString broken = lineBroken(index++, LoanSchedule::LineKind::Month, number, schedule.dateOf(number),
                                    schedule.months()[std::size_t(number - 1)]);
        if (broken.isEmpty() && (endsAYear(schedule, number) || number == count)) {
            const qsizetype shownYear = schedule.isDated() ? schedule.firstPayment().year() + year : year + 1;
            broken = lineBroken(index++, LoanSchedule::LineKind::YearSubtotal, shownYear, {},
                                schedule.years()[std::size_t(year)]);
            ++year;
        }
        if (!broken.isEmpty())
            return broken;
    }
    return lineBroken(index, LoanSchedule::LineKind::Total, 0, {}, schedule.totals());
}

} // namespace

QString brokenScheduleInvariant(const LoanSchedule &schedule)
{
    const std::vector<ScheduleFigures> &months = schedule.months();
    const auto count = qsizetype(months.size());
    const PaymentCount term = schedule.termMonths();
    // An accelerated loan pays until it is repaid, as long as its payments fall due by the last date.
    const bool accelerated = isAccelerated(schedule.loan().period);
    if (count < 1 || count > (accelerated ? schedule.loan().mostPayments() : term))
        return u"%1 months in a term of %2"_s.arg(count).arg(term);

    const std::optional<Cents> payment = levelPaymentOf(schedule.loan());
    if (!payment)
        return u"a schedule for a loan whose payment does not fit"_s;
    if (schedule.levelPayment() != *payment)
        return u"level payment %1, while the loan's is %2"_s.arg(schedule.levelPayment().count).arg(payment->count);
    if (QString broken = stepsBroken(schedule); !broken.isEmpty())
        return broken;

    const Cents amount = schedule.amount();
    const qsizetype years = yearsOf(schedule, count);
    if (qsizetype(schedule.years().size()) != years)
        return u"%1 subtotals for %2 months"_s.arg(schedule.years().size()).arg(count);

    qint64 balance = amount.count;
    Sums year;
    qsizetype yearIndex = 0;
    Sums total;
    for (qsizetype number = 1; number <= count; ++number) {
        const ScheduleFigures &month = months[std::size_t(number - 1)];
        const QString where = u"month %1 (%2)"_s.arg(number).arg(figuresText(month));
        // Each month is at its own rate, and at a change of rate the payment is the level payment
        // of what is owed then over the payments left.
        const RateStep &step = schedule.stepOf(number);
        const Cents level = step.payment;
        const DecimalRate rate = rateOfPayment(schedule, number);
        if (!sameRate(step.rate, rate))
            return where + u": its step's rate is not the rate of its change"_s;
        if (schedule.isAdjustable() && schedule.rateChanges().nextFrom(number) == number) {
            Loan recast = schedule.loan();
            recast.amount = Cents(balance);
            recast.annualRate = rate;
            recast.payments = PaymentCount(term - number + 1);
            if (levelPaymentOf(recast) != level)
                return where + u": the payment recast at this change is not the level payment of %1"_s.arg(balance);
        }
        qint64 paid = 0;
        qint64 split = 0;
        if (qAddOverflow(month.payment.count, month.extra.count, &paid)
            || qAddOverflow(month.interest.count, month.principal.count, &split) || paid != split)
            return where + u": the payment and the extra are not the interest and the principal"_s;
        // The month's interest is what was owed before it times the period's rate, worked out the
        // long way round in 128 bits, whichever way the schedule took.
        const PeriodRate periodRate{rate, schedule.loan().paymentsPerYear(), schedule.loan().interestRounding};
        if (month.interest != periodRate.wideInterestOn(Cents(balance)))
            return where + u": its interest is not %1 owed before it at the period's rate"_s.arg(balance);
        qint64 left = 0;
        if (qSubOverflow(balance, month.principal.count, &left) || month.balance.count != left)
            return where + u": %1 was owed before it, less the principal is not its balance"_s.arg(balance);
        if ((amount.count >= 0 && month.balance.count < 0) || (amount.count <= 0 && month.balance.count > 0))
            return where + u": the balance is past 0 from the amount %1"_s.arg(amount.count);
        // Every figure goes the loan's way, so that no month is further from 0 than its year's sum.
        const auto againstTheLoan = [&amount](Cents figure) {
            return amount.count >= 0 ? figure.count < 0 : figure.count > 0;
        };
        if (againstTheLoan(month.payment) || againstTheLoan(month.extra) || againstTheLoan(month.interest)
            || againstTheLoan(month.principal))
            return where + u": a figure goes against the loan of %1"_s.arg(amount.count);
        if (number < count && month.payment != level)
            return where + u": not the level payment %1, though not the last month"_s.arg(level.count);
        const std::optional<qint64> asked = extraAskedFor(schedule, number, amount < Cents());
        if (!asked)
            return where + u": the extras asked for add up beyond 64 bits"_s;
        // The last month's extra is only what the level payment leaves owed, up to the one asked for.
        const bool extraAsAsked = number < count
            ? month.extra.count == *asked
            : (*asked >= 0 ? month.extra.count >= 0 && month.extra.count <= *asked
                           : month.extra.count <= 0 && month.extra.count >= *asked);
        if (!extraAsAsked)
            return where + u": %1 of extra was asked for"_s.arg(*asked);
        balance = month.balance.count;
        year.add(month);
        total.add(month);

        if (endsAYear(schedule, number) || number == count) {
            const ScheduleFigures &subtotal = schedule.years()[std::size_t(yearIndex)];
            const QString yearWhere = u"year %1 (%2)"_s.arg(schedule.yearNumber(yearIndex)).arg(figuresText(subtotal));
            ++yearIndex;
            if (QString broken = sumBroken(yearWhere, subtotal, year); !broken.isEmpty())
                return broken;
            if (subtotal.balance != month.balance)
                return yearWhere + u": not the balance of its last month, %1"_s.arg(month.balance.count);
            year = {};
        }
    }
    if (balance != 0)
        return u"the balance ends at %1, not 0"_s.arg(balance);

    const ScheduleFigures &totals = schedule.totals();
    const QString totalsWhere = u"the totals (%1)"_s.arg(figuresText(totals));
    if (QString broken = sumBroken(totalsWhere, totals, total); !broken.isEmpty())
        return broken;
    if (totals.balance != Cents())
        return totalsWhere + u": a balance that is not 0"_s;
    if (totals.principal != amount)
        return totalsWhere + u": the principal is not the amount %1"_s.arg(amount.count);
    qint64 allPaid = 0;
    qint64 owed = 0;
    if (qAddOverflow(totals.payment.count, totals.extra.count, &allPaid)
        || qAddOverflow(amount.count, totals.interest.count, &owed) || allPaid != owed)
        return totalsWhere + u": all that is paid is not the amount and the interest"_s;

    if (QString broken = linesBroken(schedule); !broken.isEmpty())
        return broken;

    // The level payment repays the loan exactly at the period's rate r but for its rounding to the
    // cent; each month can leave at most a cent more (half a cent rounding the payment, half a cent
    // rounding the interest to the nearest cent, or up to a whole one rounding it down), which then
    // grows at r. So the last payment is at most ((1 + r)^n - 1) / r cents (n at r = 0) from the
    // level payment, on a loan paid over its term, and one and a half times that rounding down,
    // counting the n payments from where the last step set the payment and the rate.
    if (!schedule.extras().any() && !accelerated) {
        const RateStep &last = schedule.stepOf(count);
        const Cents level = last.payment;
        const DecimalRate decimal = last.rate;
        const auto periods = double(term - last.fromPayment + 1);
        const double r = double(decimal.significand) * std::pow(10.0, decimal.exponent)
            / (100.0 * schedule.loan().paymentsPerYear());
        // A little more, for the double's own rounding of the bound.
        const double centAMonth = schedule.loan().interestRounding == InterestRounding::Down ? 1.500001 : 1.000001;
        const double grown = r == 0 ? periods : std::expm1(periods * std::log1p(r)) / r;
        qint64 adjustment = 0;
        if (qSubOverflow(months.back().payment.count, level.count, &adjustment)
            || double(magnitude(Cents(adjustment))) > centAMonth * grown)
            return u"the last payment %1 is further from the level payment %2 than rounding could take it"_s
                .arg(months.back().payment.count)
                .arg(level.count);
    }
    return {};
}

QString brokenExtraInvariant(const LoanSchedule &less, const LoanSchedule &more)
{
    if (more.amount() != less.amount() || more.levelPayment() != less.levelPayment()
        || more.termMonths() != less.termMonths() || more.decimalRate() != less.decimalRate())
        return u"the two schedules are not of the same loan"_s;
    if (more.months().size() > less.months().size())
        return u"more extra takes %1 months instead of %2"_s.arg(more.months().size()).arg(less.months().size());
    if (magnitude(more.totals().interest) > magnitude(less.totals().interest))
        return u"more extra costs %1 of interest instead of %2"_s.arg(more.totals().interest.count)
            .arg(less.totals().interest.count);
    return {};
}
