// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line_table.h"
#include "money.h"
#include "outcome.h"
#include "payment_table.h"
#include "regional_wording.h"

#include <QLocale>
#include <QString>

#include <optional>

// "I can pay 1,500 a month: how much can I borrow?" For each rate of a result list, the largest
// loan in whole cents whose exact level payment (levelPaymentOf()) stays within the budget. Other
// monthly costs (taxes, insurance, dues) are taken from the budget first, as a lender counts them
// in the monthly housing payment: the payment and the costs together stay within the budget.

// Why a monthly budget gives no amounts, in the order of the checks.
enum class BudgetProblem {
    // The text is not an amount in the regional format.
    NotAnAmount,
    // 0 or less, or less than a cent once taken to whole cents.
    TooSmall,
    // More than any monthly payment the result list shows.
    TooLarge,
    // At the list's first rate, where a budget repays the most, the amount has more cents than
    // the program can hold.
    AmountTooLarge,
    // The other monthly costs are not an amount in the regional format, or are below 0.
    CostsNotAnAmount,
    // The other monthly costs are finer than a cent.
    CostsFinerThanACent,
    // The other monthly costs leave less than a cent of the budget.
    CostsTakeTheBudget,
};

QString messageOf(BudgetProblem problem);

// The fields a budget is read from, and the one each problem is shown beside.
enum class BudgetField { Budget, OtherCosts };
BudgetField fieldOf(BudgetProblem problem);

// Reads a monthly budget as the loan amount is read (the whole text, in the regional format of
// `locale`) and takes it to whole cents, halves to even, as money is shown. Gives the budget, or
// why it is not one (NotAnAmount, TooSmall or TooLarge).
Outcome<Cents, BudgetProblem> readBudget(const QString &text, const QLocale &locale);

// Reads the other monthly costs as the schedule window's money fields are read (field_reading.h):
// an amount of at least 0 in whole cents, exactly as typed; an empty field is none. Gives the
// costs, or why they are not an amount (CostsNotAnAmount, CostsFinerThanACent, or
// CostsTakeTheBudget for an amount beyond what cents hold, which no budget leaves room for).
Outcome<Cents, BudgetProblem> readOtherCosts(const QString &text, const QLocale &locale);

// What the window says of the costs taken from the budget: "after $350.00 of other monthly costs".
QString afterOtherCosts(Cents costs, const QLocale &locale);

// The monthly payment, in whole cents, that the result list shows for a loan of `amount` at the
// rate over the term: the amount goes through presentValueOf() and monthlyPayment() exactly as a
// typed amount does. Nothing when the payment does not fit a CurrencyValue. It never decreases as
// the amount grows, since every step on the way (the float, the payment, both roundings) keeps order.
std::optional<Cents> shownPayment(float annualRatePercent, qint16 months, Cents amount);

// The largest amount A of at least 0 whose exact level payment at the rate's decimal over the term
// is at most the budget, while A + 1 cent's is more, for a budget of at least 0; nothing when even
// the largest amount a Cents holds stays within the budget, so that the answer is too large to show.
std::optional<Cents> largestAffordableAmount(float annualRatePercent, qint16 months, Cents budget);

// The budget's amount for every rate of a result list, in the list's order and over its term,
// worded only when asked for, like the list's own lines: "At 5.5%, $1,500.00 a month for 30 years
// repays $264,183.52"; with other monthly costs, "At 5.5%, $1,500.00 a month for 30 years, after
// $350.00 of other monthly costs, repays $202,540.13".
class AffordableTable : public LineTable
{
public:
    // Checks the budget (TooSmall, TooLarge), that the other monthly costs (at least 0) leave some
    // of it (CostsTakeTheBudget), and that the amount at the first rate can be shown.
    static Outcome<AffordableTable, BudgetProblem> make(PaymentTable rates, Cents budget, const QLocale &locale,
                                                        Cents otherCosts = Cents());

    qsizetype lineCount() const override { return m_rates.lineCount(); }
    float rate(qsizetype line) const { return m_rates.rate(line); }
    // Nothing when the amount at this rate is too large to show; make() has checked the first
    // line, and every later rate is higher, so that only a rounding in the last bits could make
    // such a line, which then says so.
    std::optional<Cents> amount(qsizetype line) const;
    QString line(qsizetype line) const override;

    Cents budget() const { return m_budget; }
    Cents otherCosts() const { return m_otherCosts; }
    // What the budget leaves for the loan's payment once the other costs are taken from it.
    Cents paymentBudget() const { return Cents(m_budget.count - m_otherCosts.count); }
    qint16 termMonths() const { return m_rates.termMonths(); }

    // One record per line: the rate as the line shows it and as the list stepped it, the budget,
    // the other monthly costs where there are any, the years, the amount in whole cents (empty
    // where it is too large to show) and the line.
    QStringList csvHeader() const override;
    QStringList csvRecord(qsizetype line, const CsvForm &form) const override;

private:
    AffordableTable(PaymentTable rates, Cents budget, Cents otherCosts, const QLocale &locale);
    QString wordedLine(float rate, std::optional<Cents> amount) const;

    PaymentTable m_rates;
    Cents m_budget;
    Cents m_otherCosts;
    RegionalWording m_wording;
    // The rate as the line shows it, with a decimal point, for the CSV records.
    RegionalWording m_plainWording;
    // What every line says the same way: the budget "$1,500.00 a month for 30 years", and the
    // costs taken from it.
    QString m_budgetAndTerm;
    QString m_plainBudget;
    QString m_plainOtherCosts;
    QString m_plainYears;
};
