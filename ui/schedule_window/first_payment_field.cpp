// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_payment_field.h"

#include <QSignalBlocker>

FirstPaymentField::FirstPaymentField(const Loan &loan, const QLocale &locale, QWidget *parent)
    : DateField(locale, parent)
{
    setObjectName(QStringLiteral("dteFirstPayment"));
    // Every payment's date is then one that files write in ISO 8601.
    setMaximumDate(loan.latestFirstPayment());
    showFirstPayment(loan.firstPayment);

    connect(this, &QDateEdit::editingFinished, this, &FirstPaymentField::enter);
    // A day picked in the calendar, which has the focus while it is open, is entered at once; a
    // date being typed waits for Enter or for the field to be left. (The calendar is made only when
    // it is first opened: making one for each window would slow its opening down.)
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!hasFocus())
            enter();
    });
}

void FirstPaymentField::showFirstPayment(QDate firstPayment)
{
    m_shown = firstPayment;
    const QSignalBlocker blocker(this);
    setDate(firstPayment);
}

void FirstPaymentField::enter()
{
    if (date() != m_shown)
        emit entered(date());
}
