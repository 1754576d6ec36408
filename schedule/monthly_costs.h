// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "home_costs.h"
#include "loan_schedule.h"
#include "mortgage_insurance.h"
#include "outcome.h"

#include <QString>

#include <optional>

// What a home loan really costs each month: the schedule's payment with the property tax, the home
// insurance, the HOA dues and the mortgage insurance that come with it. The costs ride beside the
// loan: the schedule's interest, principal and balance are as they are without them.
//
// A yearly cost is charged monthly as one twelfth, rounded to the cent with halves to the even
// cent, as the interest is; a percent is worked out from the decimal typed, and the twelfth of it
// rounded once: 1.2 % of 100,005.04 is 1,200.06048 a year and 100.01 a month, where the yearly
// figure rounded first, 1,200.06, would give 100.00. Every cost is the same each month except the
// mortgage insurance, which stops once (mortgage_insurance.h), so a month's, a year's or the
// totals' costs are worked out when asked for from a few numbers: nothing is stored per month.

// The costs of a month, a year's subtotal or the totals, in the order of their columns.
struct CostFigures
{
    // The property tax and the home insurance.
    Cents taxesAndInsurance;
    Cents mortgageInsurance;
    Cents hoaDues;
    // Everything paid: the payment, its extra and the costs.
    Cents monthlyCost;

    friend bool operator==(const CostFigures &, const CostFigures &) = default;
};

// One twelfth of a yearly cost, to the cent, halves to even: of its money, or of its percent of
// `base` (at least 0), exactly.
Cents monthlyChargeOf(const CostFigure &yearly, Cents base);

enum class CostsProblem {
    // The amount borrowed is below 0, which no home loan is.
    AmountBelowZero,
    // What is paid over the loan, costs and all, does not fit a qint64 in cents.
    TooLarge,
    // The loan is not paid monthly, while the costs are charged each month.
    NotPaidMonthly,
};

// The message the window shows for a problem.
QString messageOf(CostsProblem problem);

class MonthlyCosts
{
public:
    // The costs of `schedule`, the loan with the extras typed, beside `withoutExtras`, its original
    // schedule, which the automatic end of the mortgage insurance is measured on. A percent of the
    // home value needs one (as the fields are read); the mortgage insurance's percent is of the
    // amount borrowed.
    static Outcome<MonthlyCosts, CostsProblem> of(const HomeCosts &costs, const LoanSchedule &schedule,
                                                  const LoanSchedule &withoutExtras);

    // The costs as given.
    const HomeCosts &given() const { return m_given; }
    // What each cost charges a month; the mortgage insurance while it lasts.
    Cents propertyTax() const { return m_propertyTax; }
    Cents homeInsurance() const { return m_homeInsurance; }
    Cents hoaDues() const { return m_given.hoaDues; }
    Cents mortgageInsurance() const { return m_mortgageInsurance; }
    Cents taxesAndInsurance() const { return Cents(m_propertyTax.count + m_homeInsurance.count); }

    // When the mortgage insurance ends; nothing where none is charged (none given, or 0 a month).
    const std::optional<InsuranceEnd> &insuranceEnd() const { return m_insuranceEnd; }
    // How many payments carry the mortgage insurance.
    qsizetype paymentsWithInsurance() const { return m_insuranceEnd ? m_insuranceEnd->paymentsWith() : 0; }

    // Whether each column has anything to show: a cost charged on at least one payment.
    bool chargesTaxesAndInsurance() const { return taxesAndInsurance() > Cents(); }
    bool chargesMortgageInsurance() const { return paymentsWithInsurance() > 0; }
    bool chargesHoaDues() const { return hoaDues() > Cents(); }
    bool chargesAny() const { return chargesTaxesAndInsurance() || chargesMortgageInsurance() || chargesHoaDues(); }

    // The costs of payment `number` (from 1), whose schedule figures are `figures`.
    CostFigures month(qsizetype number, const ScheduleFigures &figures) const;
    // The costs of the schedule's year `index` (as years() counts them), whose subtotal is `figures`.
    CostFigures year(qsizetype index, const ScheduleFigures &figures) const;
    // The costs of every payment, beside the schedule's totals.
    CostFigures totals(const ScheduleFigures &figures) const;
    // The costs of a line of the schedule, whatever its kind.
    CostFigures line(const LoanSchedule::Line &line) const;

private:
    MonthlyCosts() = default;
    // The costs of payments `first` to `last` (from 1), which paid `figures`.
    CostFigures over(qsizetype first, qsizetype last, const ScheduleFigures &figures) const;

    HomeCosts m_given;
    Cents m_propertyTax;
    Cents m_homeInsurance;
    Cents m_mortgageInsurance;
    std::optional<InsuranceEnd> m_insuranceEnd;
    // The schedule's shape: its payments, and how its years count them.
    qsizetype m_payments = 0;
    qsizetype m_firstYearMonths = 12;
    int m_firstYear = 1;
};
