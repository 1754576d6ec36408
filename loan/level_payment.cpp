// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_payment.h"

#include <gmpxx.h>

#include <cmath>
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

// The payment on an amount of at least 0 cents where the power is so large that it pays the
// interest X = A × r and too little more to reach a rounding boundary: what it pays beyond the
// interest, δ = X ÷ ((1 + r)^n − 1), is more than 0 and less than the way from X to the next
// half cent up. It then rounds as X does, and from an exact half up. `grown`, the estimate of
// (1 + r)^n − 1 in double or quadruple precision, is within 2^-30 of it. Nothing where the
// power is not that large, or the interest's fraction does not fit 128 bits.
//
// Over a very long term, where the balance hardly falls, a payment recast again and again can lie
// at a half cent of interest every time, which the estimates cannot tell from a tie and the
// whole-number powers would take milliseconds each to decide.
template<typename Float>
std::optional<qint64> paymentBeyondInterest(quint64 amount, const PeriodRate &rate, Float grown)
{
    __extension__ using WideInt = __int128;
    const int exponent = rate.annualPercent.exponent;
    if (exponent > 9 || exponent < -18 || rate.annualPercent.significand <= 0)
        return std::nullopt;
    // X = numerator ÷ denominator exactly: below 2^64 × 2^30 × 2^30 and 2^16 × 2^60.
    WideInt numerator = WideInt(amount) * rate.annualPercent.significand;
    WideInt denominator = rate.divisor();
    for (int power = 0; power < std::abs(exponent); ++power)
        (exponent > 0 ? numerator : denominator) *= 10;
    WideInt whole = numerator / denominator;
    const WideInt rest = numerator % denominator;
    // δ = numerator ÷ (denominator × grown) stays below `room` ÷ (2 × denominator), the way to the
    // next half cent up, where 2 × numerator < grown × room: asked with room to spare for the
    // estimate's error. From an exact half that way is a whole cent.
    const bool belowHalf = 2 * rest < denominator;
    const WideInt room = 2 * rest == denominator ? denominator : (belowHalf ? 1 : 3) * denominator - 2 * rest;
    if (!(Float(numerator) * 4 < grown * Float(room)))
        return std::nullopt;
    if (!belowHalf)
        ++whole;
    if (whole > mostCents)
        return std::nullopt;
    return static_cast<qint64>(whole);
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
    if (const std::optional<qint64> payment = paymentBeyondInterest(amount, rate, grown))
        return payment;
    return exactPayment(amount, rate, periods);
}

// The payment on an amount of at least 0 cents, from a double-precision estimate with `grown`, the
// estimate of (1 + r)^n − 1 as expm1(n × log1p(r)). Nothing where the estimate lies too close to a
// half cent to tell which cent it is, or is too large to tell cents apart.
//
// Its relative error: r and its logarithm are rounded a few times, and the product with n once;
// expm1(x) magnifies the relative error of its argument at most x + 1 times (x < 710, beyond which
// the power is infinite and adds nothing to 1). With log1p() and expm1() within a unit or two in the
// last place, as C libraries give them, that stays below 5,000 units of 2^-53, about 2^-40. The
// tolerance is 2^-32: 256 times that.
std::optional<qint64> estimatedPaymentOn(quint64 amount, double perPeriod, double grown)
{
    const double estimate = double(amount) * perPeriod * (1 + 1 / grown);
    // Below 2^52 a double still tells fractions of a cent apart (and this is false for a NaN).
    if (!(estimate >= 0 && estimate < 0x1p52))
        return std::nullopt;
    const auto whole = static_cast<qint64>(estimate);
    const double fromHalf = estimate - double(whole) - 0.5;
    const double tolerance = estimate * 0x1p-32 + 0x1p-40;
    if (fromHalf > tolerance)
        return whole + 1;
    if (fromHalf < -tolerance)
        return whole;
    return std::nullopt;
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

LevelPayments::LevelPayments(const PeriodRate &rate)
    : m_rate(rate)
{
    // A double holds every power of ten up to 10^22 exactly, and a significand of nine digits.
    constexpr int exactTens = 22;
    const int exponent = rate.annualPercent.exponent;
    if (rate.annualPercent.significand <= 0 || exponent > exactTens || exponent < -exactTens)
        return;
    double tens = 1;
    for (int power = 0; power < std::abs(exponent); ++power)
        tens *= 10;
    const double significand = rate.annualPercent.significand;
    const double perPeriod = (exponent >= 0 ? significand * tens : significand / tens) / double(rate.divisor());
    // Far from the ends of the range, where every rounding keeps its relative error.
    if (perPeriod < 0x1p-60 || perPeriod > 0x1p60)
        return;
    m_perPeriod = perPeriod;
    m_logGrowth = std::log1p(perPeriod);
}

std::optional<Cents> LevelPayments::of(Cents balance, qint64 periods) const
{
    if (periods < 1 || periods > std::numeric_limits<qint16>::max() || m_rate.annualPercent.significand < 0)
        return std::nullopt;
    const quint64 amount = magnitude(balance);
    std::optional<qint64> payment;
    // Amounts up to 2^53 cents are exact in a double.
    if (m_perPeriod > 0 && amount > 0 && amount <= (quint64(1) << 53)) {
        const double grown = std::expm1(double(periods) * m_logGrowth);
        payment = estimatedPaymentOn(amount, m_perPeriod, grown);
        if (!payment)
            payment = paymentBeyondInterest(amount, m_rate, grown);
    }
    if (!payment)
        payment = paymentOn(amount, m_rate, periods);
    if (!payment)
        return std::nullopt;
    return Cents(balance.count < 0 ? -*payment : *payment);
}
