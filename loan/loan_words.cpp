// SPDX-License-Identifier: GPL-3.0-or-later
#include "loan_words.h"

#include "bidi_text.h"

#include <QCoreApplication>

namespace {

// The words of a loan, in one translation context wherever they are shown.
constexpr char context[] = "Loan";

QString countOf(qsizetype count, const char *one, const char *many, const QLocale &locale)
{
    return QCoreApplication::translate(context, count == 1 ? one : many).arg(isolated(locale.toString(count)));
}

QString yearsText(int years, const QLocale &locale)
{
    return countOf(years, QT_TRANSLATE_NOOP("Loan", "%1 year"), QT_TRANSLATE_NOOP("Loan", "%1 years"), locale);
}

QString monthsText(qsizetype months, const QLocale &locale)
{
    return countOf(months, QT_TRANSLATE_NOOP("Loan", "%1 month"), QT_TRANSLATE_NOOP("Loan", "%1 months"), locale);
}

} // namespace

QString termInWords(qint16 payments, PaymentPeriod period, const QLocale &locale)
{
    switch (period) {
    case PaymentPeriod::Monthly: {
        const int years = payments / 12;
        const int months = payments % 12;
        if (months == 0)
            return yearsText(years, locale);
        if (years == 0)
            return monthsText(months, locale);
        return QCoreApplication::translate(context, "%1 %2").arg(yearsText(years, locale), monthsText(months, locale));
    }
    }
    Q_UNREACHABLE();
}

QString paymentsInWords(qsizetype count, PaymentPeriod period, const QLocale &locale)
{
    switch (period) {
    case PaymentPeriod::Monthly:
        return monthsText(count, locale);
    }
    Q_UNREACHABLE();
}

QString monthAndYear(QDate date, const QLocale &locale)
{
    return locale.toString(date, QStringLiteral("MMMM yyyy"));
}
