// SPDX-License-Identifier: GPL-3.0-or-later
#include "period_comparison.h"

#include "bidi_text.h"
#include "loan_words.h"
#include "regional_wording.h"

#include <QCoreApplication>

namespace {

// This counts months from year 0 so a difference between dates is a count of calendar months: May
// 2051 is 24,616 and December 2046 is 24,563, which are 53 months apart.
qint64 monthIndexOf(QDate date)
{
    return qint64(date.year()) * 12 + date.month() - 1;
}

} // namespace

Outcome<PeriodComparison, LoanSchedule::Problem> compareWithMonthly(const LoanSchedule &plain)
{
    Q_ASSERT(plain.isDated() && plain.loan().period != PaymentPeriod::Monthly);
    // The monthly loan is amortized afresh from the same loan with only its period changed. Its
    // problem, if any, is returned instead of a comparison.
    const auto monthly = LoanSchedule::amortize(plain.loan().withPeriod(PaymentPeriod::Monthly));
    if (const LoanSchedule::Problem *problem = monthly.problem())
        return *problem;
    PeriodComparison comparison;
    comparison.period = plain.loan().period;
    comparison.payoff = plain.lastPaymentDate();
    comparison.monthlyPayoff = monthly->lastPaymentDate();
    // Monthly less the period gives a positive count when the period's last payment falls in an
    // earlier month.
    comparison.monthsSooner = monthIndexOf(comparison.monthlyPayoff) - monthIndexOf(comparison.payoff);
    // Each magnitude fits a qint64, so their difference does.
    comparison.interestSaved =
        Cents(qint64(magnitude(monthly->totals().interest)) - qint64(magnitude(plain.totals().interest)));
    return comparison;
}

QString comparisonInWords(const PeriodComparison &comparison, const QLocale &locale)
{
    // Gaps are always worded as a term of months, whatever the compared loan's period.
    const auto months = [&locale](qint64 count) {
        return termInWords(PaymentCount(count), PaymentPeriod::Monthly, locale);
    };
    QString when;
    // A negative count is negated before wording, so the words always receive a positive count and
    // "later" carries the direction.
    if (comparison.monthsSooner > 0)
        when = QCoreApplication::translate("PeriodComparison", "%1 sooner").arg(months(comparison.monthsSooner));
    else if (comparison.monthsSooner < 0)
        when = QCoreApplication::translate("PeriodComparison", "%1 later").arg(months(-comparison.monthsSooner));
    else
        when = QCoreApplication::translate("PeriodComparison", "in the same month as paying monthly");

    const RegionalWording wording(locale);
    const Cents saved = comparison.interestSaved;
    QString interest;
    // A saving below zero is shown as its positive amount under "costing more", so no minus sign
    // reaches the money text.
    if (saved > Cents())
        interest = QCoreApplication::translate("PeriodComparison", "saving %1 of interest")
                       .arg(isolated(wording.moneyText(saved)));
    else if (saved < Cents())
        interest = QCoreApplication::translate("PeriodComparison", "costing %1 more interest")
                       .arg(isolated(wording.moneyText(Cents(-saved.count))));
    else
        interest = QCoreApplication::translate("PeriodComparison", "at the same interest");

    // The sentence has four parts: the period's name, the month of its last payment, how its
    // timing compares, and the interest.
    return leftToRightSentence(
        QCoreApplication::translate("PeriodComparison", "%1: paid off in %2 (%3), %4.")
            .arg(periodName(comparison.period), isolated(monthAndYear(comparison.payoff, locale)), when, interest));
}
