// SPDX-License-Identifier: GPL-3.0-or-later
#include "costs_words.h"

#include "bidi_text.h"
#include "loan_words.h"
#include "regional_wording.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr char context[] = "MonthlyCosts";

// "78 %", as the Act's levels are said.
QString percentText(int percent, const QLocale &locale)
{
    return isolated(QCoreApplication::translate(context, "%1 %").arg(locale.toString(percent)));
}

// Why the insurance ends when it does, as the end of a sentence: "when the balance reaches 78 % of
// the home's value". Not for an insurance that ends with the loan.
QString reasonOf(InsuranceEndRule rule, const QLocale &locale)
{
    switch (rule) {
    case InsuranceEndRule::Automatic:
        return QCoreApplication::translate(context, "when the balance reaches %1 of the home's value")
            .arg(percentText(78, locale));
    case InsuranceEndRule::Midpoint:
        return QCoreApplication::translate(context, "halfway through the loan's term");
    case InsuranceEndRule::OnRequest:
        return QCoreApplication::translate(context,
                                           "when the balance reaches %1 of the home's value and you ask to cancel it")
            .arg(percentText(80, locale));
    case InsuranceEndRule::LoanRepaid:
        break;
    }
    Q_UNREACHABLE();
}

// The mortgage insurance's part of the first month's cost, with when it ends: "mortgage insurance
// $98.96, which ends in March 2038".
QString insurancePart(const MonthlyCosts &costs, const LoanSchedule &schedule, const QLocale &locale,
                      const QString &money)
{
    const InsuranceEnd &end = *costs.insuranceEnd();
    if (end.rule == InsuranceEndRule::LoanRepaid) {
        return schedule.isDated()
            ? QCoreApplication::translate(context,
                                          "mortgage insurance %1, which is paid until the loan is repaid in %2")
                  .arg(money, isolated(monthAndYear(end.date, locale)))
            : QCoreApplication::translate(context, "mortgage insurance %1, which is paid with every payment")
                  .arg(money);
    }
    return schedule.isDated() ? QCoreApplication::translate(context, "mortgage insurance %1, which ends in %2")
                                    .arg(money, isolated(monthAndYear(end.date, locale)))
                              : QCoreApplication::translate(context, "mortgage insurance %1, which ends after %2")
                                    .arg(money, paymentsInWords(end.paymentsWith(), PaymentPeriod::Monthly, locale));
}

// "Property tax comes to less than a cent a month and is left out.", for each cost typed that does.
QStringList costsRoundedAway(const MonthlyCosts &costs)
{
    const HomeCosts &given = costs.given();
    const auto typed = [](const CostFigure &figure) {
        return figure.isPercent() ? figure.percent->significand > 0 : figure.money > Cents();
    };
    QStringList sentences;
    const auto roundedAway = [&sentences](bool isTyped, Cents charge, const char *sentence) {
        if (isTyped && charge == Cents())
            sentences << QCoreApplication::translate(context, sentence);
    };
    roundedAway(
        typed(given.propertyTax), costs.propertyTax(),
        QT_TRANSLATE_NOOP("MonthlyCosts", "The property tax comes to less than a cent a month and is left out."));
    roundedAway(
        given.homeInsurance > Cents(), costs.homeInsurance(),
        QT_TRANSLATE_NOOP("MonthlyCosts", "The home insurance comes to less than a cent a month and is left out."));
    roundedAway(
        typed(given.mortgageInsurance), costs.mortgageInsurance(),
        QT_TRANSLATE_NOOP("MonthlyCosts", "The mortgage insurance comes to less than a cent a month and is left out."));
    return sentences;
}

// insuranceEndWords() and ownershipTotals() without the mark that makes them read left to right
// alone, for the summary that holds them.
QString endSentences(const MonthlyCosts &costs, const LoanSchedule &schedule, const QLocale &locale)
{
    if (!costs.insuranceEnd())
        return QString();
    const InsuranceEnd &end = *costs.insuranceEnd();
    QString words;
    if (end.rule == InsuranceEndRule::LoanRepaid) {
        words = QCoreApplication::translate(context,
                                            "The mortgage insurance is paid with every payment: the loan is "
                                            "repaid before any rule ends it.");
    } else if (end.paymentsWith() == 0) {
        words = QCoreApplication::translate(context,
                                            "No mortgage insurance is charged: it ends with the first "
                                            "payment, %1.")
                    .arg(reasonOf(end.rule, locale));
    } else {
        words = schedule.isDated()
            ? QCoreApplication::translate(context,
                                          "The mortgage insurance ends %1; the payment due then is the first "
                                          "without it.")
                  .arg(reasonOf(end.rule, locale))
            : QCoreApplication::translate(context,
                                          "The mortgage insurance ends %1; payment %2 is the first without it.")
                  .arg(reasonOf(end.rule, locale), isolated(locale.toString(end.firstPaymentWithout)));
    }
    // The automatic end and the cancellation both measure the balance against the home's value.
    if (!costs.given().homeValue)
        words += u' ' + QCoreApplication::translate(context, "Without a home value, only the midpoint applies.");
    return words;
}

QString totalsSentence(const MonthlyCosts &costs, const LoanSchedule &schedule, const QLocale &locale)
{
    const RegionalWording wording(locale);
    const CostFigures totals = costs.totals(schedule.totals());
    const Cents interest = schedule.totals().interest;
    QStringList parts;
    const auto part = [&](const char *name, Cents cents) {
        if (cents != Cents())
            parts << QCoreApplication::translate(context, name).arg(isolated(wording.moneyText(cents)));
    };
    part(QT_TRANSLATE_NOOP("MonthlyCosts", "interest %1"), interest);
    part(QT_TRANSLATE_NOOP("MonthlyCosts", "taxes and insurance %1"), totals.taxesAndInsurance);
    part(QT_TRANSLATE_NOOP("MonthlyCosts", "mortgage insurance %1"), totals.mortgageInsurance);
    part(QT_TRANSLATE_NOOP("MonthlyCosts", "HOA dues %1"), totals.hoaDues);
    if (parts.isEmpty())
        return QString();
    // Interest and costs only: what the payments repay of the amount is the home's, not its cost.
    const Cents owning(interest.count + totals.taxesAndInsurance.count + totals.mortgageInsurance.count
                       + totals.hoaDues.count);
    return QCoreApplication::translate(context,
                                       "Over the loan, owning the home costs %1 beside the amount borrowed: %2.")
        .arg(isolated(wording.moneyText(owning)), parts.join(QStringLiteral(", ")));
}

} // namespace

QString insuranceEndWords(const MonthlyCosts &costs, const LoanSchedule &schedule, const QLocale &locale)
{
    return leftToRightSentence(endSentences(costs, schedule, locale));
}

QString ownershipTotals(const MonthlyCosts &costs, const LoanSchedule &schedule, const QLocale &locale)
{
    return leftToRightSentence(totalsSentence(costs, schedule, locale));
}

QString monthlyCostSummary(const MonthlyCosts &costs, const LoanSchedule &schedule, const QLocale &locale)
{
    const QStringList roundedAway = costsRoundedAway(costs);
    if (!costs.chargesAny() && !costs.insuranceEnd() && roundedAway.isEmpty())
        return QString();
    const RegionalWording wording(locale);
    const auto money = [&wording](Cents cents) { return isolated(wording.moneyText(cents)); };

    // The first month's cost as it falls due each month: the level payment and the costs.
    const ScheduleFigures level{schedule.levelPayment(), Cents(), Cents(), Cents(), Cents()};
    const CostFigures first = costs.month(1, level);
    QStringList parts;
    const auto part = [&](const char *name, Cents cents) {
        if (cents != Cents())
            parts << QCoreApplication::translate(context, name).arg(money(cents));
    };
    part(QT_TRANSLATE_NOOP("MonthlyCosts", "principal and interest %1"), schedule.levelPayment());
    part(QT_TRANSLATE_NOOP("MonthlyCosts", "property tax %1"), costs.propertyTax());
    part(QT_TRANSLATE_NOOP("MonthlyCosts", "home insurance %1"), costs.homeInsurance());
    part(QT_TRANSLATE_NOOP("MonthlyCosts", "HOA dues %1"), costs.hoaDues());
    if (first.mortgageInsurance != Cents())
        parts << insurancePart(costs, schedule, locale, money(first.mortgageInsurance));

    QStringList sentences;
    sentences << QCoreApplication::translate(context, "Monthly cost %1: %2.")
                     .arg(money(first.monthlyCost), parts.join(QStringLiteral(", ")));
    if (schedule.totals().extra > Cents())
        sentences << QCoreApplication::translate(context, "Extra payments come on top of it.");
    // Where it ends with the loan, the part has said so already.
    if (costs.insuranceEnd() && costs.insuranceEnd()->rule != InsuranceEndRule::LoanRepaid)
        sentences << endSentences(costs, schedule, locale);
    else if (costs.insuranceEnd() && !costs.given().homeValue)
        sentences << QCoreApplication::translate(context, "Without a home value, only the midpoint applies.");
    sentences << roundedAway;
    sentences << totalsSentence(costs, schedule, locale);
    sentences.removeAll(QString());
    return leftToRightSentence(sentences.join(u' '));
}

QString costsPlanText(const HomeCosts &costs, const QLocale &locale)
{
    const RegionalWording wording(locale);
    const auto money = [&wording](Cents cents) { return isolated(wording.moneyText(cents)); };
    const auto percent = [&wording](DecimalRate rate) { return isolated(wording.exactRateText(rate) + u'%'); };
    QStringList parts;
    if (costs.homeValue)
        parts << QCoreApplication::translate(context, "home value %1").arg(money(*costs.homeValue));
    if (costs.propertyTax.isPercent() && costs.propertyTax.percent->significand > 0) {
        parts << QCoreApplication::translate(context, "property tax %1 of the home value a year")
                     .arg(percent(*costs.propertyTax.percent));
    } else if (costs.propertyTax.money > Cents()) {
        parts << QCoreApplication::translate(context, "property tax %1 a year").arg(money(costs.propertyTax.money));
    }
    if (costs.homeInsurance > Cents())
        parts << QCoreApplication::translate(context, "home insurance %1 a year").arg(money(costs.homeInsurance));
    if (costs.hoaDues > Cents())
        parts << QCoreApplication::translate(context, "HOA dues %1 a month").arg(money(costs.hoaDues));
    QString insurance;
    if (costs.mortgageInsurance.isPercent() && costs.mortgageInsurance.percent->significand > 0) {
        insurance = QCoreApplication::translate(context, "mortgage insurance %1 of the amount borrowed a year")
                        .arg(percent(*costs.mortgageInsurance.percent));
    } else if (costs.mortgageInsurance.money > Cents()) {
        insurance = QCoreApplication::translate(context, "mortgage insurance %1 a year")
                        .arg(money(costs.mortgageInsurance.money));
    }
    if (!insurance.isEmpty() && costs.cancelAt80) {
        insurance = QCoreApplication::translate(context, "%1, cancelled on request at %2")
                        .arg(insurance, percentText(80, locale));
    }
    if (!insurance.isEmpty())
        parts << insurance;
    if (parts.isEmpty())
        return {};
    return QCoreApplication::translate(context, "Monthly costs: %1.").arg(parts.join(QStringLiteral("; ")));
}
