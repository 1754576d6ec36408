// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "extra_payments.h"
#include "loan.h"
#include "money.h"
#include "outcome.h"
#include "rate_changes.h"
#include "rate_terms.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <memory>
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

// The payment-by-payment repayment of one loan. Its payments are called months here, as most loans
// are paid monthly; a loan paid every week has a "month" for each week.
//
// Each payment's interest is the remaining balance times the period's rate (the annual rate ÷
// 1200 for monthly payments, ÷ 5200 for weekly ones), rounded to the cent by the loan's rounding
// (halves to even unless the bank says otherwise), as a bank works it out: the rate is the decimal
// the person reads (Loan), and the arithmetic is exact. Every payment is the loan's level payment
// in whole cents (levelPaymentOf()), except the last, which is whatever is still owed, so that the
// balance ends at exactly zero: rounding the level payment to the cent leaves a small difference
// each month, which the last payment absorbs, grown by the interest since.
//
// Should that difference, at an extreme rate over a very long term, let the level payment cover
// everything owed before the last month, that payment is the last one and the loan ends early:
// the balance never turns to the lender owing the borrower. An accelerated loan (half the monthly
// payment every two weeks, say) has no last payment of its own: it pays until the loan is repaid.
//
// Extra payments go on top of the level payment and straight to the principal. The month whose
// level payment and extra would cover everything owed pays exactly that and ends the loan; its
// extra is only what the level payment leaves owed. With no extras this is the plain schedule.
//
// A dated loan's payments fall due on the dates Loan::paymentDate() gives, and its years are
// calendar years holding however many payments fall in them (26 or 27 every two weeks), the first
// and the last possibly fewer. Dates only label the payments: the arithmetic is the same on any
// date, except that an extra each year is paid with the first payment in its calendar month. An
// undated loan's schedule counts the loan's own years (Loan::paymentsBeforeMonth()).
//
// A loan of an adjustable rate (RateTerms), paid monthly, starts the same way. At each change of
// rate (rateChangesOf()) the month's interest is worked out at the new rate from then on, and the
// payment is recast as the level payment of the balance then owed over the payments left, at the
// new rate: extras paid before a change lower the payment after it. The schedule keeps a short list
// of its steps, where the rate or the payment changed, from which the rate of any month is found.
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
        // The term is shorter than one payment.
        NoMonths,
        // The rate is below 0.
        NegativeRate,
        // The level payment does not fit a qint64 in cents.
        PaymentTooLarge,
        // Some figure does not fit a qint64 in cents.
        TooLarge,
        // At an extreme rate over a very long term, the level payment rounds to just under the
        // interest, and the balance grows until it no longer fits.
        BalanceOutgrows,
        // An accelerated payment does not cover the first period's interest: it would never repay
        // the loan.
        NeverRepaid,
        // The last payment would fall due after December 31, 9999, the last date the program writes.
        PastLastDate,
        // An undated loan would take more payments than 32,767 months hold, the longest term.
        TooLong,
        // A rate at a change of rate would need more digits than a rate holds.
        RateTooPrecise,
        // Rate changes are worked out for loans paid monthly only.
        RateChangesMonthlyOnly,
    };

    // Works out the schedule of a loan with extra payments, or gives the problem; with rate terms,
    // of an adjustable rate.
    static Outcome<LoanSchedule, Problem> amortize(const Loan &loan, const ExtraPayments &extras = {},
                                                   const std::optional<RateTerms> &rateTerms = std::nullopt);
    // The same loan with other extra payments.
    Outcome<LoanSchedule, Problem> withExtras(const ExtraPayments &extras) const;
    // The same loan and extras with other rate terms, or with a fixed rate.
    Outcome<LoanSchedule, Problem> withRateTerms(const std::optional<RateTerms> &rateTerms) const;
    // The same loan and extras, first paid on another date.
    Outcome<LoanSchedule, Problem> withFirstPayment(QDate firstPayment) const;

    // The loan this is the schedule of.
    const Loan &loan() const { return m_loan; }
    DecimalRate decimalRate() const { return m_loan.annualRate; }
    // The payments of the term: its months, for a loan paid monthly. An accelerated loan may take
    // more or, far more often, fewer.
    PaymentCount termMonths() const { return m_loan.payments; }
    Cents amount() const { return m_loan.amount; }
    // The first level payment: the only one of a fixed loan.
    Cents levelPayment() const { return m_levelPayment; }
    const ExtraPayments &extras() const { return m_extras; }

    // The adjustable rate's terms, or nothing for a fixed rate.
    const std::optional<RateTerms> &rateTerms() const { return m_rateTerms; }
    // The changes of rate within the term: none for a fixed loan, or where the fixed period lasts
    // the whole term.
    const RateChanges &rateChanges() const { return m_rateChanges; }
    // Whether the rate changes within the term.
    bool isAdjustable() const { return m_rateChanges.any(); }
    // Where the rate or the payment changed, in payment order, from the first payment: one step
    // for a fixed loan. Only the changes of the months worked out are among them.
    const std::vector<RateStep> &rateSteps() const { return m_steps; }
    // The step payment `number` (from 1) falls in: its rate, and the level payment then.
    const RateStep &stepOf(qsizetype number) const;
    // The first payment's date; not valid for an undated schedule.
    QDate firstPayment() const { return m_loan.firstPayment; }
    bool isDated() const { return m_loan.isDated(); }
    // When payment `number` (from 1) falls due; no date for an undated schedule.
    QDate dateOf(qsizetype number) const { return m_loan.paymentDate(number); }
    // When the last payment falls due: the month the loan is paid off in.
    QDate lastPaymentDate() const { return dateOf(qsizetype(months().size())); }
    // Whether payment `number` (from 1, at most the last) is the one the extra each year goes
    // with: the first payment in the extra's calendar month.
    bool paysExtraEachYear(qsizetype number) const;

    const std::vector<ScheduleFigures> &months() const { return *m_months.vector; }
    const std::vector<ScheduleFigures> &years() const { return m_years; }
    // The year that years()[index] stands for: a calendar year, or the loan's year from 1.
    int yearNumber(qsizetype index) const;
    // The index in years() of the year payment `number` (from 1, at most the last) falls in.
    qsizetype yearIndexOf(qsizetype number) const;
    // How many payments the first year holds, had the loan as many as it takes: 12 a year paid
    // monthly, or fewer in a calendar year that starts after January.
    qsizetype firstYearMonths() const;
    // All payments, all interest, all principal (the amount), and a balance of 0.
    const ScheduleFigures &totals() const { return m_totals; }

    qsizetype lineCount() const;
    Line line(qsizetype index) const;

private:
    // The calendar year under way as the months are worked out: its sums so far, the payments that
    // start it and the next year, and the one the extra each year goes with (0 for none).
    struct YearUnderWay
    {
        qsizetype index = 0;
        qsizetype first = 1;
        qsizetype next = 1;
        qsizetype yearly = 0;
        ScheduleFigures sums;
    };

    // A loan, its level payment, its extras and its changes of rate, with no months worked out yet.
    LoanSchedule(Loan loan, Cents levelPayment, ExtraPayments extras, std::optional<RateTerms> rateTerms,
                 RateChanges rateChanges);
    // Fills in the months of a schedule whose loan is set, after those it already holds.
    // Works in place, on a schedule that shares its months with no other, and gives a copy of it,
    // which shares them.
    static Outcome<LoanSchedule, Problem> repay(LoanSchedule &schedule);
    // Works out the months from payment `number` on while nothing can overflow and no extra is
    // paid, at the rate and the payment of the last step and before the change of rate at
    // `nextChange`, carrying on the balance and the year under way, all but the last of `months`
    // payments; gives the payment to go on from.
    static qsizetype repayPlainStretch(LoanSchedule &schedule, qsizetype number, qsizetype months, qsizetype nextChange,
                                       Cents &balance, YearUnderWay &year);
    // The rate of the last step, at which the months are worked out until the next change of rate.
    PeriodRate rateInForce() const;
    // Recasts the payment at the change of rate at payment `number`, on `balance`, what is owed
    // before it; false where the payment does not fit.
    bool changeRate(PaymentRecasts &recasts, qsizetype number, Cents balance);
    // Takes the first `count` months of `other`, with their years' subtotals and totals.
    void startWith(const LoanSchedule &other, qsizetype count);
    // Year `index` (0 the first payment's) as it starts, with `sums` in it so far.
    YearUnderWay yearUnderWay(qsizetype index, const ScheduleFigures &sums = {}) const;
    // Keeps the year under way as a year of the schedule, and starts the next.
    void closeYear(YearUnderWay &year);
    // The first payment that falls in calendar month `month` of year `index`, or 0 for none.
    qsizetype firstPaymentInMonth(qsizetype index, int month) const;

    Loan m_loan;
    PaymentCalendar m_calendar;
    Cents m_levelPayment;
    ExtraPayments m_extras;
    std::optional<RateTerms> m_rateTerms;
    RateChanges m_rateChanges;
    std::vector<RateStep> m_steps;
    // The months, shared by the schedule's copies, as a window, its table and its threads each keep
    // one: a schedule does not change once worked out, and the longest one's months take 1.3 MB.
    // Moving shares them too, so that a moved-from schedule still has its months.
    struct SharedMonths
    {
        SharedMonths() = default;
        SharedMonths(const SharedMonths &) = default;
        SharedMonths &operator=(const SharedMonths &) = default;
        ~SharedMonths() = default;

        std::shared_ptr<std::vector<ScheduleFigures>> vector = std::make_shared<std::vector<ScheduleFigures>>();
    };
    SharedMonths m_months;
    std::vector<ScheduleFigures> m_years;
    // The first payment of each of the years, which hold however many fall in them.
    std::vector<qsizetype> m_yearStarts;
    ScheduleFigures m_totals;
};

// The message the window shows for a problem.
QString messageOf(LoanSchedule::Problem problem);
