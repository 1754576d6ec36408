// SPDX-License-Identifier: GPL-3.0-or-later
#include "offer_refusal.h"

#include <QCoreApplication>

namespace {

// A year as the region writes its digits, but never grouped: 9999, not 9,999.
QString yearText(int year, QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(year);
}

bool isMoney(OfferField field)
{
    return field == OfferField::Amount || field == OfferField::CurrentBalance || field == OfferField::Fees
        || field == OfferField::OtherCosts;
}

QString notANumber(OfferField field, const QLocale &locale)
{
    switch (field) {
    case OfferField::Amount:
    case OfferField::CurrentBalance:
        return QCoreApplication::translate("Offers",
                                           "Enter an amount of more than 0 as your region writes it, such as %1.")
            .arg(locale.toString(300000.0, 'f', 2));
    case OfferField::Fees:
    case OfferField::OtherCosts:
        return QCoreApplication::translate(
                   "Offers", "Enter an amount of at least 0 as your region writes it, such as %1, or nothing.")
            .arg(locale.toString(4500.0, 'f', 2));
    case OfferField::Rate:
    case OfferField::CurrentRate:
    case OfferField::Points:
        return QCoreApplication::translate("Offers", "Enter a percent as your region writes it, such as %1.")
            .arg(locale.toString(6.5));
    case OfferField::KeepYears:
        return QCoreApplication::translate("Offers", "Enter how many years you keep the loan, such as %1.")
            .arg(locale.toString(5));
    case OfferField::Years:
    case OfferField::CurrentPaymentsLeft:
    case OfferField::Closing:
    case OfferField::WholeOffer:
        break;
    }
    return QCoreApplication::translate("Offers", "Enter a number as your region writes it.");
}

QString negative(OfferField field)
{
    switch (field) {
    case OfferField::Fees:
        return QCoreApplication::translate(
            "Offers", "Fees cannot be below 0: a lender's credit goes in the points, as negative points.");
    case OfferField::OtherCosts:
        return QCoreApplication::translate("Offers", "Other closing costs cannot be below 0.");
    default:
        return QCoreApplication::translate("Offers", "The rate cannot be below 0.");
    }
}

QString notPositive(OfferField field, const QLocale &locale)
{
    if (field == OfferField::KeepYears)
        return QCoreApplication::translate("Offers",
                                           "Keep the loan for more than 0 years: at least a month, %1 of a year.")
            .arg(locale.toString(1.0 / 12, 'f', 3));
    return QCoreApplication::translate("Offers", "Enter an amount of more than 0.");
}

QString tooLarge(OfferField field)
{
    if (isMoney(field))
        return QCoreApplication::translate("Offers", "This amount is too large to work out in whole cents.");
    return QCoreApplication::translate("Offers", "This offer's figures are too large to work out in whole cents.");
}

} // namespace

QString nameOf(OfferField field)
{
    switch (field) {
    case OfferField::Amount:
        return QCoreApplication::translate("Offers", "Amount");
    case OfferField::Rate:
        return QCoreApplication::translate("Offers", "Rate");
    case OfferField::Years:
        return QCoreApplication::translate("Offers", "Years");
    case OfferField::Points:
        return QCoreApplication::translate("Offers", "Points");
    case OfferField::Fees:
        return QCoreApplication::translate("Offers", "Fees");
    case OfferField::OtherCosts:
        return QCoreApplication::translate("Offers", "Other closing costs");
    case OfferField::CurrentBalance:
        return QCoreApplication::translate("Offers", "Current balance");
    case OfferField::CurrentRate:
        return QCoreApplication::translate("Offers", "Current rate");
    case OfferField::CurrentPaymentsLeft:
        return QCoreApplication::translate("Offers", "Payments left");
    case OfferField::Closing:
        return QCoreApplication::translate("Offers", "Closing date");
    case OfferField::KeepYears:
        return QCoreApplication::translate("Offers", "Keep the loan for");
    case OfferField::WholeOffer:
        return QCoreApplication::translate("Offers", "Offer");
    }
    Q_UNREACHABLE();
}

QString messageOf(const Refusal &refusal, const QLocale &locale)
{
    switch (refusal.reason) {
    case RefusalReason::NotANumber:
        return notANumber(refusal.field, locale);
    case RefusalReason::Negative:
        return negative(refusal.field);
    case RefusalReason::NotPositive:
        return notPositive(refusal.field, locale);
    case RefusalReason::FinerThanACent:
        return QCoreApplication::translate("Offers", "Money is in whole cents: enter at most two decimals.");
    case RefusalReason::TooLarge:
        return tooLarge(refusal.field);
    case RefusalReason::TooManyDigits:
        return QCoreApplication::translate("Offers", "Enter the percent with at most nine digits.");
    case RefusalReason::NotWholeYears:
        return QCoreApplication::translate("Offers", "Enter whole years from 1 to %1.").arg(locale.toString(2730));
    case RefusalReason::NotWholePayments:
        return QCoreApplication::translate("Offers", "Enter a whole number of payments from 1 to %1.")
            .arg(locale.toString(32767));
    case RefusalReason::PastYear9999:
        return QCoreApplication::translate(
                   "Offers", "With this first payment the last one would fall after the year %1: enter a shorter term.")
            .arg(yearText(9999, locale));
    case RefusalReason::NothingFinanced:
        return QCoreApplication::translate(
            "Offers", "The points, fees and prepaid interest take the whole amount: nothing is financed.");
    case RefusalReason::CannotRepay:
        Q_ASSERT(refusal.scheduleProblem);
        return QCoreApplication::translate("Offers", "The payments cannot repay this loan. %1")
            .arg(refusal.scheduleProblem ? messageOf(*refusal.scheduleProblem) : QString());
    case RefusalReason::NoRateSolves:
        return QCoreApplication::translate("Offers", "No annual rate makes these payments repay what is financed.");
    case RefusalReason::ClosingNotBeforeFirstPayment:
        return QCoreApplication::translate("Offers", "The closing must come before the first payment.");
    }
    Q_UNREACHABLE();
}

QString rowMessageOf(const Refusal &refusal, const QLocale &locale)
{
    if (refusal.field == OfferField::WholeOffer)
        return messageOf(refusal, locale);
    return QCoreApplication::translate("Offers", "%1: %2").arg(nameOf(refusal.field), messageOf(refusal, locale));
}
