// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "date_field.h"
#include "loan.h"

#include <QDate>
#include <QLocale>

class QLabel;

// The date of a loan's first payment. A date is entered with Enter, by leaving the field, or by a
// day of the calendar. One later than lets every payment of the loan fall due by the year 9999 is
// refused in words beside the field (problem(), which the window places), with the latest date
// that works.
class FirstPaymentField : public DateField
{
    Q_OBJECT

public:
    FirstPaymentField(const Loan &loan, const QLocale &locale, QWidget *parent = nullptr);

    // Shows the first payment the schedule has, without entering it.
    void showFirstPayment(QDate firstPayment);
    // The loan is now paid every other period, whose payments may be first paid until another day.
    void followLoan(const Loan &loan) { m_latest = loan.latestFirstPayment(); }

    QLabel *problem() const { return m_problem; }

signals:
    // Another first payment was entered.
    void entered(QDate firstPayment);

private:
    void enter();

    QLocale m_locale;
    QDate m_latest;
    QDate m_shown;
    QLabel *m_problem;
};
