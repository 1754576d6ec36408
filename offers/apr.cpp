// SPDX-License-Identifier: GPL-3.0-or-later
#include "apr.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The equation's side that the rate solves to 0 at one rate, and how fast it changes there, in
// long double or, for a quicker first estimate, in double (Real).
template<typename Real>
struct Evaluation
{
    Real value = 0;
    Real slope = 0;
};

// Far more than any loan needs: the published worked examples take five or six from a rate of 0,
// and an offer about as many from its own rate.
constexpr int mostEvaluations = 100;
// The search stops once a step moves the rate by less than this much of it (or of 1, for a rate
// below 1): 10^-15 of a month's rate is some 10^-12 percent a year.
constexpr long double finestStep = 1e-15L;

// Newton's method on a value that falls as the rate rises and is above 0 at `lowest` (or beyond
// what a long double holds there), kept within the bounds it has learnt: every rate at which the
// value is above 0 lies below the answer, every one at which it is below 0 above it. A step that
// leaves those bounds is replaced by halving them, or, with no rate above the answer known yet, by
// doubling the rate's distance from 0. It stops once a step is at most `finest` of the rate.
template<typename Real, typename Evaluate>
Outcome<RateSolution, RateProblem> searchRate(const Evaluate &evaluate, Real lowest, Real guess, Real finest)
{
    Real below = lowest;
    Real above = std::numeric_limits<Real>::infinity();
    Real rate = std::isfinite(guess) && guess > lowest ? guess : lowest / 2;
    for (int evaluations = 1; evaluations <= mostEvaluations; ++evaluations) {
        const Evaluation<Real> at = evaluate(rate);
        if (at.value == 0)
            return RateSolution{rate, evaluations};
        // A value that is not finite comes only from a rate so near -100% that the payments' worth
        // is beyond what Real holds: far above 0.
        if (!std::isfinite(at.value) || at.value > 0)
            below = rate;
        else
            above = rate;
        Real next = rate - at.value / at.slope;
        // Written so that a step that is not a number fails it too.
        if (!(next > below && next < above))
            next = std::isfinite(above) ? below + (above - below) / 2 : rate + std::max(Real(1), std::fabs(rate));
        if (std::fabs(next - rate) <= finest * std::max(Real(1), std::fabs(rate)))
            return RateSolution{next, evaluations};
        rate = next;
    }
    return RateProblem::NoRateSolves;
}

bool isAmount(long double amount)
{
    return std::isfinite(amount) && amount >= 0;
}

// Amounts of one size a whole unit period (or month) apart, with the same odd days: a loan's
// payments but its last make one run (or, counted in years, a run from each March to the next
// February while the years' length stays the same). The equations are worked out run by run, a run
// costing a few multiplications (RunDiscounts) and its odd days' factor once.
template<typename Time>
struct Run
{
    long double amount = 0;
    Time first;
    qint32 count = 0;
};

qint32 wholePeriodsOf(UnitPeriodTime time)
{
    return time.periods;
}

qint32 wholePeriodsOf(YearFraction time)
{
    return time.months;
}

qint32 countOf(const UnitPeriodPayment &payment)
{
    return payment.count;
}

qint32 countOf(const DatedAmount &amount)
{
    return amount.count;
}

bool sameOddDays(UnitPeriodTime a, UnitPeriodTime b)
{
    return a.oddDays == b.oddDays && a.fractionDays == b.fractionDays;
}

// Without odd days, the year's length does not count.
bool sameOddDays(YearFraction a, YearFraction b)
{
    return a.days == b.days && (a.days == 0 || a.yearDays == b.yearDays);
}

template<typename Amount, typename Time = decltype(Amount::time)>
std::vector<Run<Time>> runsOf(std::span<const Amount> amounts)
{
    std::vector<Run<Time>> runs;
    runs.reserve(amounts.size());
    for (const Amount &amount : amounts) {
        if (!runs.empty()) {
            Run<Time> &run = runs.back();
            if (amount.amount == run.amount && sameOddDays(amount.time, run.first)
                && wholePeriodsOf(amount.time) == wholePeriodsOf(run.first) + run.count) {
                run.count += countOf(amount);
                continue;
            }
        }
        runs.push_back(Run<Time>{amount.amount, amount.time, countOf(amount)});
    }
    return runs;
}

// The last two values made, by what they were made from. A loan's runs alternate between two
// lengths (a year of payments counted in years of 366 days, and the three years between) and two
// odd days' factors (in years of 365 and of 366 days), so that each is made once for each rate
// rather than once for each run.
template<typename Key, typename Value>
class LastTwo
{
public:
    template<typename Make>
    const Value &of(const Key &key, const Make &make)
    {
        for (const Entry &entry : m_entries) {
            if (entry.made && entry.key == key)
                return entry.value;
        }
        Entry &entry = m_entries[m_next];
        m_next = 1 - m_next;
        entry = Entry{true, key, make()};
        return entry.value;
    }

private:
    struct Entry
    {
        bool made;
        Key key;
        Value value;
    };
    std::array<Entry, 2> m_entries{};
    std::size_t m_next = 0;
};

// Σ v^t and Σ t v^t over a run's `count` consecutive t from `first`.
template<typename Real>
struct RunSums
{
    Real discounts = 0;
    Real weighted = 0;
};

// n periods at one rate: v^n, and Σ v^k and Σ k v^k over k from 0 to n - 1, each period's
// discount counted from the first period's. No defaults, so that a table of them is not filled
// with figures only to be overwritten in every evaluation.
template<typename Real>
struct Block
{
    Real power;
    Real discounts;
    Real weighted;
};

// `first` (of `firstLength` periods) and then `second`, whose periods are that many later. Every
// term is a sum or a product of figures above 0: nothing cancels, and each joining loses no more
// than a rounding or two.
template<typename Real>
Block<Real> joined(const Block<Real> &first, qint32 firstLength, const Block<Real> &second)
{
    return Block<Real>{first.power * second.power, first.discounts + first.power * second.discounts,
                       first.weighted + first.power * (second.weighted + Real(firstLength) * second.discounts)};
}

// The sums over runs of periods at one rate, in log2 steps rather than a step a period. Blocks of
// 1, 2, 4, 8... periods are each the one before joined to itself, made once per rate as far as the
// longest run needs them; a run of any length is the blocks of its length's binary digits joined.
// A loan's 360 payments are 9 blocks made and a few joined, its payments split by leap years a few
// joins a run, where one at a time they were 360 steps, and the closed form's calls to exp() for
// each run cost as much: exact powers, without exp(), are what make the sums cheap.
//
// The runs are taken in order of their first period, each one's v^first from the last one's end
// by the power of the gap between them.
template<typename Real>
class RunDiscounts
{
public:
    explicit RunDiscounts(Real perPeriod) { m_levels[0] = Block<Real>{perPeriod, 1, 0}; }

    RunSums<Real> over(qint32 first, qint32 count)
    {
        // A loan's runs follow each other with no gap: v^first is where the last one ended.
        Real atFirst = m_discount;
        if (first != m_periods)
            atFirst = first > m_periods ? m_discount * blockOf(first - m_periods).power : blockOf(first).power;
        const Block<Real> &run = m_runs.of(count, [&] { return blockOf(count); });
        // The callers check that first + count fits.
        m_periods = first + count;
        m_discount = atFirst * run.power;
        return RunSums<Real>{atFirst * run.discounts, atFirst * (Real(first) * run.discounts + run.weighted)};
    }

private:
    Block<Real> blockOf(qint32 length)
    {
        Block<Real> block{1, 0, 0};
        qint32 joinedLength = 0;
        for (int level = 0; (length >> level) != 0; ++level) {
            if (((length >> level) & 1) != 0) {
                block = joined(block, joinedLength, levelOf(level));
                joinedLength += qint32(1) << level;
            }
        }
        return block;
    }

    // The block of 2^level periods.
    const Block<Real> &levelOf(int level)
    {
        for (; m_known <= level; ++m_known) {
            const Block<Real> &half = m_levels[std::size_t(m_known - 1)];
            m_levels[std::size_t(m_known)] = joined(half, qint32(1) << (m_known - 1), half);
        }
        return m_levels[std::size_t(level)];
    }

    // Enough for any qint32 count of periods: 2^0 to 2^30.
    std::array<Block<Real>, 31> m_levels;
    int m_known = 1;
    LastTwo<qint32, Block<Real>> m_runs;
    // The period after the last run's, and its discount.
    qint32 m_periods = 0;
    Real m_discount = 1;
};

// The worth of the payments at unit-period rate i, less the advance, and its slope:
//     d/di [v^t ÷ (1 + f i)] = -(v × t v^t + f ÷ (1 + f i) × v^t) ÷ (1 + f i), with v = 1 ÷ (1 + i).
Evaluation<long double> actuarialValue(long double advance, const std::vector<Run<UnitPeriodTime>> &runs, long double i)
{
    const long double perPeriod = 1 / (1 + i);
    RunDiscounts<long double> discounts(perPeriod);
    long double sum = 0;
    long double slope = 0;
    for (const Run<UnitPeriodTime> &run : runs) {
        const RunSums<long double> sums = discounts.over(run.first.periods, run.count);
        const long double fraction = run.first.fraction();
        const long double oddFactor = 1 / (1 + fraction * i);
        const long double amount = run.amount * oddFactor;
        sum += amount * sums.discounts;
        slope -= amount * (fraction * oddFactor * sums.discounts + perPeriod * sums.weighted);
    }
    return Evaluation<long double>{sum - advance, slope};
}

// The odd days of a run at annual rate X: their time in years, days ÷ year's days, and their
// discount, (1 + X)^-years. A run's odd days are worked out once per class of runs rather than for
// each: its divisions and exp() cost more than the rest of the run's arithmetic.
template<typename Real>
struct OddDays
{
    Real years = 0;
    Real discount = 1;
};

template<typename Real>
class OddDaysDiscount
{
public:
    explicit OddDaysDiscount(Real growth)
        : m_growth(growth)
    {
    }

    OddDays<Real> of(YearFraction time)
    {
        // Without odd days, the year's length does not count, and there is nothing to discount.
        if (time.days == 0)
            return OddDays<Real>{};
        return m_discounts.of(YearFraction{0, time.days, time.yearDays}, [&] {
            const Real years = Real(time.days) / Real(time.yearDays);
            return OddDays<Real>{years, std::exp(-m_growth * years)};
        });
    }

private:
    Real m_growth;
    LastTwo<YearFraction, OddDays<Real>> m_discounts;
};

// The worth at annual rate X of amounts in runs, with growth = ln(1 + X) and perMonth the discount
// of a month, (1 + X)^(-1/12), and Σ amount × t × (1 + X)^-t, which less its (1 + X) is the slope's.
// In double only for amounts that fit one (fitsDouble()).
template<typename Real>
Evaluation<Real> europeanWorth(const std::vector<Run<YearFraction>> &runs, Real growth, Real perMonth)
{
    Real sum = 0;
    // Σ amount × t × (1 + X)^-t for the whole months' part of t, in months, and for the odd days'.
    Real monthsTimed = 0;
    Real oddDaysTimed = 0;
    RunDiscounts<Real> discounts(perMonth);
    OddDaysDiscount<Real> oddDaysOf(growth);
    for (const Run<YearFraction> &run : runs) {
        const RunSums<Real> sums = discounts.over(run.first.months, run.count);
        const OddDays<Real> oddDays = oddDaysOf.of(run.first);
        const Real amount = static_cast<Real>(run.amount) * oddDays.discount;
        sum += amount * sums.discounts;
        monthsTimed += amount * sums.weighted;
        oddDaysTimed += amount * oddDays.years * sums.discounts;
    }
    return Evaluation<Real>{sum, monthsTimed / 12 + oddDaysTimed};
}

// The worth of the payments less that of the advances at annual rate X, each at its time in
// years, and its slope.
template<typename Real>
Evaluation<Real> europeanValue(const std::vector<Run<YearFraction>> &lent, const std::vector<Run<YearFraction>> &repaid,
                               Real rate)
{
    const Real growth = std::log1p(rate);
    const Real perMonth = std::exp(-growth / 12);
    const Evaluation<Real> repaidWorth = europeanWorth(repaid, growth, perMonth);
    const Evaluation<Real> lentWorth = europeanWorth(lent, growth, perMonth);
    // d/dX (1 + X)^-t = -t (1 + X)^-t ÷ (1 + X).
    return Evaluation<Real>{repaidWorth.value - lentWorth.value, (lentWorth.slope - repaidWorth.slope) / (1 + rate)};
}

// Whether a long double converts to a double without going beyond its range.
bool fitsDouble(long double value)
{
    return std::fabs(value) <= std::numeric_limits<double>::max();
}

template<typename Time>
bool amountsFitDouble(const std::vector<Run<Time>> &runs)
{
    return std::all_of(runs.begin(), runs.end(), [](const Run<Time> &run) { return fitsDouble(run.amount); });
}

} // namespace

QString messageOf(RateProblem problem)
{
    switch (problem) {
    case RateProblem::NothingAdvanced:
        return QCoreApplication::translate("Offers", "Nothing is lent once the charges are taken off.");
    case RateProblem::NoPayments:
        return QCoreApplication::translate("Offers", "There are no payments to work out a rate from.");
    case RateProblem::NoRateSolves:
        return QCoreApplication::translate("Offers", "No annual rate makes these payments repay what was lent.");
    }
    Q_UNREACHABLE();
}

Outcome<RateSolution, RateProblem> solveUnitPeriodRate(long double advance, std::span<const UnitPeriodPayment> payments,
                                                       long double guess)
{
    if (!(std::isfinite(advance) && advance > 0))
        return RateProblem::NothingAdvanced;
    bool anyPayment = false;
    // Below -1 ÷ the largest odd fraction a payment's odd-days factor turns negative; below -1 the
    // rate means nothing.
    long double largestFraction = 1;
    for (const UnitPeriodPayment &payment : payments) {
        if (!isAmount(payment.amount) || payment.time.periods < 0 || payment.time.oddDays < 0
            || payment.time.fractionDays < 1 || payment.count < 1
            || payment.time.periods > std::numeric_limits<qint32>::max() - payment.count)
            return RateProblem::NoPayments;
        anyPayment = anyPayment || payment.amount > 0;
        largestFraction = std::max(largestFraction, payment.time.fraction());
    }
    if (!anyPayment)
        return RateProblem::NoPayments;
    const std::vector<Run<UnitPeriodTime>> runs = runsOf(payments);
    return searchRate<long double>([&](long double i) { return actuarialValue(advance, runs, i); },
                                   -1 / largestFraction, guess, finestStep);
}

Outcome<RateSolution, RateProblem> solveAnnualRate(std::span<const DatedAmount> advances,
                                                   std::span<const DatedAmount> payments, long double guess)
{
    const auto allAmounts = [](std::span<const DatedAmount> amounts) {
        return std::all_of(amounts.begin(), amounts.end(), [](const DatedAmount &amount) {
            return isAmount(amount.amount) && amount.time.months >= 0 && amount.time.days >= 0
                && amount.time.yearDays > 0 && amount.count >= 1
                && amount.time.months <= std::numeric_limits<qint32>::max() - amount.count;
        });
    };
    const auto anyAbove0 = [](std::span<const DatedAmount> amounts) {
        return std::any_of(amounts.begin(), amounts.end(), [](const DatedAmount &amount) { return amount.amount > 0; });
    };
    if (!allAmounts(advances) || !anyAbove0(advances))
        return RateProblem::NothingAdvanced;
    if (!allAmounts(payments) || !anyAbove0(payments))
        return RateProblem::NoPayments;
    const std::vector<Run<YearFraction>> lent = runsOf(advances);
    const std::vector<Run<YearFraction>> repaid = runsOf(payments);
    // A first search in double, whose arithmetic and exp() are several times quicker than long
    // double's, until a step moves the rate by less than 10^-8 of it: Newton's error after a step
    // being about the step squared, its estimate is then about as near as a double holds, and the
    // search in long double that starts there needs one evaluation or two. Where the quick search
    // finds nothing (a rate beyond a double's range), the search in long double starts from the
    // guess as it would without it.
    int quickEvaluations = 0;
    long double start = guess;
    if (amountsFitDouble(lent) && amountsFitDouble(repaid) && std::isfinite(guess) && fitsDouble(guess)) {
        const auto quick = searchRate<double>([&](double rate) { return europeanValue(lent, repaid, rate); }, -1,
                                              static_cast<double>(guess), 1e-8);
        quickEvaluations = quick ? quick->evaluations : mostEvaluations;
        if (quick)
            start = quick->rate;
    }
    auto solved = searchRate<long double>([&](long double rate) { return europeanValue(lent, repaid, rate); }, -1,
                                          start, finestStep);
    if (solved)
        solved->evaluations += quickEvaluations;
    return solved;
}

namespace {

// 10^decimals for the decimals a percent is shown to.
constexpr std::array<long double, 10> powersOfTen{1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L};

// The percent shown for a rate found at about `percent`, to `decimals` decimals, halves up. The
// equation's value falls as the rate rises, so its sign at the two rounding boundaries of the
// estimate's rounding says on which side of each the exact answer lies: an estimate a hair from
// a boundary cannot round to the wrong last digit. `valueAt` gives the value at a percent.
template<typename ValueAt>
std::optional<RoundedPercent> decidedAtLastDigit(long double percent, int decimals, const ValueAt &valueAt)
{
    std::optional<RoundedPercent> shown = roundedHalfUp(percent, decimals);
    if (!shown)
        return std::nullopt;
    // The search leaves its estimate within some 10^-12 of the rate: one further than a millionth
    // of a unit from the nearest boundary is on the answer's side of it, and needs no test.
    const long double units = percent * powersOfTen[std::size_t(decimals)];
    if (std::fabs(units - std::floor(units) - 0.5L) > 1e-6L)
        return shown;
    // Only here, for the boundaries: pow() in long double costs more than an evaluation.
    const long double unit = std::pow(10.0L, -decimals);
    // Halves up: the answer at the upper boundary itself is shown as the next unit.
    if (valueAt((static_cast<long double>(shown->units) + 0.5L) * unit) >= 0)
        ++shown->units;
    else if (valueAt((static_cast<long double>(shown->units) - 0.5L) * unit) < 0)
        --shown->units;
    return shown;
}

} // namespace

std::optional<RoundedPercent> shownUnitPeriodRate(long double advance, std::span<const UnitPeriodPayment> payments,
                                                  long double rate, long double percentPerRate, int decimals)
{
    // The runs are made only where the estimate lies near enough a boundary to be tested.
    std::optional<std::vector<Run<UnitPeriodTime>>> runs;
    return decidedAtLastDigit(rate * percentPerRate, decimals, [&](long double percent) {
        if (!runs)
            runs = runsOf(payments);
        return actuarialValue(advance, *runs, percent / percentPerRate).value;
    });
}

std::optional<RoundedPercent> shownAnnualRate(std::span<const DatedAmount> advances,
                                              std::span<const DatedAmount> payments, long double rate, int decimals)
{
    std::optional<std::pair<std::vector<Run<YearFraction>>, std::vector<Run<YearFraction>>>> runs;
    return decidedAtLastDigit(rate * 100, decimals, [&](long double percent) {
        if (!runs)
            runs.emplace(runsOf(advances), runsOf(payments));
        return europeanValue<long double>(runs->first, runs->second, percent / 100).value;
    });
}

QString RoundedPercent::text(const QLocale &locale) const
{
    return locale.toString(static_cast<double>(units) / std::pow(10.0, decimals), 'f', decimals);
}

std::optional<RoundedPercent> roundedHalfUp(long double percent, int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= 9);
    const long double scaled = std::floor(percent * powersOfTen[std::size_t(decimals)] + 0.5L);
    // Written so that NaN fails it too: from 2^62 on, units are not what a percent is shown in.
    if (!(std::fabs(scaled) < 0x1p62L))
        return std::nullopt;
    return RoundedPercent{static_cast<qint64>(scaled), decimals};
}
