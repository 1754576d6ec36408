// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan.h"

#include <QDate>
#include <QLocale>
#include <QString>

// How the program words a loan's term, its period, its months and its rounding, each said one way
// wherever it is shown.

// A term as a person says it, its numbers in the region's digits: "30 years", "1 year",
// "2 years 6 months", "7 months". A term of another period is said in the months it comes to
// where it comes to whole months, as any term of whole years does, and as its count of payments
// otherwise: "15 payments".
QString termInWords(PaymentCount payments, PaymentPeriod period, const QLocale &locale);
inline QString termInWords(const Loan &loan, const QLocale &locale)
{
    return termInWords(loan.payments, loan.period, locale);
}

// A count of whole years, its number in the region's digits: "7 years", "1 year".
QString yearsInWords(int years, const QLocale &locale);

// A count of payments by their period, its number in the region's digits: "60 months",
// "1 month"; "780 payments" of any other period.
QString paymentsInWords(qsizetype count, PaymentPeriod period, const QLocale &locale);

// The period as it is offered: "Monthly", "Twice a month", "Every two weeks", "Every two weeks,
// accelerated", "Every week", "Every week, accelerated".
QString periodName(PaymentPeriod period);

// An amount paid each period, the amount as the caller words it: "$1,498.88 a month", "$749.44
// every two weeks".
QString paidEachPeriod(const QString &amount, PaymentPeriod period);

// The rounding of the interest as it is offered: "to the nearest cent, halves to even", "to the
// nearest cent, halves up", "down to the cent".
QString roundingName(InterestRounding rounding);

// The month a date falls in, with its year, as the region writes them: "December 2027".
QString monthAndYear(QDate date, const QLocale &locale);
