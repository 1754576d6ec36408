// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_payment.h"

#include <gmpxx.h>

#include <limits>

namespace {

// Quadruple precision: 113 bits, enough to place any payment's cents far more finely than a cent.
__extension__ using Quad = __float128;

constexpr qint64 mostCents = std::numeric_limits<qint64>::max();

// The rate of one period as a quadruple-precision number, rounded at most a few times.
Quad quadOf(const PeriodRate &rate)
{
    Quad value = rate.annualPercent.significand;
    for (int power = 0; power < rate.annualPercent.exponent; ++power)
        value *= 10;
    Quad tens = 1;
    for (int power = 0; power < -rate.annualPercent.exponent; ++power)
        tens *= 10;
    return value / (tens * Quad(rate.divisor()));
}

// (1 + r)^n − 1 for r > 0, by squaring, without ever forming 1 + r: every term added is positive,
// so nothing cancels even where r is tiny. Grows to infinity where (1 + r)^n is beyond the range.
Quad grownLessOne(Quad rate, qint64 periods)
{
    Quad result = 0;
    Quad base = rate;
    for (;;) {
        if (periods & 1)
            result = result == 0 ? base : result + base + result * base;
        periods >>= 1;
        if (periods == 0)
            return result;
        base = 2 * base + base * base;
    }
}

mpz_class powerOfTen(int power)
{
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), 10, static_cast<unsigned long>(power));
    return value;
}

// The payment in cents, rounded halves to even, worked out in whole numbers: with r = p / q,
// A × p × (p + q)^n ÷ (q × ((p + q)^n − q^n)). Only for the rare payment that lies too close to a
// half cent for the quadruple-precision estimate to tell, since the powers have thousands of digits.
qint64 exactPayment(quint64 amount, const PeriodRate &rate, qint64 periods)
{
    const int exponent = rate.annualPercent.exponent;
    mpz_class p = mpz_class(static_cast<long>(rate.annualPercent.significand)) * powerOfTen(std::max(exponent, 0));
    mpz_class q = mpz_class(static_cast<long>(rate.divisor())) * powerOfTen(std::max(-exponent, 0));
    const mpz_class common = gcd(p, q);
    p /= common;
    q /= common;
    mpz_class grown;
    mpz_class base = p + q;
    mpz_pow_ui(grown.get_mpz_t(), base.get_mpz_t(), static_cast<unsigned long>(periods));
    mpz_class kept;
    mpz_pow_ui(kept.get_mpz_t(), q.get_mpz_t(), static_cast<unsigned long>(periods));

    const mpz_class numerator = mpz_class(static_cast<unsigned long>(amount)) * p * grown;
    const mpz_class denominator = q * (grown - kept);
    mpz_class quotient;
    mpz_class rest;
    mpz_fdiv_qr(quotient.get_mpz_t(), rest.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
    const int half = cmp(2 * rest, denominator);
    if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t())))
        ++quotient;
    Q_ASSERT(quotient.fits_slong_p());
    return quotient.get_si();
}

// The payment on an amount of at least 0 cents.
std::optional<qint64> paymentOn(quint64 amount, const PeriodRate &rate, qint64 periods)
{
    if (amount == 0)
        return 0;
    if (rate.isZero())
        return qint64(dividedHalvesToEven(amount, quint64(periods)));
    const Quad perPeriod = quadOf(rate);
    const Quad grown = grownLessOne(perPeriod, periods);
    // A × r × (1 + r)^n ÷ ((1 + r)^n − 1), written so that an infinite power gives A × r.
    const Quad estimate = Quad(amount) * perPeriod * (1 + 1 / grown);
    // 2^63 less a margin far wider than the estimate's error: a payment this large has no use.
    if (!(estimate < Quad(mostCents) * Quad(0.999)))
        return std::nullopt;
    const auto whole = static_cast<qint64>(estimate);
    const Quad fraction = estimate - Quad(whole);
    // The estimate's relative error stays below 2^-95 for any term up to 2^15 periods, and below
    // 2^-92 up to 2^18 (a loan of 2730 years paid weekly has 141,960): the rounding errors of the
    // rate and of each squaring, doubled at each squaring.
    const Quad tolerance = estimate * Quad(0x1p-80) + Quad(0x1p-100);
    const Quad fromHalf = fraction - Quad(0.5);
    if (fromHalf > tolerance)
        return whole + 1;
    if (fromHalf < -tolerance)
        return whole;
    return exactPayment(amount, rate, periods);
}

} // namespace

std::optional<Cents> levelPaymentOf(const Loan &loan)
{
    if (loan.payments < 1 || loan.annualRate.significand < 0)
        return std::nullopt;
    if (isAccelerated(loan.period)) {
        const std::optional<Cents> monthly = levelPaymentOf(loan.withPeriod(PaymentPeriod::Monthly));
        if (!monthly)
            return std::nullopt;
        return Cents(dividedHalvesToEven(monthly->count, qint64(sharesOfMonthlyPayment(loan.period))));
    }
    const std::optional<qint64> payment = paymentOn(magnitude(loan.amount), loan.periodRate(), loan.payments);
    if (!payment)
        return std::nullopt;
    return Cents(loan.amount.count < 0 ? -*payment : *payment);
}

std::optional<Cents> largestAmountWithin(const Loan &loan, Cents budget)
{
    // The payments of an accelerated loan are not a level payment over its own term.
    Q_ASSERT(!isAccelerated(loan.period));
    if (loan.payments < 1 || loan.annualRate.significand < 0 || budget.count < 0)
        return std::nullopt;
    const PeriodRate rate = loan.periodRate();
    const auto within = [&](qint64 amount) {
        const std::optional<qint64> payment = paymentOn(quint64(amount), rate, loan.payments);
        // A payment too large to hold is beyond any budget.
        return payment && *payment <= budget.count;
    };

    // The payment is the amount times a factor, rounded: the amounts within the budget are those
    // below (budget + ½) ÷ factor, which gives the answer to within a cent or two. The payments
    // themselves then decide it, cent by cent.
    Quad factor = 1 / Quad(loan.payments);
    if (!rate.isZero()) {
        const Quad perPeriod = quadOf(rate);
        factor = perPeriod * (1 + 1 / grownLessOne(perPeriod, loan.payments));
    }
    const Quad guess = (Quad(budget.count) + Quad(0.5)) / factor;
    const qint64 start = guess >= Quad(mostCents) ? mostCents : guess > 0 ? static_cast<qint64>(guess) : 0;

    // From the guess, steps that double until they bracket the answer: `low` within the budget
    // and `high` beyond it. An amount of 0 pays 0, within every budget.
    qint64 low = start;
    qint64 high = start;
    qint64 step = 1;
    if (within(start)) {
        do {
            low = high;
            if (low == mostCents)
                return std::nullopt;
            high = low + std::min(step, mostCents - low);
            step = std::min(step * 2, mostCents / 2);
        } while (within(high));
    } else {
        do {
            high = low;
            low = high - std::min(step, high);
            step = std::min(step * 2, mostCents / 2);
        } while (!within(low));
    }
    // Then halving, which the payment's never decreasing with the amount makes exact.
    while (high - low > 1) {
        const qint64 middle = low + (high - low) / 2;
        (within(middle) ? low : high) = middle;
    }
    return Cents(low);
}
