// SPDX-License-Identifier: GPL-3.0-or-later
#include "loan_words.h"

#include "bidi_text.h"
#include "plural_forms.h"

#include <QCoreApplication>

#include <limits>

namespace {

// The words of a loan, in one translation context wherever they are shown.
constexpr char context[] = "Loan";

// The count chooses the plural form of the translation, and the number as the locale writes it,
// passed through isolated(), is the text shown for it.
QString yearsText(qsizetype years, const QLocale &locale)
{
    return countInWords(context, QT_TRANSLATE_N_NOOP("Loan", "%n years"), int(years), isolated(locale.toString(years)));
}

// Qt takes a count as an int; a loan has at most a few hundred thousand payments.
int countOf(qsizetype count)
{
    Q_ASSERT(count >= 0 && count <= std::numeric_limits<int>::max());
    return int(count);
}

QString monthsText(qsizetype months, const QLocale &locale)
{
    return countInWords(context, QT_TRANSLATE_N_NOOP("Loan", "%n months"), countOf(months),
                        isolated(locale.toString(months)));
}

QString paymentsText(qsizetype payments, const QLocale &locale)
{
    return countInWords(context, QT_TRANSLATE_N_NOOP("Loan", "%n payments"), countOf(payments),
                        isolated(locale.toString(payments)));
}

// Splits a count of months into years and the months left. 30 gives 2 and 6, both shown; 24 gives
// years alone; 6 gives months alone; and 0 falls to the first case as 0 years.
QString monthlyTermInWords(qsizetype payments, const QLocale &locale)
{
    const qsizetype years = payments / 12;
    const qsizetype months = payments % 12;
    if (months == 0)
        return yearsText(years, locale);
    if (years == 0)
        return monthsText(months, locale);
    // The joining pattern is translated too, so a language can order or join the two parts its own
    // way.
    return QCoreApplication::translate(context, "%1 %2").arg(yearsText(years, locale), monthsText(months, locale));
}

} // namespace

QString termInWords(PaymentCount payments, PaymentPeriod period, const QLocale &locale)
{
    if (period == PaymentPeriod::Monthly)
        return monthlyTermInWords(payments, locale);
    // With p payments a year, n payments make whole months only where n × 12 divides by p. Then
    // the term reads as years and months; otherwise it reads as a count of payments.
    if (qint64(payments) * 12 % periodsPerYear(period) == 0)
        return monthlyTermInWords(monthsOf(payments, period), locale);
    return paymentsText(payments, locale);
}

QString yearsInWords(int years, const QLocale &locale)
{
    return yearsText(years, locale);
}

// A monthly count is a count of months; any other period's count is told as payments.
QString paymentsInWords(qsizetype count, PaymentPeriod period, const QLocale &locale)
{
    return period == PaymentPeriod::Monthly ? monthsText(count, locale) : paymentsText(count, locale);
}

// Every period has its own name here, accelerated ones included. Each case returns, so the end is
// never reached for a valid period.
QString periodName(PaymentPeriod period)
{
    switch (period) {
    case PaymentPeriod::Monthly:
        return QCoreApplication::translate(context, "Monthly");
    case PaymentPeriod::TwiceMonthly:
        return QCoreApplication::translate(context, "Twice a month");
    case PaymentPeriod::Biweekly:
        return QCoreApplication::translate(context, "Every two weeks");
    case PaymentPeriod::BiweeklyAccelerated:
        return QCoreApplication::translate(context, "Every two weeks, accelerated");
    case PaymentPeriod::Weekly:
        return QCoreApplication::translate(context, "Every week");
    case PaymentPeriod::WeeklyAccelerated:
        return QCoreApplication::translate(context, "Every week, accelerated");
    }
    Q_UNREACHABLE();
}

// An accelerated period is worded as its plain one, so only periodName() tells them apart.
QString paidEachPeriod(const QString &amount, PaymentPeriod period)
{
    switch (period) {
    case PaymentPeriod::Monthly:
        return QCoreApplication::translate(context, "%1 a month").arg(amount);
    case PaymentPeriod::TwiceMonthly:
        return QCoreApplication::translate(context, "%1 twice a month").arg(amount);
    case PaymentPeriod::Biweekly:
    case PaymentPeriod::BiweeklyAccelerated:
        return QCoreApplication::translate(context, "%1 every two weeks").arg(amount);
    case PaymentPeriod::Weekly:
    case PaymentPeriod::WeeklyAccelerated:
        return QCoreApplication::translate(context, "%1 a week").arg(amount);
    }
    Q_UNREACHABLE();
}

QString roundingName(InterestRounding rounding)
{
    switch (rounding) {
    case InterestRounding::HalvesToEven:
        return QCoreApplication::translate(context, "to the nearest cent, halves to even");
    case InterestRounding::HalvesUp:
        return QCoreApplication::translate(context, "to the nearest cent, halves up");
    case InterestRounding::Down:
        return QCoreApplication::translate(context, "down to the cent");
    }
    Q_UNREACHABLE();
}

// The pattern is fixed, full month name then four-digit year, in that order for every locale; only
// the month's name comes from the locale.
QString monthAndYear(QDate date, const QLocale &locale)
{
    return locale.toString(date, QStringLiteral("MMMM yyyy"));
}
