// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QtGlobal>

// How often a loan is paid. Each period's interest is the annual rate over the periods in a year,
// and the period says when each payment falls due. Monthly is the only one offered today; another
// is added here, in periodsPerYear() and in the payment dates, and callers need not change.
enum class PaymentPeriod {
    Monthly,
};

// How many payments a year holds.
int periodsPerYear(PaymentPeriod period);

// When payment `number` (from 1) falls due, the first falling on `firstPayment`.
QDate paymentDate(PaymentPeriod period, QDate firstPayment, qsizetype number);
