// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_table.h"

#include "monthly_payment.h"
#include "plain_numbers.h"

#include <cmath>
#include <optional>

namespace {

constexpr qsizetype keepEvery = 64;

// The lines from one kept rate up to the next, and the rate after them.
struct Stretch
{
    qsizetype lines = 0;
    float end = 0;
};

// Steps over the lines from a kept rate to the next one, or to the end; nothing when adding the
// step leaves the rate unchanged. This loop is most of a click's work, so it is kept out of line:
// inlined into walk(), its rate and bounds would live across the vector's growth, a call, and GCC
// then keeps them in memory, which made the loop three times slower.
[[gnu::noinline]] std::optional<Stretch> stepToNextKept(float rate, float lastRate, float rateStep)
{
    qsizetype lines = 0;
    while (lines < keepEvery && rate <= lastRate) {
        const float next = rate + rateStep;
        if (next == rate)
            return std::nullopt;
        rate = next;
        ++lines;
    }
    return Stretch{lines, rate};
}

} // namespace

PaymentTable::PaymentTable(float rateStep, qint16 months, float presentValue, const QLocale &locale)
    : m_rateStep(rateStep)
    , m_months(months)
    , m_presentValue(presentValue)
    , m_wording(locale)
    // The amount as the payments were worked out from it, held in single precision: written as
    // the shortest decimal that reads back as that float, as the rates are.
    , m_plainAmount(shortestDecimal(-presentValue))
    , m_plainYears(QString::number(months / 12))
{
}

Outcome<PaymentTable, PaymentTable::Problem> PaymentTable::walk(float firstRate, float lastRate, float rateStep,
                                                                qint16 months, float presentValue,
                                                                const QLocale &locale, std::optional<Cents> typedAmount)
{
    PaymentTable table(rateStep, months, presentValue, locale);
    // A float times 100 is exact in a double, so the rounding sees the float's exact value.
    table.m_typedAmount = typedAmount ? typedAmount : toCents(-double(presentValue));
    for (float rate = firstRate; rate <= lastRate;) {
        table.m_keptRates.push_back(rate);
        const std::optional<Stretch> stretch = stepToNextKept(rate, lastRate, rateStep);
        if (!stretch)
            return Problem::StepTooSmall;
        table.m_count += stretch->lines;
        rate = stretch->end;
    }

    // The payment's magnitude grows with the rate, so the last line has the largest one.
    const double largest = levelPayment(monthlyRateOf(table.rate(table.m_count - 1)), months, presentValue);
    if (!(std::fabs(largest) <= largestPayment))
        return Problem::PaymentTooLarge;
    return table;
}

float PaymentTable::rate(qsizetype line) const
{
    Q_ASSERT(line >= 0 && line < m_count);
    float rate = m_keptRates[std::size_t(line / keepEvery)];
    for (qsizetype k = line % keepEvery; k > 0; --k)
        rate += m_rateStep;
    return rate;
}

CurrencyValue PaymentTable::payment(qsizetype line) const
{
    // walk() has checked that every line's payment fits.
    return monthlyPayment(rate(line), m_months, m_presentValue).value();
}

QString PaymentTable::line(qsizetype line) const
{
    const float lineRate = rate(line);
    return m_wording.line(lineRate, monthlyPayment(lineRate, m_months, m_presentValue).value());
}

qsizetype PaymentTable::bytesHeld() const
{
    return qsizetype(sizeof(PaymentTable) + m_keptRates.capacity() * sizeof(float));
}
