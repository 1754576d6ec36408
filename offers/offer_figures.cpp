// SPDX-License-Identifier: GPL-3.0-or-later
#include "offer_figures.h"

#include "apr_timing.h"
#include "period_rate.h"

#include <QtNumeric>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Money beyond 64 bits on the way to a figure that fits them.
__extension__ using WideInt = __int128;

std::optional<Cents> added(Cents a, Cents b)
{
    qint64 sum = 0;
    if (qAddOverflow(a.count, b.count, &sum))
        return std::nullopt;
    return Cents(sum);
}

std::optional<Cents> subtracted(Cents a, Cents b)
{
    qint64 difference = 0;
    if (qSubOverflow(a.count, b.count, &difference))
        return std::nullopt;
    return Cents(difference);
}

// The fields an offer's and the current loan's own figures are read from.
OfferField rateField(const Offer &offer)
{
    return offer.isCurrentLoan ? OfferField::CurrentRate : OfferField::Rate;
}

OfferField termField(const Offer &offer)
{
    return offer.isCurrentLoan ? OfferField::CurrentPaymentsLeft : OfferField::Years;
}

Refusal refused(OfferField field, RefusalReason reason)
{
    return Refusal{field, reason, {}};
}

// A decimal percent as a fraction, for the search's first guess only: in double, whose pow() is
// many times quicker than long double's.
long double fractionOf(DecimalRate percent)
{
    return static_cast<long double>(percent.significand * std::pow(10.0, percent.exponent - 2));
}

// The points as money: amount × points ÷ 100, rounded once to the cent with halves to the even
// cent, exactly as a month's interest is (a "rate" of the points over one period a year). The
// product of two typed decimals is exact; only its last rounding is a choice, and the schedule's is
// the program's one rounding of money.
std::optional<Cents> pointsCostOf(const Offer &offer)
{
    return PeriodRate{offer.points, 1}.interestOn(offer.amount);
}

// Interest paid at closing for the days from the closing to a month before the first payment
// (negative when that date comes first), the per-day interest rounded to the cent.
std::optional<Cents> prepaidInterestOf(const Offer &offer, const SharedTerms &terms)
{
    if (offer.isCurrentLoan)
        return Cents(0);
    const std::optional<Cents> perDay = PeriodRate{offer.annualRate, 365}.interestOn(offer.amount);
    if (!perDay)
        return std::nullopt;
    const qint64 days = terms.closing.daysTo(terms.firstPayment.addMonths(-1));
    qint64 interest = 0;
    if (qMulOverflow(perDay->count, days, &interest))
        return std::nullopt;
    return Cents(interest);
}

// The rate found, as a percent rounded to the method's decimals, and the search's evaluations.
struct Apr
{
    RoundedPercent percent;
    int evaluations = 0;
};

std::optional<Apr> aprOf(const std::optional<RoundedPercent> &shown, int evaluations)
{
    if (!shown)
        return std::nullopt;
    return Apr{*shown, evaluations};
}

// Equal payments in a row: the schedule's level payments, then its last.
struct EqualPayments
{
    Cents amount;
    // The first one's index in the schedule's months, and how many there are.
    qint32 firstMonth = 0;
    qint32 count = 0;
};

std::vector<EqualPayments> equalPaymentsOf(const LoanSchedule &schedule)
{
    const std::vector<ScheduleFigures> &months = schedule.months();
    std::vector<EqualPayments> runs;
    for (std::size_t month = 0; month < months.size();) {
        const Cents amount = months[month].payment;
        std::size_t end = month + 1;
        while (end < months.size() && months[end].payment == amount)
            ++end;
        runs.push_back(EqualPayments{amount, qint32(month), qint32(end - month)});
        month = end;
    }
    return runs;
}

// The US APR: monthly unit periods, the first payment a regular month away where the rules allow
// it (the current loan's next payment always is), every payment of the schedule one month after
// the one before; 12 × the monthly rate.
std::optional<Apr> unitedStatesApr(const Offer &offer, const LoanSchedule &schedule, Cents financed,
                                   const SharedTerms &terms)
{
    const UnitPeriodTime first = offer.isCurrentLoan
        ? UnitPeriodTime{1, 0, 30}
        : firstPaymentTime(terms.closing, terms.firstPayment, offer.termMonths);
    std::vector<UnitPeriodPayment> payments;
    for (const EqualPayments &run : equalPaymentsOf(schedule)) {
        payments.push_back(UnitPeriodPayment{
            static_cast<long double>(run.amount.count),
            UnitPeriodTime{first.periods + run.firstMonth, first.oddDays, first.fractionDays}, run.count});
    }
    const auto solved =
        solveUnitPeriodRate(static_cast<long double>(financed.count), payments, fractionOf(offer.annualRate) / 12);
    if (!solved)
        return std::nullopt;
    return aprOf(shownUnitPeriodRate(static_cast<long double>(financed.count), payments, solved->rate, 12 * 100,
                                     decimalsOf(terms.aprMethod)),
                 solved->evaluations);
}

// The payments in as few entries as both their amounts and their times in years allow: a run of
// equal payments split where the length of the years they are counted in changes.
std::vector<DatedAmount> datedPayments(const std::vector<EqualPayments> &equal,
                                       const std::vector<MonthlyYearFractions> &times)
{
    std::vector<DatedAmount> payments;
    payments.reserve(equal.size() + times.size());
    auto time = times.begin();
    // The month `time` starts at.
    qint32 timeStart = 0;
    for (const EqualPayments &run : equal) {
        const qint32 end = run.firstMonth + run.count;
        for (qint32 month = run.firstMonth; month < end;) {
            while (timeStart + time->count <= month) {
                timeStart += time->count;
                ++time;
            }
            const qint32 count = std::min(end, timeStart + time->count) - month;
            YearFraction first = time->first;
            first.months += month - timeStart;
            payments.push_back(DatedAmount{static_cast<long double>(run.amount.count), first, count});
            month += count;
        }
    }
    return payments;
}

// The European APRC: the amount financed at the closing, each payment at its time in years.
std::optional<Apr> europeanApr(const Offer &offer, const LoanSchedule &schedule, Cents financed,
                               const SharedTerms &terms)
{
    const auto count = qint32(schedule.months().size());
    // The current loan's next payment is a month away, and every one after it a month more.
    const std::vector<MonthlyYearFractions> times = offer.isCurrentLoan
        ? std::vector{MonthlyYearFractions{YearFraction{1, 0, 365}, count}}
        : yearRunsOfMonthlyPayments(terms.closing, schedule.firstPayment(), count);
    const std::vector<DatedAmount> payments = datedPayments(equalPaymentsOf(schedule), times);
    const DatedAmount advance{static_cast<long double>(financed.count), YearFraction{}};
    // The loan's own rate compounded over a year's 12 months, by squaring rather than pow().
    const long double monthly = 1 + fractionOf(offer.annualRate) / 12;
    const long double twoMonths = monthly * monthly;
    const long double fourMonths = twoMonths * twoMonths;
    const long double guess = fourMonths * fourMonths * fourMonths - 1;
    const auto solved = solveAnnualRate(std::span(&advance, 1), payments, guess);
    if (!solved)
        return std::nullopt;
    return aprOf(shownAnnualRate(std::span(&advance, 1), payments, solved->rate, decimalsOf(terms.aprMethod)),
                 solved->evaluations);
}

// ⌊dividend ÷ divisor⌋ for a divisor above 0.
WideInt flooredQuotient(WideInt dividend, WideInt divisor)
{
    const WideInt quotient = dividend / divisor;
    return dividend % divisor < 0 ? quotient - 1 : quotient;
}

// interest ÷ amount as a percent to 3 decimals, halves up, exactly.
std::optional<RoundedPercent> totalInterestPercentOf(Cents interest, Cents amount)
{
    Q_ASSERT(amount.count > 0);
    constexpr int decimals = 3;
    // interest × 100 × 10^3 ÷ amount, plus a half, rounded down.
    const WideInt units = flooredQuotient(WideInt(interest.count) * 200'000 + amount.count, WideInt(amount.count) * 2);
    if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return RoundedPercent{static_cast<qint64>(units), decimals};
}

std::optional<KeptFigures> keptFiguresOf(const LoanSchedule &schedule, Cents paidAtClosing, qint32 keepMonths)
{
    const std::vector<ScheduleFigures> &months = schedule.months();
    const auto monthsPaid = qint32(months.size());
    KeptFigures kept;
    kept.months = std::min(keepMonths, monthsPaid);
    kept.wholeTerm = keepMonths >= monthsPaid;
    // The payments and principal of a schedule's months each add up to its totals, which fit.
    qint64 payments = 0;
    qint64 principal = 0;
    for (qint32 month = 0; month < kept.months; ++month) {
        payments += months[std::size_t(month)].payment.count;
        principal += months[std::size_t(month)].principal.count;
    }
    kept.principal = Cents(principal);
    const std::optional<Cents> paid = added(paidAtClosing, Cents(payments));
    if (!paid)
        return std::nullopt;
    kept.paid = *paid;
    const std::optional<Cents> cost = subtracted(*paid, kept.principal);
    if (!cost)
        return std::nullopt;
    kept.cost = *cost;
    return kept;
}

} // namespace

Outcome<OfferFigures, Refusal> workOutOffer(const Offer &offer, const SharedTerms &terms)
{
    OfferFigures figures;
    figures.offer = offer;
    figures.loan = Loan::monthly(offer.amount, offer.annualRate, offer.termMonths, terms.firstPayment)
                       .roundingInterest(terms.interestRounding);
    if (terms.firstPayment > figures.loan.latestFirstPayment())
        return refused(termField(offer), RefusalReason::PastYear9999);

    auto schedule = LoanSchedule::amortize(figures.loan);
    // At a rate so high that the payment or the balance outgrows 64 bits of cents, or an amount
    // near their limit: said beside the rate, which is what usually brings it about.
    if (const LoanSchedule::Problem *problem = schedule.problem())
        return Refusal{rateField(offer), RefusalReason::CannotRepay, *problem};
    figures.schedule = std::make_shared<const LoanSchedule>(std::move(schedule).value());
    figures.monthlyPayment = figures.schedule->levelPayment();

    const std::optional<Cents> pointsCost = pointsCostOf(offer);
    if (!pointsCost)
        return refused(OfferField::Points, RefusalReason::TooLarge);
    figures.pointsCost = *pointsCost;
    const std::optional<Cents> prepaid = prepaidInterestOf(offer, terms);
    if (!prepaid)
        return refused(rateField(offer), RefusalReason::TooLarge);
    figures.prepaidInterest = *prepaid;

    std::optional<Cents> closing = added(figures.pointsCost, offer.fees);
    closing = closing ? added(*closing, offer.otherCosts) : std::nullopt;
    closing = closing ? added(*closing, figures.prepaidInterest) : std::nullopt;
    if (!closing)
        return refused(OfferField::WholeOffer, RefusalReason::TooLarge);
    figures.paidAtClosing = *closing;

    // Nothing financed: blamed on the fees where they alone take the amount, else on the points.
    const OfferField chargesField = offer.fees >= offer.amount ? OfferField::Fees : OfferField::Points;
    std::optional<Cents> financed = subtracted(offer.amount, figures.pointsCost);
    financed = financed ? subtracted(*financed, offer.fees) : std::nullopt;
    financed = financed ? subtracted(*financed, figures.prepaidInterest) : std::nullopt;
    if (!financed || financed->count <= 0)
        return refused(chargesField, RefusalReason::NothingFinanced);
    figures.amountFinanced = *financed;

    const std::optional<Apr> apr = terms.aprMethod == AprMethod::UnitedStates
        ? unitedStatesApr(offer, *figures.schedule, figures.amountFinanced, terms)
        : europeanApr(offer, *figures.schedule, figures.amountFinanced, terms);
    if (!apr)
        return refused(OfferField::WholeOffer, RefusalReason::NoRateSolves);
    figures.apr = apr->percent;
    figures.aprEvaluations = apr->evaluations;

    const std::optional<KeptFigures> kept = keptFiguresOf(*figures.schedule, figures.paidAtClosing, terms.keepMonths);
    const std::optional<Cents> totalInterest = added(figures.schedule->totals().interest, figures.prepaidInterest);
    const std::optional<RoundedPercent> interestPercent =
        totalInterest ? totalInterestPercentOf(*totalInterest, offer.amount) : std::nullopt;
    if (!kept || !interestPercent)
        return refused(OfferField::WholeOffer, RefusalReason::TooLarge);
    figures.kept = *kept;
    figures.totalInterest = *totalInterest;
    figures.totalInterestPercent = *interestPercent;
    return figures;
}
