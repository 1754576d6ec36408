// SPDX-License-Identifier: GPL-3.0-or-later
#include "costs_reading.h"

#include "field_reading.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

constexpr char context[] = "MonthlyCosts";

template<typename Value>
using Reading = Outcome<Value, CostProblem>;

Reading<Cents> readMoney(const QString &text, const QLocale &locale)
{
    const Outcome<Cents, MoneyProblem> money = readMoneyField(text.trimmed(), locale);
    if (const MoneyProblem *problem = money.problem()) {
        switch (*problem) {
        case MoneyProblem::NotANumber:
            return CostProblem::NotANumber;
        case MoneyProblem::Negative:
            return CostProblem::Negative;
        case MoneyProblem::TooLarge:
            return CostProblem::TooLarge;
        case MoneyProblem::FinerThanACent:
            return CostProblem::FinerThanACent;
        }
        Q_UNREACHABLE();
    }
    return *money;
}

// A field of money only.
Reading<Cents> readMoneyOnly(const QString &text, const QLocale &locale)
{
    if (hasPercentSign(text, locale))
        return CostProblem::PercentNotTaken;
    return readMoney(text, locale);
}

// A field of money or, with its sign, a percent from 0 to 100.
Reading<CostFigure> readFigure(const QString &text, const QLocale &locale)
{
    if (!hasPercentSign(text, locale)) {
        const Reading<Cents> money = readMoney(text, locale);
        if (!money)
            return *money.problem();
        return CostFigure{*money, std::nullopt};
    }
    const Outcome<DecimalRate, PercentProblem> percent = readPercentField(text, locale);
    if (const PercentProblem *problem = percent.problem()) {
        switch (*problem) {
        case PercentProblem::NotANumber:
            return CostProblem::NotANumber;
        // Beyond a double: far beyond 100, or far below 0, which the same words refuse.
        case PercentProblem::TooLarge:
            return CostProblem::PercentAboveHundred;
        case PercentProblem::TooManyDigits:
            return CostProblem::TooManyDigits;
        }
        Q_UNREACHABLE();
    }
    if (percent->significand < 0)
        return CostProblem::Negative;
    if (aboveHundred(*percent))
        return CostProblem::PercentAboveHundred;
    return CostFigure{Cents(), *percent};
}

// What the field takes, said in its refusal for a text that does not read.
QString whatToEnter(CostField field, const QLocale &locale)
{
    switch (field) {
    case CostField::HomeValue:
        return QCoreApplication::translate(context,
                                           "Enter the home's value as your region writes it, such as %1, or nothing "
                                           "where it is not known.")
            .arg(locale.toString(350000.0, 'f', 2));
    case CostField::PropertyTax:
        return QCoreApplication::translate(context,
                                           "Enter the tax a year as your region writes it, such as %1, or a percent "
                                           "of the home value, such as %2, or nothing.")
            .arg(locale.toString(3000.0, 'f', 2), locale.toString(1.2) + locale.percent());
    case CostField::HomeInsurance:
        return QCoreApplication::translate(
                   context, "Enter the insurance a year as your region writes it, such as %1, or nothing.")
            .arg(locale.toString(1200.0, 'f', 2));
    case CostField::HoaDues:
        return QCoreApplication::translate(context,
                                           "Enter the dues a month as your region writes them, such as %1, or nothing.")
            .arg(locale.toString(150.0, 'f', 2));
    case CostField::MortgageInsurance:
        return QCoreApplication::translate(context,
                                           "Enter a percent of the amount borrowed as your region writes it, such as "
                                           "%1, or the insurance a year, such as %2, or nothing.")
            .arg(locale.toString(0.55) + locale.percent(), locale.toString(1500.0, 'f', 2));
    }
    Q_UNREACHABLE();
}

} // namespace

QString nameOf(CostField field)
{
    switch (field) {
    case CostField::HomeValue:
        return QCoreApplication::translate(context, "Home value");
    case CostField::PropertyTax:
        return QCoreApplication::translate(context, "Property tax a year");
    case CostField::HomeInsurance:
        return QCoreApplication::translate(context, "Home insurance a year");
    case CostField::HoaDues:
        return QCoreApplication::translate(context, "HOA dues a month");
    case CostField::MortgageInsurance:
        return QCoreApplication::translate(context, "Mortgage insurance a year");
    }
    Q_UNREACHABLE();
}

QString messageOf(CostProblem problem, CostField field, const QLocale &locale)
{
    switch (problem) {
    case CostProblem::NotANumber:
        return whatToEnter(field, locale);
    case CostProblem::Negative:
        return QCoreApplication::translate(context, "This cannot be below 0.");
    case CostProblem::FinerThanACent:
        return QCoreApplication::translate(context, "Money is in whole cents: enter at most two decimals.");
    case CostProblem::TooLarge:
        return QCoreApplication::translate(context, "This amount is too large to work out in whole cents.");
    case CostProblem::TooManyDigits:
        return QCoreApplication::translate(context, "Enter the percent with at most nine digits.");
    case CostProblem::PercentAboveHundred:
        return QCoreApplication::translate(context, "Enter a percent from %1 to %2.")
            .arg(locale.toString(0), locale.toString(100));
    case CostProblem::PercentNotTaken:
        return QCoreApplication::translate(context, "Enter money here, not a percent.");
    case CostProblem::NeedsHomeValue:
        return QCoreApplication::translate(context,
                                           "A percent of the home value needs the home value: enter it, or the tax "
                                           "in money.");
    }
    Q_UNREACHABLE();
}

QString messageOf(const CostRefusal &refusal, const QLocale &locale)
{
    return QCoreApplication::translate(context, "%1: %2")
        .arg(nameOf(refusal.field), messageOf(refusal.problem, refusal.field, locale));
}

std::optional<CostProblem> CostsReading::problemOf(CostField field) const
{
    const auto refusal = std::find_if(refusals.begin(), refusals.end(),
                                      [field](const CostRefusal &each) { return each.field == field; });
    if (refusal == refusals.end())
        return std::nullopt;
    return refusal->problem;
}

CostsReading readHomeCosts(const HomeCostTexts &texts, const QLocale &locale)
{
    CostsReading reading;
    HomeCosts costs;
    costs.cancelAt80 = texts.cancelAt80;
    const auto take = [&reading](CostField field, const auto &read, auto &into) {
        if (const CostProblem *problem = read.problem())
            reading.refusals.push_back({field, *problem});
        else
            into = *read;
    };

    const bool valueGiven = !texts.homeValue.trimmed().isEmpty();
    if (valueGiven)
        take(CostField::HomeValue, readMoneyOnly(texts.homeValue, locale), costs.homeValue);
    Reading<CostFigure> tax = readFigure(texts.propertyTax, locale);
    if (tax && tax->isPercent() && !valueGiven)
        tax = CostProblem::NeedsHomeValue;
    take(CostField::PropertyTax, tax, costs.propertyTax);
    take(CostField::HomeInsurance, readMoneyOnly(texts.homeInsurance, locale), costs.homeInsurance);
    take(CostField::HoaDues, readMoneyOnly(texts.hoaDues, locale), costs.hoaDues);
    take(CostField::MortgageInsurance, readFigure(texts.mortgageInsurance, locale), costs.mortgageInsurance);

    if (reading.refusals.empty())
        reading.costs = costs;
    return reading;
}
