// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_payment_field.h"

#include "refusal_label.h"
#include "regional_wording.h"

#include <QLabel>
#include <QSignalBlocker>

FirstPaymentField::FirstPaymentField(const Loan &loan, const QLocale &locale, QWidget *parent)
    : DateField(locale, parent)
    , m_locale(locale)
    , m_latest(loan.latestFirstPayment())
    , m_problem(refusalLabel("lblFirstPaymentProblem"))
{
    setObjectName(QStringLiteral("dteFirstPayment"));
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
    // Every payment's date must be one that files write in ISO 8601. A field that simply stopped at
    // the latest date would put back another date without a word.
    if (date() > m_latest) {
        showRefusal(m_problem,
                    tr("The last payment would fall due after the year 9999: choose a first payment on or before %1.")
                        .arg(RegionalWording(m_locale).dateText(m_latest)),
                    this, RefusalRepeat::Always);
        return;
    }
    showRefusal(m_problem, QString(), this);
    if (date() != m_shown)
        emit entered(date());
}
