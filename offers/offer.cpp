// SPDX-License-Identifier: GPL-3.0-or-later
#include "offer.h"

#include "field_reading.h"
#include "number_reading.h"
#include "payment_dates.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// Months are held in 16 bits: 2730 years are the longest term, as in the result list.
constexpr qint64 longestTermYears = 2730;

template<typename Value>
using Reading = Outcome<Value, RefusalReason>;

// Money read as every money field reads it (the amount typed, in whole cents, never rounded
// unsaid), and then, where asked, more than 0. An empty field is 0.
Reading<Cents> readMoney(const QString &text, const QLocale &locale, bool aboveZero)
{
    const QString trimmed = text.trimmed();
    const Outcome<Cents, MoneyProblem> read = readMoneyField(trimmed, locale);
    if (const MoneyProblem *problem = read.problem()) {
        switch (*problem) {
        case MoneyProblem::NotANumber:
            return RefusalReason::NotANumber;
        case MoneyProblem::Negative:
            return aboveZero ? RefusalReason::NotPositive : RefusalReason::Negative;
        case MoneyProblem::TooLarge:
            return RefusalReason::TooLarge;
        case MoneyProblem::FinerThanACent:
            return RefusalReason::FinerThanACent;
        }
        Q_UNREACHABLE();
    }
    if (aboveZero && read->count <= 0)
        return trimmed.isEmpty() ? RefusalReason::NotANumber : RefusalReason::NotPositive;
    return *read;
}

// A percent as the decimal typed, with or without its sign. An empty field is 0 where `emptyIsNone`.
Reading<DecimalRate> readPercent(const QString &text, const QLocale &locale, bool emptyIsNone)
{
    if (emptyIsNone && text.trimmed().isEmpty())
        return DecimalRate{};
    const Outcome<DecimalRate, PercentProblem> percent = readPercentField(text, locale);
    if (const PercentProblem *problem = percent.problem()) {
        switch (*problem) {
        case PercentProblem::NotANumber:
            return RefusalReason::NotANumber;
        case PercentProblem::TooLarge:
            return RefusalReason::TooLarge;
        case PercentProblem::TooManyDigits:
            return RefusalReason::TooManyDigits;
        }
        Q_UNREACHABLE();
    }
    return *percent;
}

Reading<DecimalRate> readRate(const QString &text, const QLocale &locale)
{
    const Reading<DecimalRate> rate = readPercent(text, locale, false);
    if (rate && rate->significand < 0)
        return RefusalReason::Negative;
    return rate;
}

// A whole number from `lowest` to `highest`, in the region's format.
std::optional<qint64> readWholeNumber(const QString &text, const QLocale &locale, qint64 lowest, qint64 highest)
{
    const std::optional<double> number = readAmount(text.trimmed(), locale);
    // Written so that an infinity fails it too, before it is converted.
    if (!number || !(*number >= double(lowest) && *number <= double(highest)) || *number != std::floor(*number))
        return std::nullopt;
    return static_cast<qint64>(*number);
}

} // namespace

Outcome<Offer, Refusal> readOffer(const OfferTexts &texts, const QLocale &locale)
{
    const auto refused = [](OfferField field, const RefusalReason *reason) { return Refusal{field, *reason, {}}; };

    const Reading<Cents> amount = readMoney(texts.amount, locale, true);
    if (!amount)
        return refused(OfferField::Amount, amount.problem());
    const Reading<DecimalRate> rate = readRate(texts.rate, locale);
    if (!rate)
        return refused(OfferField::Rate, rate.problem());
    const std::optional<qint64> years = readWholeNumber(texts.years, locale, 1, longestTermYears);
    if (!years)
        return Refusal{OfferField::Years, RefusalReason::NotWholeYears, {}};
    const Reading<DecimalRate> points = readPercent(texts.points, locale, true);
    if (!points)
        return refused(OfferField::Points, points.problem());
    const Reading<Cents> fees = readMoney(texts.fees, locale, false);
    if (!fees)
        return refused(OfferField::Fees, fees.problem());
    const Reading<Cents> otherCosts = readMoney(texts.otherCosts, locale, false);
    if (!otherCosts)
        return refused(OfferField::OtherCosts, otherCosts.problem());

    return Offer{.name = texts.name.trimmed(),
                 .amount = *amount,
                 .annualRate = *rate,
                 .termMonths = qint16(*years * 12),
                 .points = *points,
                 .fees = *fees,
                 .otherCosts = *otherCosts,
                 .isCurrentLoan = false};
}

Outcome<Offer, Refusal> readCurrentLoan(const CurrentLoanTexts &texts, const QLocale &locale)
{
    const Reading<Cents> balance = readMoney(texts.balance, locale, true);
    if (!balance)
        return Refusal{OfferField::CurrentBalance, *balance.problem(), {}};
    const Reading<DecimalRate> rate = readRate(texts.rate, locale);
    if (!rate)
        return Refusal{OfferField::CurrentRate, *rate.problem(), {}};
    const std::optional<qint64> paymentsLeft =
        readWholeNumber(texts.paymentsLeft, locale, 1, std::numeric_limits<qint16>::max());
    if (!paymentsLeft)
        return Refusal{OfferField::CurrentPaymentsLeft, RefusalReason::NotWholePayments, {}};

    return Offer{.name = currentLoanName(),
                 .amount = *balance,
                 .annualRate = *rate,
                 .termMonths = qint16(*paymentsLeft),
                 .points = {},
                 .fees = {},
                 .otherCosts = {},
                 .isCurrentLoan = true};
}

QString currentLoanName()
{
    return QCoreApplication::translate("Offers", "Current loan");
}

QString unnamedOfferName(qsizetype number, const QLocale &locale)
{
    return QCoreApplication::translate("Offers", "Offer %1").arg(locale.toString(number));
}

std::optional<Refusal> refusalOfDates(QDate closing, QDate firstPayment)
{
    if (!closing.isValid() || !firstPayment.isValid() || closing >= firstPayment)
        return Refusal{OfferField::Closing, RefusalReason::ClosingNotBeforeFirstPayment, {}};
    return std::nullopt;
}

Outcome<qint32, Refusal> readKeepMonths(const QString &keepYears, const QLocale &locale)
{
    const std::optional<double> years = readAmount(keepYears.trimmed(), locale);
    if (!years)
        return Refusal{OfferField::KeepYears, RefusalReason::NotANumber, {}};
    // Beyond the longest term every loan is kept whole; checked before the months are converted,
    // which an infinity never is.
    const double months = *years * 12;
    constexpr qint32 longestTerm = std::numeric_limits<qint16>::max();
    const qint32 keepMonths = months >= longestTerm ? longestTerm : qint32(std::floor(std::max(months, 0.0) + 0.5));
    if (!(*years > 0) || keepMonths < 1)
        return Refusal{OfferField::KeepYears, RefusalReason::NotPositive, {}};
    return keepMonths;
}

QDate defaultFirstPayment(QDate closing)
{
    return usualFirstPayment(closing).addMonths(1);
}
