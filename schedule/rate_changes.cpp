// SPDX-License-Identifier: GPL-3.0-or-later
#include "rate_changes.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace {

// Rates are worked out as whole numbers of units of 10^-scale percent, one scale for all the rates
// of a loan, so that every sum and comparison is exact.
__extension__ using WideInt = __int128;

// Up to 30 decimals, units of at most 2^120 leave room for the few sums of a change in 128 bits.
constexpr int widestScale = 30;
constexpr WideInt largestUnits = WideInt(1) << 120;

// The decimals of a rate: 3 for 7.125, 0 for 7 or 1e3.
int decimalsOf(DecimalRate rate)
{
    return std::max(0, -rate.exponent);
}

// A rate in units of 10^-scale, where `scale` is at least the rate's decimals; nothing where it
// does not fit those units.
std::optional<WideInt> unitsOf(DecimalRate rate, int scale)
{
    WideInt units = rate.significand;
    for (int power = 0; power < scale + rate.exponent; ++power) {
        if (units >= largestUnits / 10 || units <= -largestUnits / 10)
            return std::nullopt;
        units *= 10;
    }
    return units;
}

// Whether units hold more than nine digits.
bool beyondNineDigits(WideInt units)
{
    return units > 999'999'999 || units < -999'999'999;
}

// The rate of `units` of 10^-scale as a decimal of at most nine digits, without the zeros after
// its decimal point; nothing where it needs more digits. A whole rate keeps the zeros before the
// point where they fit (10 rather than 1 × 10^1), so that its interest is worked out with a
// division in 64 bits.
std::optional<DecimalRate> decimalOf(WideInt units, int scale)
{
    if (units == 0)
        return DecimalRate{0, 0};
    int exponent = -scale;
    while (units % 10 == 0 && (exponent < 0 || beyondNineDigits(units))) {
        units /= 10;
        ++exponent;
    }
    if (beyondNineDigits(units))
        return std::nullopt;
    return DecimalRate{static_cast<qint32>(units), exponent};
}

WideInt tenTo(int power)
{
    WideInt value = 1;
    for (int step = 0; step < power; ++step)
        value *= 10;
    return value;
}

// The terms' rates in units of one scale.
struct Units
{
    WideInt first = 0;
    WideInt margin = 0;
    WideInt firstCap = 0;
    WideInt periodicCap = 0;
    WideInt ceiling = 0;
    WideInt floor = 0;
    std::vector<WideInt> index;
    // The units are 10^-scale percent; an eighth of a percent is `eighth` of them.
    int scale = 0;
    WideInt eighth = 0;
};

std::optional<Units> unitsOf(const RateTerms &terms, DecimalRate firstRate)
{
    const bool typed = terms.path == IndexPath::AsTyped && !terms.typedIndex.empty();
    const std::vector<DecimalRate> index = typed ? terms.typedIndex : std::vector<DecimalRate>{terms.index};
    // At least 3 decimals, which an eighth of a percent takes.
    int scale = 3;
    for (DecimalRate rate :
         {firstRate, terms.margin, terms.firstCap, terms.periodicCap, terms.lifetimeCap, terms.floor})
        scale = std::max(scale, decimalsOf(rate));
    for (DecimalRate rate : index)
        scale = std::max(scale, decimalsOf(rate));
    if (scale > widestScale)
        return std::nullopt;

    Units units;
    const auto take = [scale](DecimalRate rate, WideInt &into) {
        const std::optional<WideInt> read = unitsOf(rate, scale);
        if (read)
            into = *read;
        return read.has_value();
    };
    WideInt lifetimeCap = 0;
    if (!take(firstRate, units.first) || !take(terms.margin, units.margin) || !take(terms.firstCap, units.firstCap)
        || !take(terms.periodicCap, units.periodicCap) || !take(terms.lifetimeCap, lifetimeCap)
        || !take(terms.floor, units.floor))
        return std::nullopt;
    units.ceiling = units.first + lifetimeCap;
    for (DecimalRate rate : index) {
        WideInt entry = 0;
        if (!take(rate, entry))
            return std::nullopt;
        units.index.push_back(entry);
    }
    units.scale = scale;
    units.eighth = tenTo(scale) / 8;
    return units;
}

// Index plus margin, to the nearest eighth of a percent, halves up; both are at least 0.
WideInt roundedToEighths(WideInt rate, WideInt eighth)
{
    return (2 * rate + eighth) / (2 * eighth) * eighth;
}

} // namespace

bool sameRate(DecimalRate a, DecimalRate b)
{
    const auto shortest = [](DecimalRate rate) {
        if (rate.significand == 0)
            return DecimalRate{0, 0};
        while (rate.significand % 10 == 0) {
            rate.significand /= 10;
            ++rate.exponent;
        }
        return rate;
    };
    return shortest(a) == shortest(b);
}

qint64 RateChanges::nextFrom(qint64 number) const
{
    if (!any())
        return std::numeric_limits<qint64>::max();
    if (number <= firstChange)
        return firstChange;
    // The changes after the first fall every `every` payments: the next at or after `number`.
    const qint64 sinceFirst = number - firstChange;
    return firstChange + (sinceFirst + every - 1) / every * every;
}

DecimalRate RateChanges::rateAt(qint64 change) const
{
    Q_ASSERT(any() && change >= firstChange && (change - firstChange) % every == 0);
    const qint64 index = (change - firstChange) / every;
    return rates[std::size_t(std::min<qint64>(index, qint64(rates.size()) - 1))];
}

Outcome<RateChanges, RateChangeProblem> rateChangesOf(const RateTerms &terms, DecimalRate firstRate,
                                                      PaymentCount payments)
{
    RateChanges changes{.firstChange = terms.firstChange(), .every = terms.changeMonths, .rates = {}};
    Q_ASSERT(changes.every >= 1);
    // A fixed period as long as the term, or longer, leaves a fixed loan.
    if (changes.firstChange > payments)
        return changes;
    const std::optional<Units> units = unitsOf(terms, firstRate);
    if (!units)
        return RateChangeProblem::TooManyDigits;

    const qint64 count = 1 + (payments - changes.firstChange) / changes.every;
    WideInt before = units->first;
    for (qint64 change = 0; change < count; ++change) {
        const WideInt cap = change == 0 ? units->firstCap : units->periodicCap;
        const WideInt lowest = before - cap;
        const WideInt highest = before + cap;
        WideInt rate = 0;
        switch (terms.path) {
        case IndexPath::Rises:
            rate = highest;
            break;
        case IndexPath::Falls:
            rate = lowest;
            break;
        case IndexPath::Stays:
        case IndexPath::AsTyped: {
            const WideInt index = units->index[std::size_t(std::min<qint64>(change, qint64(units->index.size()) - 1))];
            rate = std::clamp(roundedToEighths(index + units->margin, units->eighth), lowest, highest);
            break;
        }
        }
        rate = std::max(std::min(rate, units->ceiling), units->floor);
        // From the second change on the cap stays, and once the index has too, a change that
        // leaves the rate where it was leaves it there for good.
        const bool indexHolds = change + 1 >= qint64(units->index.size());
        if (change >= 1 && indexHolds && rate == before)
            break;
        const std::optional<DecimalRate> decimal = decimalOf(rate, units->scale);
        if (!decimal)
            return RateChangeProblem::TooManyDigits;
        changes.rates.push_back(*decimal);
        before = rate;
    }
    return changes;
}

PaymentRecasts::PaymentRecasts(const RateChanges &changes, int periodsPerYear, PaymentCount payments)
    : m_changes(changes)
    , m_periodsPerYear(periodsPerYear)
    , m_payments(payments)
{
}

std::optional<RateStep> PaymentRecasts::at(qint64 change, Cents balance)
{
    const DecimalRate rate = m_changes.rateAt(change);
    if (!m_levelPayments || !sameRate(rate, m_rate)) {
        m_levelPayments.emplace(PeriodRate{rate, m_periodsPerYear});
        m_rate = rate;
    }
    const std::optional<Cents> payment = m_levelPayments->of(balance, m_payments - change + 1);
    if (!payment)
        return std::nullopt;
    return RateStep{PaymentCount(change), rate, *payment};
}
