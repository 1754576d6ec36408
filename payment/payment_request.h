// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outcome.h"
#include "payment_table.h"

#include <QLocale>
#include <QString>

// The five inputs exactly as the window's fields show them.
struct LoanInputs
{
    QString years;
    QString amount;
    QString firstRate;
    QString lastRate;
    QString rateStep;

    friend bool operator==(const LoanInputs &, const LoanInputs &) = default;
};

// Why a press of Compute Payments shows a message instead of a table, in the order of the checks.
enum class RequestProblem {
    FirstRateNotPositive,
    FirstRateTooLarge,
    LastRateNotPositive,
    LastRateTooLarge,
    RatesNotRising,
    AmountNotANumber,
    AmountTooLarge,
    StepNotPositive,
    StepTooLarge,
    YearsNotPositive,
    YearsTooMany,
    StepTooSmall,
    PaymentTooLarge,
};

// What a press of Compute Payments needs of the window.
class PaymentView
{
public:
    virtual ~PaymentView() = default;

    virtual LoanInputs inputs() const = 0;
    virtual void clearLines() = 0;
    // Shows every line of the table at once, in place of the lines shown before; the view words
    // only the lines it draws.
    virtual void showTable(PaymentTable table) = 0;
    // Shows the problem's message (messageOf) modally with one OK button, and returns when the
    // user has closed it. The reason tells the window which field to send the user back to.
    virtual void showProblem(RequestProblem problem) = 0;
};

// The message the window shows for a problem.
QString messageOf(RequestProblem problem);

// Checks the inputs in a fixed order and gives the table, or the first failing check.
Outcome<PaymentTable, RequestProblem> tabulatePayments(const LoanInputs &inputs, const QLocale &locale);

// One press of Compute Payments: shows either the table in place of the list's lines, or, with the
// list cleared, one message.
void runPaymentRequest(PaymentView &view, const QLocale &locale);
