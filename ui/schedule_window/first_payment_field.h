// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "date_field.h"
#include "loan.h"

#include <QDate>
#include <QLocale>

// The date of a loan's first payment. A date is entered with Enter, by leaving the field, or by a
// day of the calendar; the latest it takes is the one that lets every payment of the loan fall due
// by the year 9999.
class FirstPaymentField : public DateField
{
    Q_OBJECT

public:
    FirstPaymentField(const Loan &loan, const QLocale &locale, QWidget *parent = nullptr);

    // Shows the first payment the schedule has, without entering it.
    void showFirstPayment(QDate firstPayment);

signals:
    // Another first payment was entered.
    void entered(QDate firstPayment);

private:
    void enter();

    QDate m_shown;
};
