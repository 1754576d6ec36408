// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras_reading.h"

#include "field_reading.h"

#include <QCoreApplication>

QString messageOf(ExtraProblem problem, PaymentCount termMonths, const QLocale &locale, PaymentPeriod period)
{
    switch (problem) {
    case ExtraProblem::AmountNotValid:
        return QCoreApplication::translate("ExtraPaymentsEditor", "Enter an amount of at least 0, or nothing.");
    case ExtraProblem::AmountTooLarge:
        return QCoreApplication::translate("ExtraPaymentsEditor",
                                           "This amount is too large for a schedule in whole cents.");
    case ExtraProblem::FinerThanACent:
        return QCoreApplication::translate("ExtraPaymentsEditor",
                                           "Payments are in whole cents: enter at most two decimals.");
    case ExtraProblem::MonthOutsideTerm:
        return (period == PaymentPeriod::Monthly
                    ? QCoreApplication::translate("ExtraPaymentsEditor", "Enter a month from 1 to %1.")
                    : QCoreApplication::translate("ExtraPaymentsEditor", "Enter a payment's number from 1 to %1."))
            .arg(locale.toString(termMonths));
    }
    Q_UNREACHABLE();
}

Outcome<Cents, ExtraProblem> readExtraAmount(const QString &text, const QLocale &locale)
{
    const Outcome<Cents, MoneyProblem> read = readMoneyField(text, locale);
    if (const MoneyProblem *problem = read.problem()) {
        switch (*problem) {
        case MoneyProblem::NotANumber:
        case MoneyProblem::Negative:
            return ExtraProblem::AmountNotValid;
        case MoneyProblem::TooLarge:
            return ExtraProblem::AmountTooLarge;
        case MoneyProblem::FinerThanACent:
            return ExtraProblem::FinerThanACent;
        }
        Q_UNREACHABLE();
    }
    return *read;
}

Outcome<PaymentCount, ExtraProblem> readExtraMonth(const QString &text, const QLocale &locale, PaymentCount termMonths)
{
    bool ok = false;
    const qlonglong month = locale.toLongLong(text.trimmed(), &ok);
    if (!ok || month < 1 || month > termMonths)
        return ExtraProblem::MonthOutsideTerm;
    return PaymentCount(month);
}

ExtrasReading readExtras(const ExtraTexts &texts, const QLocale &locale, PaymentCount termMonths)
{
    ExtrasReading reading;
    ExtraPayments extras;

    const auto monthly = readExtraAmount(texts.monthly, locale);
    const auto fromMonth = readExtraMonth(texts.fromMonth, locale, termMonths);
    if (monthly)
        extras.monthly = *monthly;
    else
        reading.monthly = *monthly.problem();
    if (fromMonth)
        extras.fromMonth = *fromMonth;
    else
        reading.fromMonth = *fromMonth.problem();

    for (qsizetype row = 0; row < qsizetype(texts.oneTime.size()); ++row) {
        const ExtraTexts::OneTime &oneTime = texts.oneTime[std::size_t(row)];
        if (oneTime.month.trimmed().isEmpty() && oneTime.amount.isEmpty())
            continue;
        const auto month = readExtraMonth(oneTime.month, locale, termMonths);
        const auto amount = readExtraAmount(oneTime.amount, locale);
        if (!month)
            reading.oneTime.push_back({row, *month.problem()});
        else if (!amount)
            reading.oneTime.push_back({row, *amount.problem()});
        else {
            extras.oneTime.push_back({*month, *amount});
            reading.oneTimeRows.push_back(row);
        }
    }

    const auto yearly = readExtraAmount(texts.yearly, locale);
    if (yearly)
        extras.yearly = *yearly;
    else
        reading.yearly = *yearly.problem();
    extras.yearlyMonth = texts.yearlyMonth;

    if (!reading.monthly && !reading.fromMonth && reading.oneTime.empty() && !reading.yearly)
        reading.extras = std::move(extras);
    return reading;
}
