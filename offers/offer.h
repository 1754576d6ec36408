// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "apr_method.h"
#include "decimal_rate.h"
#include "interest_rounding.h"
#include "money.h"
#include "offer_refusal.h"
#include "outcome.h"

#include <QDate>
#include <QLocale>
#include <QString>

// One loan offer, and the terms the offers share, read exactly from the window's fields: money to
// the cent and percents as the decimals typed, never through single precision. Every field reads
// numbers as the region writes them, as the loan amount does ("6,5" is 6.5 in German), money as
// written too ("$4,500.00"), and a percent with or without its sign.

// The fields of one offer exactly as typed.
struct OfferTexts
{
    QString name;
    QString amount;
    QString rate;
    QString years;
    QString points;
    QString fees;
    QString otherCosts;
};

// The current loan's fields, for a refinance.
struct CurrentLoanTexts
{
    QString balance;
    QString rate;
    QString paymentsLeft;
};

// An offer read.
struct Offer
{
    // As typed, trimmed; an offer left unnamed is named by its place among the offers.
    QString name;
    // The amount lent, more than 0.
    Cents amount;
    // The annual rate in percent, at least 0.
    DecimalRate annualRate;
    qint16 termMonths = 0;
    // A percent of the amount paid at closing; below 0 a lender's credit.
    DecimalRate points;
    // The prepaid finance charges paid at closing: the lender's origination and other charges that
    // count in the finance charge, and so in the APR.
    Cents fees;
    // What is paid at closing but left out of the finance charge on a home loan: appraisal, credit
    // report, title, document preparation. Counted in what is paid and in the cost, never the APR.
    Cents otherCosts;
    // The loan being refinanced: no closing costs, and its next payment a regular month away.
    bool isCurrentLoan = false;

    friend bool operator==(const Offer &, const Offer &) = default;
};

// Reads an offer's fields in the order the window shows them: the first refused one is named.
// Points, fees and other closing costs left empty are none.
Outcome<Offer, Refusal> readOffer(const OfferTexts &texts, const QLocale &locale);

// Reads the current loan's fields: its balance, its rate, and the number of payments left.
Outcome<Offer, Refusal> readCurrentLoan(const CurrentLoanTexts &texts, const QLocale &locale);

// The current loan's name in the table.
QString currentLoanName();
// The name of an offer left unnamed, by its place (from 1) among the offers: "Offer 2".
QString unnamedOfferName(qsizetype number, const QLocale &locale);

// What all the offers share, read.
struct SharedTerms
{
    QDate closing;
    QDate firstPayment;
    // How many months the borrower keeps the loan: "Keep the loan for" in years, to the nearest
    // month. More than a loan's term means its whole term.
    qint32 keepMonths = 60;
    AprMethod aprMethod = AprMethod::UnitedStates;
    // How the lenders round each month's interest, as the schedule the offers are compared from does.
    InterestRounding interestRounding = InterestRounding::HalvesToEven;
};

// A closing on or after the first payment, or a date missing, is refused beside the closing date.
std::optional<Refusal> refusalOfDates(QDate closing, QDate firstPayment);

// "Keep the loan for", in years, as the months kept: more than 0, at least a month once taken to
// the nearest month (halves up), and any number beyond the longest term a whole term.
Outcome<qint32, Refusal> readKeepMonths(const QString &keepYears, const QLocale &locale);

// The first payment when none is chosen: the first day of the second month after the closing, so
// that the first payment's month of interest starts on the first of the month after the closing.
QDate defaultFirstPayment(QDate closing);
