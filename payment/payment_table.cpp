#include "payment_table.h"

#include "monthly_payment.h"

#include <cmath>

namespace {

constexpr qsizetype keepEvery = 64;

// The largest payment magnitude a table accepts. It stays a little under what a CurrencyValue
// holds (about 9.22e14) so that no other line's payment, whose rounding error could differ in the
// last bits, can reach the limit either.
constexpr double largestPayment = 9.2e14;

} // namespace

PaymentTable::PaymentTable(float rateStep, qint16 months, float presentValue, const QLocale &locale)
    : m_rateStep(rateStep)
    , m_months(months)
    , m_presentValue(presentValue)
    , m_wording(locale)
{
}

std::variant<PaymentTable, PaymentTable::Problem> PaymentTable::walk(float firstRate, float lastRate, float rateStep,
                                                                     qint16 months, float presentValue,
                                                                     const QLocale &locale)
{
    PaymentTable table(rateStep, months, presentValue, locale);
    float rate = firstRate;
    while (rate <= lastRate) {
        if (table.m_count % keepEvery == 0)
            table.m_keptRates.push_back(rate);
        ++table.m_count;
        const float next = rate + rateStep;
        if (next == rate)
            return Problem::StepTooSmall;
        rate = next;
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
