// SPDX-License-Identifier: GPL-3.0-or-later
#include "monthly_costs.h"

#include "period_rate.h"

#include <QCoreApplication>
#include <QtNumeric>

#include <algorithm>

namespace {

constexpr qsizetype monthsPerYear = 12;

} // namespace

Cents monthlyChargeOf(const CostFigure &yearly, Cents base)
{
    if (!yearly.percent)
        return Cents(dividedHalvesToEven(yearly.money.count, qint64(monthsPerYear)));
    // A percent a year charged monthly is worked out as a month's interest is: base × percent ÷
    // 1200, exactly, rounded once. Of a base of at least 0 at 100 % at most, it fits.
    Q_ASSERT(base.count >= 0);
    const std::optional<Cents> charge = PeriodRate{*yearly.percent, int(monthsPerYear)}.interestOn(base);
    Q_ASSERT(charge);
    return charge.value_or(Cents());
}

QString messageOf(CostsProblem problem)
{
    switch (problem) {
    case CostsProblem::AmountBelowZero:
        return QCoreApplication::translate("MonthlyCosts",
                                           "Monthly costs are worked out for an amount borrowed of at least 0.");
    case CostsProblem::TooLarge:
        return QCoreApplication::translate("MonthlyCosts",
                                           "With these costs the loan is too large for a schedule in whole cents.");
    case CostsProblem::NotPaidMonthly:
        return QCoreApplication::translate("MonthlyCosts",
                                           "Monthly costs ride beside a loan paid monthly: choose monthly payments "
                                           "to see them.");
    }
    Q_UNREACHABLE();
}

Outcome<MonthlyCosts, CostsProblem> MonthlyCosts::of(const HomeCosts &costs, const LoanSchedule &schedule,
                                                     const LoanSchedule &withoutExtras)
{
    // A loan below 0 is repaid by payments below 0: there is no home whose costs could ride on it.
    if (schedule.amount() < Cents())
        return CostsProblem::AmountBelowZero;
    // Each payment carries a month's costs.
    if (schedule.loan().period != PaymentPeriod::Monthly)
        return CostsProblem::NotPaidMonthly;
    Q_ASSERT(!costs.propertyTax.isPercent() || costs.homeValue);

    MonthlyCosts monthly;
    monthly.m_given = costs;
    monthly.m_propertyTax = monthlyChargeOf(costs.propertyTax, costs.homeValue.value_or(Cents()));
    monthly.m_homeInsurance = monthlyChargeOf(CostFigure{costs.homeInsurance, std::nullopt}, Cents());
    monthly.m_mortgageInsurance = monthlyChargeOf(costs.mortgageInsurance, schedule.amount());
    if (monthly.m_mortgageInsurance > Cents())
        monthly.m_insuranceEnd = ::insuranceEnd(schedule, withoutExtras, costs.homeValue, costs.cancelAt80);
    monthly.m_payments = qsizetype(schedule.months().size());
    monthly.m_firstYearMonths = schedule.firstYearMonths();
    monthly.m_firstYear = schedule.yearNumber(0);

    // Every figure is at least 0 (a loan of at least 0 is repaid by payments of at least 0), so
    // where everything paid over the loan fits, every month's, year's and the totals' sums fit too,
    // and they are worked out unchecked.
    qint64 eachMonth = 0;
    qint64 allMonths = 0;
    qint64 insurance = 0;
    qint64 everything = 0;
    if (qAddOverflow(monthly.m_propertyTax.count, monthly.m_homeInsurance.count, &eachMonth)
        || qAddOverflow(eachMonth, costs.hoaDues.count, &eachMonth)
        || qMulOverflow(eachMonth, qint64(monthly.m_payments), &allMonths)
        || qMulOverflow(monthly.m_mortgageInsurance.count, qint64(monthly.paymentsWithInsurance()), &insurance)
        || qAddOverflow(allMonths, insurance, &everything)
        || qAddOverflow(everything, schedule.totals().paid().count, &everything))
        return CostsProblem::TooLarge;
    return monthly;
}

CostFigures MonthlyCosts::over(qsizetype first, qsizetype last, const ScheduleFigures &figures) const
{
    const qint64 months = last - first + 1;
    const qint64 insured = std::max<qint64>(0, std::min(last, paymentsWithInsurance()) - first + 1);
    CostFigures costs;
    costs.taxesAndInsurance = Cents(taxesAndInsurance().count * months);
    costs.mortgageInsurance = Cents(m_mortgageInsurance.count * insured);
    costs.hoaDues = Cents(hoaDues().count * months);
    costs.monthlyCost = Cents(figures.paid().count + costs.taxesAndInsurance.count + costs.mortgageInsurance.count
                              + costs.hoaDues.count);
    return costs;
}

CostFigures MonthlyCosts::month(qsizetype number, const ScheduleFigures &figures) const
{
    Q_ASSERT(number >= 1 && number <= m_payments);
    return over(number, number, figures);
}

CostFigures MonthlyCosts::year(qsizetype index, const ScheduleFigures &figures) const
{
    const qsizetype first = index == 0 ? 1 : m_firstYearMonths + (index - 1) * monthsPerYear + 1;
    const qsizetype last = std::min(index == 0 ? m_firstYearMonths : first + monthsPerYear - 1, m_payments);
    Q_ASSERT(index >= 0 && first <= last);
    return over(first, last, figures);
}

CostFigures MonthlyCosts::totals(const ScheduleFigures &figures) const
{
    return over(1, m_payments, figures);
}

CostFigures MonthlyCosts::line(const LoanSchedule::Line &line) const
{
    switch (line.kind) {
    case LoanSchedule::LineKind::Month:
        return month(line.number, line.figures);
    case LoanSchedule::LineKind::YearSubtotal:
        return year(line.number - m_firstYear, line.figures);
    case LoanSchedule::LineKind::Total:
        return totals(line.figures);
    }
    Q_UNREACHABLE();
}
