// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "extra_payments.h"
#include "outcome.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// Why an extra payment's field does not read.
enum class ExtraProblem {
    // Not an amount in the regional format, or less than 0.
    AmountNotValid,
    // Beyond what a schedule in whole cents can hold.
    AmountTooLarge,
    // Finer than a cent, which no payment can be: 0.001.
    FinerThanACent,
    // Not a whole month from 1 to the loan's last month (a payment's number, for a loan not paid
    // monthly).
    MonthOutsideTerm,
};

// The message shown beside the field; a month (of a loan paid every `period`, a payment) is asked
// for within the term of `termMonths` payments.
QString messageOf(ExtraProblem problem, PaymentCount termMonths, const QLocale &locale,
                  PaymentPeriod period = PaymentPeriod::Monthly);

// An extra amount, read as the loan amount is read, in whole cents; an amount finer than a cent is
// refused rather than rounded away. An empty text is no extra (0).
Outcome<Cents, ExtraProblem> readExtraAmount(const QString &text, const QLocale &locale);

// A month of a term of `termMonths` months (a payment's number, of a term of so many payments), in
// the regional format.
Outcome<PaymentCount, ExtraProblem> readExtraMonth(const QString &text, const QLocale &locale, PaymentCount termMonths);

// The extra payments' fields exactly as typed.
struct ExtraTexts
{
    struct OneTime
    {
        QString month;
        QString amount;
    };
    QString monthly;
    QString fromMonth;
    std::vector<OneTime> oneTime;
    QString yearly = QString();
    // The calendar month chosen for the extra each year, from 1 to 12: a choice, never refused.
    int yearlyMonth = 1;
};

// The fields read together: a problem for each field that does not read, and the extras when
// every field reads. A one-time row left empty is not a payment yet; every row that does not read
// is named, by its index, in order.
struct ExtrasReading
{
    std::optional<ExtraProblem> monthly;
    std::optional<ExtraProblem> fromMonth;
    struct RowProblem
    {
        qsizetype row = 0;
        ExtraProblem problem = ExtraProblem::AmountNotValid;
    };
    std::vector<RowProblem> oneTime;
    std::optional<ExtraProblem> yearly;
    // Only when no field has a problem.
    std::optional<ExtraPayments> extras;
    // The row each of the extras' one-time payments was read from, in the same order: the rows
    // left empty are not among them.
    std::vector<qsizetype> oneTimeRows;
};
ExtrasReading readExtras(const ExtraTexts &texts, const QLocale &locale, PaymentCount termMonths);
