#include "loan_schedule.h"

#include "cent_interest.h"
#include "money.h"
#include "monthly_payment.h"
#include "payment_request.h"

#include <QtNumeric>

#include <limits>
#include <optional>

namespace {

constexpr qsizetype monthsPerYear = 12;
// Twelve months and their subtotal.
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

// Adds one month into a running sum; false when a figure would overflow.
bool addInto(ScheduleFigures &sum, const ScheduleFigures &month)
{
    sum.balance = month.balance;
    return add(sum.payment, month.payment, &sum.payment) && add(sum.interest, month.interest, &sum.interest)
        && add(sum.principal, month.principal, &sum.principal);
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
    case LoanSchedule::Problem::PaymentTooLarge:
        // The very problem the result list would report.
        return messageOf(RequestProblem::PaymentTooLarge);
    case LoanSchedule::Problem::TooLarge:
        return QStringLiteral("This loan is too large for a schedule in whole cents.");
    case LoanSchedule::Problem::BalanceOutgrows:
        return QStringLiteral("At this rate and term the payment, rounded to the cent, falls short of the interest, "
                              "and the balance grows too large for a schedule in whole cents.");
    }
    Q_UNREACHABLE();
}

std::variant<LoanSchedule, LoanSchedule::Problem> LoanSchedule::amortize(float annualRatePercent, qint16 months,
                                                                         float presentValue)
{
    if (months < 1)
        return Problem::NoMonths;
    const std::optional<CurrencyValue> payment = monthlyPayment(annualRatePercent, months, presentValue);
    if (!payment)
        return Problem::PaymentTooLarge;
    // A float times 100 is exact in a double, so the rounding sees the float's exact value.
    const std::optional<Cents> amount = toCents(-double(presentValue));
    if (!amount)
        return Problem::TooLarge;

    LoanSchedule schedule;
    schedule.m_annualRatePercent = annualRatePercent;
    schedule.m_monthlyRate = monthlyRateOf(annualRatePercent);
    schedule.m_termMonths = months;
    schedule.m_amount = *amount;
    schedule.m_levelPayment = wholeCents(*payment);
    schedule.m_months.reserve(std::size_t(months));
    schedule.m_years.reserve(std::size_t((months + monthsPerYear - 1) / monthsPerYear));

    Cents balance = *amount;
    // Figures that overflow while more is owed than was lent come from a balance that outgrew the loan.
    const auto overflow = [&balance, amount] {
        return magnitude(balance) > magnitude(*amount) ? Problem::BalanceOutgrows : Problem::TooLarge;
    };
    for (qsizetype number = 1; number <= months; ++number) {
        ScheduleFigures month;
        const std::optional<Cents> interest = monthlyInterest(balance, schedule.m_monthlyRate);
        Cents owed;
        if (!interest || interest->count == mostNegative || !add(balance, *interest, &owed))
            return overflow();
        month.interest = *interest;
        const bool last = number == months || settles(schedule.m_levelPayment, owed);
        month.payment = last ? owed : schedule.m_levelPayment;
        if (!subtract(month.payment, month.interest, &month.principal)
            || !subtract(owed, month.payment, &month.balance))
            return overflow();
        balance = month.balance;

        if ((number - 1) % monthsPerYear == 0)
            schedule.m_years.emplace_back();
        if (!addInto(schedule.m_years.back(), month) || !addInto(schedule.m_totals, month))
            return overflow();
        schedule.m_months.push_back(month);
        if (last)
            break;
    }
    return schedule;
}

qsizetype LoanSchedule::lineCount() const
{
    return qsizetype(m_months.size() + m_years.size()) + 1;
}

LoanSchedule::Line LoanSchedule::line(qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < lineCount());
    // Every year but the last has twelve months, so the lines before the last year come in
    // blocks of thirteen.
    const qsizetype lastYear = qsizetype(m_years.size()) - 1;
    const qsizetype year = std::min(index / linesPerYear, lastYear);
    const qsizetype within = index - year * linesPerYear;
    const qsizetype monthsThisYear = qsizetype(m_months.size()) - year * monthsPerYear;

    if (within < std::min(monthsThisYear, monthsPerYear)) {
        const qsizetype monthIndex = year * monthsPerYear + within;
        return {LineKind::Month, monthIndex + 1, m_months[std::size_t(monthIndex)]};
    }
    if (within == std::min(monthsThisYear, monthsPerYear))
        return {LineKind::YearSubtotal, year + 1, m_years[std::size_t(year)]};
    return {LineKind::Total, 0, m_totals};
}
