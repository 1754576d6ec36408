// SPDX-License-Identifier: GPL-3.0-or-later
#include "loan.h"

#include "payment_dates.h"

QDate Loan::paymentDate(qsizetype number) const
{
    return isDated() ? ::paymentDate(period, firstPayment, number) : QDate();
}

QDate Loan::latestFirstPayment() const
{
    // Monthly is the only period so far; another counts back its own periods.
    Q_ASSERT(period == PaymentPeriod::Monthly);
    return ::latestFirstPayment(payments);
}

Loan Loan::over(qint16 otherPayments) const
{
    Loan other = *this;
    other.payments = otherPayments;
    return other;
}

Loan Loan::firstPaidOn(QDate date) const
{
    Loan other = *this;
    other.firstPayment = date;
    return other;
}

Loan datedAsUsual(Loan loan, QDate today)
{
    if (!loan.isDated())
        loan.firstPayment = usualFirstPayment(today);
    return loan;
}
