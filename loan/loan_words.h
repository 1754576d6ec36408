// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan.h"

#include <QDate>
#include <QLocale>
#include <QString>

// How the program words a loan's term and its months, each said one way wherever it is shown.

// A term as a person says it, its numbers in the region's digits: "30 years", "1 year",
// "2 years 6 months", "7 months".
QString termInWords(qint16 payments, PaymentPeriod period, const QLocale &locale);
inline QString termInWords(const Loan &loan, const QLocale &locale)
{
    return termInWords(loan.payments, loan.period, locale);
}

// A count of payments by their period, its number in the region's digits: "60 months", "1 month".
QString paymentsInWords(qsizetype count, PaymentPeriod period, const QLocale &locale);

// The month a date falls in, with its year, as the region writes them: "December 2027".
QString monthAndYear(QDate date, const QLocale &locale);
