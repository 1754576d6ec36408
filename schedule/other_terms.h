// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loan.h"
#include "money.h"

class LoanSchedule;

#include <QDate>
#include <QtGlobal>

#include <array>
#include <vector>

// The loan's amount at its rate over other terms, set beside its own term: what the payment, the
// interest and the date of the last payment come to for each, paid every period as the loan is.

// The terms every loan is set beside, in years: those most loans are offered over.
inline constexpr std::array<qint16, 5> comparedTermYears{10, 15, 20, 25, 30};

struct TermFigures
{
    // The term's payments, of the loan's period: its months, for a loan paid monthly.
    PaymentCount months = 0;
    PaymentPeriod period = PaymentPeriod::Monthly;
    // The level payment over this term, to the cent.
    Cents payment;
    // The interest of the plain schedule, without extras.
    Cents totalInterest;
    // The last payment's number, which an extreme rate can bring before the term's end, and when it
    // falls due.
    qsizetype lastPaymentNumber = 0;
    QDate lastPayment;
    // The loan's own term.
    bool own = false;

    friend bool operator==(const TermFigures &, const TermFigures &) = default;
};

// The loan's own term and each compared term, shortest first, each term once, for a dated loan.
// A term is left out where its schedule cannot be worked out: the own term too, though a loan
// whose schedule is shown has one.
std::vector<TermFigures> otherTerms(const Loan &loan);

// The same for a dated loan whose schedule is worked out already: without extras and at a fixed
// rate, its own row is taken from it rather than worked out again, which for the longest loan is
// most of the work. Every term is at the loan's fixed rate.
std::vector<TermFigures> otherTerms(const LoanSchedule &schedule);
