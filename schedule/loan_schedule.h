// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "decimal_rate.h"
#include "extra_payments.h"
#include "money.h"
#include "outcome.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <vector>

// Money in a schedule is held in whole cents: every figure is exact, and the rows add up to the
// totals to the cent.

// One month of a loan: what is paid (the level payment and any extra on top), how it splits
// into interest and principal, and what is still owed afterwards. A year's subtotal and the
// totals have the same figures: what their months add up to, and what is owed at their end.
// The figures are in the order of the schedule's columns.
struct ScheduleFigures
{
    Cents payment;
    Cents extra;
    Cents interest;
    Cents principal;
    Cents balance;

    // The payment and the extra together, which is the interest plus the principal. A schedule
    // checks that this fits for every figure it holds.
    Cents paid() const { return Cents(payment.count + extra.count); }

    friend bool operator==(const ScheduleFigures &, const ScheduleFigures &) = default;
};

// The month-by-month repayment of one loan at one rate.
//
// Each month's interest is the remaining balance times the annual rate ÷ 1200, rounded to the cent
// (halves to even), as a bank works it out: the rate is the shortest decimal that reads back as
// the list's single-precision rate (DecimalRate), and the arithmetic is exact. Every payment is
// the level payment the result list shows for that rate, in whole cents, except the last, which
// is whatever is still owed, so that the balance ends at exactly zero. Rounding the level payment
// to the cent leaves a small difference each month, and so, on a large loan, does the payment's
// being worked out from the single-precision monthly rate; the last payment absorbs all of it,
// grown by the interest since.
//
// Should that difference, at an extreme rate over a very long term, let the level payment cover
// everything owed before the last month, that payment is the last one and the loan ends early:
// the balance never turns to the lender owing the borrower.
//
// Extra payments go on top of the level payment and straight to the principal. The month whose
// level payment and extra would cover everything owed pays exactly that and ends the loan; its
// extra is only what the level payment leaves owed. With no extras this is the plain schedule.
//
// A schedule given the date of its first payment is dated: each payment falls due on the date
// paymentDate() gives, and its years are calendar years, the first and the last of which may hold
// fewer than twelve payments. Dates only label the months: the arithmetic is the same on any date,
// except that an extra each year falls in its calendar month. An undated schedule counts the
// loan's own years, twelve payments each, as if it were first paid in a January.
class LoanSchedule
{
public:
    // A line of the schedule as it is shown: a year's months, then that year's subtotal, and so on;
    // after the last year, the totals.
    enum class LineKind { Month, YearSubtotal, Total };
    struct Line
    {
        LineKind kind = LineKind::Month;
        // The payment number (from 1) of a month; the year of a subtotal: the calendar year of a
        // dated schedule, the loan's year (from 1) otherwise; 0 for the totals.
        qsizetype number = 0;
        // When a month's payment falls due; no date for an undated schedule or for a sum.
        QDate date;
        ScheduleFigures figures;
    };

    enum class Problem {
        // The term is shorter than one month.
        NoMonths,
        // The level payment does not fit a CurrencyValue.
        PaymentTooLarge,
        // Some figure does not fit a qint64 in cents: a float amount can be far larger than that.
        TooLarge,
        // At an extreme rate over a very long term, the level payment rounds to just under the
        // interest, and the balance grows until it no longer fits.
        BalanceOutgrows,
    };

    // Works out the schedule for an annual rate in percent, a term in months (at least 1) and a
    // present value (minus the amount), as the result list has them, or gives the problem. Without
    // a valid first payment date, the schedule is undated.
    static Outcome<LoanSchedule, Problem> amortize(float annualRatePercent, qint16 months, float presentValue,
                                                   const ExtraPayments &extras = {}, QDate firstPayment = {});
    // The same loan with other extra payments.
    Outcome<LoanSchedule, Problem> withExtras(const ExtraPayments &extras) const;
    // The same loan and extras, first paid on another date.
    Outcome<LoanSchedule, Problem> withFirstPayment(QDate firstPayment) const;

    float annualRatePercent() const { return m_annualRatePercent; }
    // The rate the interest is worked out at, which the list's line shows rounded to two decimals.
    DecimalRate decimalRate() const { return m_decimalRate; }
    qint16 termMonths() const { return m_termMonths; }
    Cents amount() const { return m_amount; }
    // The present value as the result list holds it, which the level payment was worked out from.
    float presentValue() const { return m_presentValue; }
    Cents levelPayment() const { return m_levelPayment; }
    const ExtraPayments &extras() const { return m_extras; }
    // The first payment's date; not valid for an undated schedule.
    QDate firstPayment() const { return m_firstPayment; }
    bool isDated() const { return m_firstPayment.isValid(); }
    // When payment `number` (from 1) falls due; no date for an undated schedule.
    QDate dateOf(qsizetype number) const;
    // When the last payment falls due: the month the loan is paid off in.
    QDate lastPaymentDate() const { return dateOf(qsizetype(m_months.size())); }

    const std::vector<ScheduleFigures> &months() const { return m_months; }
    const std::vector<ScheduleFigures> &years() const { return m_years; }
    // The year that years()[index] stands for: a calendar year, or the loan's year from 1.
    int yearNumber(qsizetype index) const;
    // The index in years() of the year payment `number` (from 1) falls in.
    qsizetype yearIndexOf(qsizetype number) const;
    // How many payments the first year holds, had the loan as many as it takes: 12, or fewer in
    // a calendar year that starts after January.
    qsizetype firstYearMonths() const;
    // All payments, all interest, all principal (the amount), and a balance of 0.
    const ScheduleFigures &totals() const { return m_totals; }

    qsizetype lineCount() const;
    Line line(qsizetype index) const;

private:
    LoanSchedule() = default;
    // This loan, its extras and its first payment, with no months worked out yet.
    LoanSchedule sameLoanWithoutMonths() const;
    // Fills in the months of a schedule whose loan is set, after those it already holds.
    static Outcome<LoanSchedule, Problem> repay(LoanSchedule schedule);
    // Takes the first `count` months of `other`, with their years' subtotals and totals.
    void startWith(const LoanSchedule &other, qsizetype count);
    // The calendar month (1 to 12) of the first payment: January for an undated schedule.
    int firstCalendarMonth() const { return isDated() ? m_firstPayment.month() : 1; }

    float m_annualRatePercent = 0;
    DecimalRate m_decimalRate;
    qint16 m_termMonths = 0;
    Cents m_amount;
    float m_presentValue = 0;
    Cents m_levelPayment;
    ExtraPayments m_extras;
    QDate m_firstPayment;
    std::vector<ScheduleFigures> m_months;
    std::vector<ScheduleFigures> m_years;
    ScheduleFigures m_totals;
};

// The message the window shows for a problem.
QString messageOf(LoanSchedule::Problem problem);
