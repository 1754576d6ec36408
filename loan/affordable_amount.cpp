// SPDX-License-Identifier: GPL-3.0-or-later
#include "affordable_amount.h"

#include "bidi_text.h"
#include "field_reading.h"
#include "level_payment.h"
#include "loan_words.h"
#include "monthly_payment.h"
#include "number_reading.h"
#include "plain_numbers.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 mostCents = std::numeric_limits<qint64>::max();

// The largest budget: the largest payment the result list shows, in cents.
constexpr Cents largestBudget(qint64(PaymentTable::largestPayment) * 100);

// The amount of a count of cents as a double, the very one its decimal text ("264183.17") reads
// as, so that an amount typed into the window as the list shows it has the same payment.
double amountOf(Cents amount)
{
    // Up to 2^53 the count is exact in a double, and one correctly rounded division gives the
    // nearest double to the decimal.
    if (magnitude(amount) <= (quint64(1) << 53))
        return double(amount.count) / 100.0;
    // Beyond, the count itself would be rounded first; reading the decimal rounds once.
    const QByteArray text = plainCents(amount).toLatin1();
    double value = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), value);
    return value;
}

} // namespace

QString messageOf(BudgetProblem problem)
{
    switch (problem) {
    case BudgetProblem::NotAnAmount:
        return QStringLiteral("Please enter a valid amount for the monthly budget.");
    case BudgetProblem::TooSmall:
        return QStringLiteral("The monthly budget should be at least 0.01.");
    case BudgetProblem::TooLarge:
        return QStringLiteral("The monthly budget is too large.");
    case BudgetProblem::AmountTooLarge:
        return QStringLiteral("The amount this budget repays at the first rate is too large to show.");
    case BudgetProblem::CostsNotAnAmount:
        return QStringLiteral("Please enter the taxes, insurance and dues a month as an amount of at least 0, "
                              "or nothing.");
    case BudgetProblem::CostsFinerThanACent:
        return QStringLiteral("The taxes, insurance and dues a month are money in whole cents: enter at most two "
                              "decimals.");
    case BudgetProblem::CostsTakeTheBudget:
        return QStringLiteral("The taxes, insurance and dues a month take the whole budget: nothing is left to repay "
                              "a loan.");
    }
    Q_UNREACHABLE();
}

BudgetField fieldOf(BudgetProblem problem)
{
    switch (problem) {
    case BudgetProblem::NotAnAmount:
    case BudgetProblem::TooSmall:
    case BudgetProblem::TooLarge:
    case BudgetProblem::AmountTooLarge:
        return BudgetField::Budget;
    case BudgetProblem::CostsNotAnAmount:
    case BudgetProblem::CostsFinerThanACent:
    case BudgetProblem::CostsTakeTheBudget:
        return BudgetField::OtherCosts;
    }
    Q_UNREACHABLE();
}

Outcome<Cents, BudgetProblem> readBudget(const QString &text, const QLocale &locale)
{
    const std::optional<double> amount = readAmount(text, locale);
    if (!amount)
        return BudgetProblem::NotAnAmount;
    // Nothing for a number beyond what cents can hold, infinities included.
    const std::optional<Cents> cents = toCents(*amount);
    if (!cents)
        return *amount > 0 ? BudgetProblem::TooLarge : BudgetProblem::TooSmall;
    if (cents->count < 1)
        return BudgetProblem::TooSmall;
    if (*cents > largestBudget)
        return BudgetProblem::TooLarge;
    return *cents;
}

Outcome<Cents, BudgetProblem> readOtherCosts(const QString &text, const QLocale &locale)
{
    const Outcome<Cents, MoneyProblem> costs = readMoneyField(text.trimmed(), locale);
    if (const MoneyProblem *problem = costs.problem()) {
        switch (*problem) {
        case MoneyProblem::NotANumber:
        case MoneyProblem::Negative:
            return BudgetProblem::CostsNotAnAmount;
        case MoneyProblem::FinerThanACent:
            return BudgetProblem::CostsFinerThanACent;
        case MoneyProblem::TooLarge:
            return BudgetProblem::CostsTakeTheBudget;
        }
        Q_UNREACHABLE();
    }
    return *costs;
}

QString afterOtherCosts(Cents costs, const QLocale &locale)
{
    return QStringLiteral("after ") % isolated(RegionalWording(locale).moneyText(costs))
        % QStringLiteral(" of other monthly costs");
}

std::optional<Cents> shownPayment(float annualRatePercent, qint16 months, Cents amount)
{
    const std::optional<CurrencyValue> payment =
        monthlyPayment(annualRatePercent, months, presentValueOf(amountOf(amount)));
    if (!payment)
        return std::nullopt;
    return wholeCents(*payment);
}

std::optional<Cents> largestAffordableAmount(float annualRatePercent, qint16 months, Cents budget)
{
    Q_ASSERT(budget.count >= 0);
    const std::optional<DecimalRate> rate = DecimalRate::of(annualRatePercent);
    if (!rate)
        return std::nullopt;
    return largestAmountWithin(Loan::monthly(Cents(), *rate, months), budget);
}

AffordableTable::AffordableTable(PaymentTable rates, Cents budget, Cents otherCosts, const QLocale &locale)
    : m_rates(std::move(rates))
    , m_budget(budget)
    , m_otherCosts(otherCosts)
    , m_wording(locale)
    , m_plainWording(QLocale::c())
    , m_plainBudget(plainCents(budget))
    , m_plainOtherCosts(plainCents(otherCosts))
    , m_plainYears(QString::number(m_rates.termMonths() / 12))
{
    m_budgetAndTerm = m_wording.moneyText(budget) % QStringLiteral(" a month for ")
        % termInWords(m_rates.termMonths(), PaymentPeriod::Monthly, locale);
    if (otherCosts > Cents())
        m_budgetAndTerm += QStringLiteral(", ") % afterOtherCosts(otherCosts, locale) % u',';
}

Outcome<AffordableTable, BudgetProblem> AffordableTable::make(PaymentTable rates, Cents budget, const QLocale &locale,
                                                              Cents otherCosts)
{
    Q_ASSERT(otherCosts.count >= 0);
    if (budget.count < 1)
        return BudgetProblem::TooSmall;
    if (budget > largestBudget)
        return BudgetProblem::TooLarge;
    // The costs come first: what the budget leaves is what the payment may take, at least a cent.
    if (otherCosts.count > budget.count - 1)
        return BudgetProblem::CostsTakeTheBudget;
    const Cents forThePayment(budget.count - otherCosts.count);
    if (rates.lineCount() > 0 && !largestAffordableAmount(rates.rate(0), rates.termMonths(), forThePayment))
        return BudgetProblem::AmountTooLarge;
    return AffordableTable(std::move(rates), budget, otherCosts, locale);
}

std::optional<Cents> AffordableTable::amount(qsizetype line) const
{
    return largestAffordableAmount(rate(line), termMonths(), paymentBudget());
}

QString AffordableTable::line(qsizetype line) const
{
    const float lineRate = rate(line);
    return wordedLine(lineRate, amount(line));
}

QString AffordableTable::wordedLine(float rate, std::optional<Cents> amount) const
{
    const QString start = QStringLiteral("At ") % m_wording.rateText(rate) % QStringLiteral("%, ") % m_budgetAndTerm;
    if (!amount)
        return start % QStringLiteral(" repays more than can be shown, at least ")
            % m_wording.moneyText(Cents(mostCents));
    return start % QStringLiteral(" repays ") % m_wording.moneyText(*amount);
}

QStringList AffordableTable::csvHeader() const
{
    QStringList header{QStringLiteral("rate as shown"), QStringLiteral("rate as stepped"),
                       QStringLiteral("monthly budget")};
    if (m_otherCosts > Cents())
        header << QStringLiteral("other monthly costs");
    return header << QStringLiteral("years") << QStringLiteral("amount") << QStringLiteral("line");
}

QStringList AffordableTable::csvRecord(qsizetype line, const CsvForm &form) const
{
    const float lineRate = rate(line);
    const std::optional<Cents> lineAmount = amount(line);
    QStringList record{form.number(m_plainWording.rateText(lineRate)), form.number(shortestDecimal(lineRate)),
                       form.number(m_plainBudget)};
    if (m_otherCosts > Cents())
        record << form.number(m_plainOtherCosts);
    return record << m_plainYears << (lineAmount ? form.number(plainCents(*lineAmount)) : QString())
                  << wordedLine(lineRate, lineAmount);
}
