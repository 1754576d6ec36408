// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_period.h"

#include "payment_dates.h"

int periodsPerYear(PaymentPeriod period)
{
    switch (period) {
    case PaymentPeriod::Monthly:
        return 12;
    }
    Q_UNREACHABLE();
}

QDate paymentDate(PaymentPeriod period, QDate firstPayment, qsizetype number)
{
    switch (period) {
    case PaymentPeriod::Monthly:
        return paymentDate(firstPayment, number);
    }
    Q_UNREACHABLE();
}
